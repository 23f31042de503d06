/*
 * The fisheye panel keeps the mount and display mode as its state, styles the mount and mode
 * buttons from the FisheyeModes tables and shows only the modes the current mount offers. A user
 * choice goes through SetMount or SetDisplayMode, which restyle and emit fisheye_fixptzmode, while
 * SetMode restyles silently. styledMode records which mode button carries the active style, so
 * StyleModes can restore the old one. Frameless, the panel moves itself by dragging its header.
 */
#include "video/c_fisheye_ex.h"
#include "ui_c_fisheye_ex.h"

#include "video/video_meta_types.h"

#include <QCoreApplication>
#include <QMouseEvent>

CFisheyeEx::CFisheyeEx(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CFisheyeEx)
{
    VideoMetaTypes::Register();
    ui->setupUi(this);
    // Being frameless, the panel has no title bar; the mouse handlers below drag it by its header.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                   | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    ui->lab_line1->setObjectName(QStringLiteral("SpilitLabel"));
    ui->labName->setText(title);
    // The buttons carry no text, only a tooltip translated in this panel's context; their style
    // sheets draw them.
    for (const auto* table : {&FisheyeModes::Mounts(), &FisheyeModes::Modes()}) {
        for (const FisheyeModes::Entry& e : *table) {
            QPushButton* button = Button(e.button);
            button->setText(QString());
            button->setToolTip(QCoreApplication::translate("CFisheyeEx", e.toolTip));
        }
    }
    StyleMounts();
    // styledMode starts at 0, so the original-view button begins active; StyleModes later moves
    // the style from here.
    for (const FisheyeModes::Entry& e : FisheyeModes::Modes())
        Button(e.button)->setStyleSheet(e.value == styledMode ? FisheyeModes::ActiveStyle(e.stem)
                                                               : FisheyeModes::NormalStyle(e.stem));
    ShowModesOfMount();
}

CFisheyeEx::~CFisheyeEx()
{
    delete ui;
}

QPushButton* CFisheyeEx::Button(const char* name) const
{
    // Buttons are found by object name, so each table entry's name must match a button in the
    // form.
    return findChild<QPushButton*>(QLatin1String(name));
}

void CFisheyeEx::SetPane(int pane, const QString& name)
{
    fisheyePane = pane;
    title = name;
    ui->labName->setText(title);
}

void CFisheyeEx::SetMode(int newMount, int mode)
{
    // No equality check here: a reported mount and mode always restyle, and no signal is sent.
    mount = newMount;
    displayMode = mode;
    StyleMounts();
    StyleModes();
    ShowModesOfMount();
}

void CFisheyeEx::GetMode(int& outMount, int& outMode) const
{
    outMount = mount;
    outMode = displayMode;
}

void CFisheyeEx::SetMount(int newMount)
{
    // The same mount again does nothing: no signal, and the mode stays.
    if (newMount == mount)
        return;
    mount = newMount;
    // A new mount resets to mode 0; for example choosing table (1) from ceiling emits (pane, 1, 0,
    // false).
    displayMode = 0;
    StyleMounts();
    StyleModes();
    ShowModesOfMount();
    emit fisheye_fixptzmode(fisheyePane, mount, 0, false);
}

void CFisheyeEx::SetDisplayMode(int mode)
{
    if (mode == displayMode)
        return;
    displayMode = mode;
    StyleModes();
    // The flag is true for any mode but 0; for example 180 (1) emits (pane, mount, 1, true).
    emit fisheye_fixptzmode(fisheyePane, mount, displayMode, displayMode != 0);
}

void CFisheyeEx::StyleMounts()
{
    for (const FisheyeModes::Entry& e : FisheyeModes::Mounts())
        Button(e.button)->setStyleSheet(e.value == mount ? FisheyeModes::ActiveStyle(e.stem)
                                                          : FisheyeModes::NormalStyle(e.stem));
}

// Moves the active style from the last styled mode to the chosen one; a mode without a
// button changes no style.
void CFisheyeEx::StyleModes()
{
    const FisheyeModes::Entry* chosen = FisheyeModes::FindMode(displayMode);
    // A mode with no button leaves styledMode as it was, so the old button keeps the active style.
    if (!chosen)
        return;
    if (const FisheyeModes::Entry* last = FisheyeModes::FindMode(styledMode))
        Button(last->button)->setStyleSheet(FisheyeModes::NormalStyle(last->stem));
    Button(chosen->button)->setStyleSheet(FisheyeModes::ActiveStyle(chosen->stem));
    styledMode = displayMode;
}

void CFisheyeEx::ShowModesOfMount()
{
    const QVector<int> offered = FisheyeModes::ModesOfMount(mount);
    for (const FisheyeModes::Entry& e : FisheyeModes::Modes()) {
        // The mode 0 button is never hidden here, so the original view stays available on every
        // mount.
        if (e.value != 0)
            Button(e.button)->setVisible(offered.contains(e.value));
    }
    // Shrinks the panel to the buttons that remain visible.
    adjustSize();
}

void CFisheyeEx::mousePressEvent(QMouseEvent* event)
{
    dragOrigin = event->pos();
    QDialog::mousePressEvent(event);
}

void CFisheyeEx::mouseMoveEvent(QMouseEvent* event)
{
    // The drag band excludes the close button's width, so a press on it does not move the panel.
    const int band = ui->widgetHead->width() - ui->btnClose->width();
    // For example, with a 300-wide header and a 30-wide close button, a press at (30, 10) drags
    // and one at (280, 10) does not; the reset origin (0, 0) fails the check.
    if ((event->buttons() & Qt::LeftButton) && dragOrigin.x() > 0 && dragOrigin.x() < band
        && dragOrigin.y() > 0 && dragOrigin.y() < ui->widgetHead->height())
        move(event->globalPos() - dragOrigin);
    QDialog::mouseMoveEvent(event);
}

void CFisheyeEx::mouseReleaseEvent(QMouseEvent* event)
{
    // Reset so that a later move without a fresh header press cannot drag.
    dragOrigin = QPoint();
    QDialog::mouseReleaseEvent(event);
}

void CFisheyeEx::on_btnClose_clicked()
{
    opened = false;
    hide();
}

void CFisheyeEx::on_btnCeil_clicked()
{
    SetMount(0);
}

void CFisheyeEx::on_btnTable_clicked()
{
    SetMount(1);
}

void CFisheyeEx::on_btnWall_clicked()
{
    SetMount(2);
}

void CFisheyeEx::on_btnOriginal_clicked()
{
    SetDisplayMode(0);
}

void CFisheyeEx::on_btn180_clicked()
{
    SetDisplayMode(1);
}

void CFisheyeEx::on_btn360_1PTZ_clicked()
{
    SetDisplayMode(2);
}

void CFisheyeEx::on_btn360_6PTZ_clicked()
{
    SetDisplayMode(3);
}

void CFisheyeEx::on_btnFish_3PTZ_clicked()
{
    SetDisplayMode(4);
}

void CFisheyeEx::on_btnFish_LEFT_4PTZ_clicked()
{
    // Mode values are not consecutive here: 7 follows 4.
    SetDisplayMode(7);
}

void CFisheyeEx::on_btnFish_8PTZ_clicked()
{
    SetDisplayMode(8);
}

void CFisheyeEx::on_btnPanorama_clicked()
{
    SetDisplayMode(9);
}

void CFisheyeEx::on_btnPr_3PTZ_clicked()
{
    SetDisplayMode(10);
}

void CFisheyeEx::on_btnPr_4PTZ_clicked()
{
    SetDisplayMode(11);
}

void CFisheyeEx::on_btnPr_8PTZ_clicked()
{
    SetDisplayMode(12);
}
