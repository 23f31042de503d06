/*
 * Sets the look of the picture toolbar's six buttons: each has a small and a large image, and
 * SetLarge gives every button a square stylesheet of 24 or 40 px with the matching image.
 */
#include "alarm/alarmrecord_linkpicture_ctrl.h"
#include "ui_alarmrecord_linkpicture_ctrl.h"

namespace {

struct LinkPictureButtonLook
{
    const char* small;
    const char* large;
};

QString linkPictureButtonSheet(const char* image, int size)
{
    // %1 sets both the minimum and maximum height and width to the size, so the button is exactly
    // that square; %2 is the image, centered and not repeated.
    return QStringLiteral("QPushButton {max-height:%1px;min-height:%1px;max-width:%1px;"
                          "min-width:%1px;background-image:url(%2);background-repeat:no-repeat;"
                          "background-position:center;border:0px;}"
                          "    QPushButton:hover {background-color: #62a8f6;}")
        .arg(size)
        .arg(QLatin1String(image));
}

} // namespace

AlarmRecordLinkPictureCtrl::AlarmRecordLinkPictureCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLinkPictureCtrl)
{
    ui->setupUi(this);
    ui->lblPage->setObjectName(QStringLiteral("PicturePage"));
    SetLarge(false);
}

AlarmRecordLinkPictureCtrl::~AlarmRecordLinkPictureCtrl()
{
    delete ui;
}

void AlarmRecordLinkPictureCtrl::SetLarge(bool large)
{
    // Each button with its small image first and its large one second.
    const std::pair<QPushButton*, LinkPictureButtonLook> buttons[] = {
        {ui->btnZoomin, {":/pic/button/zoom_in.png", ":/pic/play_ctrl/zoom_in.png"}},
        {ui->btnZoomout, {":/pic/button/zoom_out.png", ":/pic/play_ctrl/zoom_out.png"}},
        {ui->btnPrev, {":/pic/play_ctrl/prev_normal.png", ":/pic/bigbtn/prev_fullscreen.png"}},
        {ui->btnNext, {":/pic/play_ctrl/next_normal.png", ":/pic/bigbtn/next_fullscreen.png"}},
        {ui->btnSave, {":/pic/button/save.png", ":/pic/play_ctrl/save.png"}},
        {ui->btnFullscreen,
         {":/pic/play_ctrl/full_screen.png", ":/pic/play_ctrl/restore_screen.png"}},
    };
    for (const auto& button : buttons) {
        button.first->setStyleSheet(large ? linkPictureButtonSheet(button.second.large, 40)
                                          : linkPictureButtonSheet(button.second.small, 24));
    }
}
