/*
 * One picture panel: draws a picture from a list of files with zoom, or a placeholder image when
 * there is none, and shows a toolbar while the mouse is over it. SetPicture gives the panel a list
 * and its own index, remembered as home; in full screen the panel becomes its own window and can
 * step through the whole list, and leaving full screen returns to home. Zoom is reset whenever the
 * shown picture or the mode changes. Clicks are reported with the position SetIndex gave.
 */
#include "alarm/alarmrecord_linkpicture_panel.h"
#include "ui_alarmrecord_linkpicture_panel.h"

#include "alarm/alarm_list_rules.h"
#include "alarm/alarmrecord_linkpicture_ctrl.h"
#include "ui_alarmrecord_linkpicture_ctrl.h"

#include "base/svc.h"
#include "common/pop_info.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>

namespace {
const int kSmallToolbar = 24;
const int kLargeToolbar = 40;
} // namespace

AlarmRecordLinkPicturePanel::AlarmRecordLinkPicturePanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLinkPicturePanel)
    , m_ctrl(nullptr)
{
    ui->setupUi(this);
    ui->framePic->setObjectName(QStringLiteral("PictureFrame"));
    ui->btnPrev->setObjectName(QStringLiteral("btnPrevPicture"));
    ui->btnNext->setObjectName(QStringLiteral("btnNextPicture"));
    ui->widgetPic->hide();
    ui->btnPrev->hide();
    ui->btnNext->hide();

    // The toolbar is a child of the picture frame and hidden until the mouse enters; its page
    // buttons and label appear only in full screen.
    m_ctrl = new AlarmRecordLinkPictureCtrl(ui->framePic);
    m_ctrl->ui->btnPrev->hide();
    m_ctrl->ui->btnNext->hide();
    m_ctrl->ui->lblPage->hide();
    m_ctrl->hide();
    PlaceToolbar(m_ctrl->height(), 1);
    connect(m_ctrl->ui->btnZoomin, &QPushButton::clicked, this,
            &AlarmRecordLinkPicturePanel::OnZoomInPicture);
    connect(m_ctrl->ui->btnZoomout, &QPushButton::clicked, this,
            &AlarmRecordLinkPicturePanel::OnZoomOutPicture);
    connect(m_ctrl->ui->btnSave, &QPushButton::clicked, this,
            &AlarmRecordLinkPicturePanel::OnSavePicture);
    connect(m_ctrl->ui->btnFullscreen, &QPushButton::clicked, this,
            &AlarmRecordLinkPicturePanel::OnFullScreen);
    connect(m_ctrl->ui->btnPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnPrev);
    connect(m_ctrl->ui->btnNext, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnNext);
}

AlarmRecordLinkPicturePanel::~AlarmRecordLinkPicturePanel()
{
    delete ui;
}

void AlarmRecordLinkPicturePanel::SetIndex(int position)
{
    m_position = position;
}

// An index out of range shows the no-picture widget and leaves m_files as it was.
void AlarmRecordLinkPicturePanel::SetPicture(const QStringList& files, int index)
{
    if (index >= 0 && index < files.size()) {
        m_files = files;
        // m_home keeps the panel's own picture, restored when full screen ends.
        m_home = m_current = index;
        m_zoom = 1.0;
        m_hasPicture = true;
        ui->widgetPic->show();
        ui->widgetNoPic->hide();
    } else {
        m_hasPicture = false;
        ui->widgetPic->hide();
        ui->widgetNoPic->show();
    }
    update();
}

void AlarmRecordLinkPicturePanel::ClearPicture()
{
    m_hasPicture = false;
    m_files.clear();
    m_home = m_current = 0;
    update();
}

void AlarmRecordLinkPicturePanel::PlaceToolbar(int height, int bottomGap)
{
    // The bar's bottom edge sits bottomGap above the panel's bottom: a 300 px panel with a 24 px
    // bar and gap 5 puts it at y 271.
    m_ctrl->setGeometry(1, this->height() - height - bottomGap, width(), height);
}

void AlarmRecordLinkPicturePanel::mousePressEvent(QMouseEvent*)
{
    // AlarmRecordLinkPicture uses the position to frame this panel as selected.
    emit mousePressSignal(m_position);
}

void AlarmRecordLinkPicturePanel::keyReleaseEvent(QKeyEvent* event)
{
    // Escape leaves full screen; other keys do nothing.
    if (m_fullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
}

void AlarmRecordLinkPicturePanel::enterEvent(QEvent*)
{
    // The toolbar appears only over a picture.
    if (m_hasPicture)
        m_ctrl->show();
}

void AlarmRecordLinkPicturePanel::leaveEvent(QEvent*)
{
    m_ctrl->hide();
}

void AlarmRecordLinkPicturePanel::resizeEvent(QResizeEvent* event)
{
    // The bar size follows the window mode; the constructor placed it once with gap 1.
    PlaceToolbar(isFullScreen() ? kLargeToolbar : kSmallToolbar, 5);
    QWidget::resizeEvent(event);
}

void AlarmRecordLinkPicturePanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x0f, 0x17, 0x21));
    if (m_hasPicture) {
        // The file is read on every paint; a file that fails to load draws only the background.
        const QPixmap picture(m_files.value(m_current));
        if (!picture.isNull()) {
            const QSize size = picture.size();
            // The picture is scaled by the zoom, and AlarmZoomSource picks the part that is drawn
            // over the whole panel.
            const QPixmap scaled = picture.scaled(int(size.width() * m_zoom),
                                                  int(size.height() * m_zoom),
                                                  Qt::IgnoreAspectRatio, Qt::FastTransformation);
            painter.drawPixmap(rect(), scaled, AlarmZoomSource(size, m_zoom));
        }
    } else {
        painter.eraseRect(rect());
        const QPixmap fail(QStringLiteral(":/pic/status/load_pic_fail.png"));
        // Centered: a 100 px icon in a 300 px wide panel starts at x 100.
        painter.drawPixmap((width() - fail.width()) / 2, (height() - fail.height()) / 2, fail);
    }
    QWidget::paintEvent(event);
}

void AlarmRecordLinkPicturePanel::OnZoomInPicture()
{
    if (!m_hasPicture)
        return;
    m_zoom = AlarmZoomIn(m_zoom);
    update();
}

void AlarmRecordLinkPicturePanel::OnZoomOutPicture()
{
    if (!m_hasPicture)
        return;
    m_zoom = AlarmZoomOut(m_zoom);
    update();
}

void AlarmRecordLinkPicturePanel::ShowPage()
{
    // The label counts from 1: index 0 of 3 files reads 1/3.
    m_ctrl->ui->lblPage->setText(QStringLiteral("%1/%2").arg(m_current + 1).arg(m_files.size()));
    m_zoom = 1.0;
    update();
}

void AlarmRecordLinkPicturePanel::OnPrev()
{
    if (!m_hasPicture || m_current == 0)
        return;
    --m_current;
    ShowPage();
}

void AlarmRecordLinkPicturePanel::OnNext()
{
    // Stops at the last file: with 3 files and m_current 2 nothing happens.
    if (!m_hasPicture || m_current + 1 >= m_files.size())
        return;
    ++m_current;
    ShowPage();
}

void AlarmRecordLinkPicturePanel::on_btnPrev_clicked()
{
    OnPrev();
}

void AlarmRecordLinkPicturePanel::on_btnNext_clicked()
{
    OnNext();
}

void AlarmRecordLinkPicturePanel::OnFullScreen()
{
    if (!m_hasPicture)
        return;
    Ui::AlarmRecordLinkPictureCtrl* bar = m_ctrl->ui;
    // Switching to a window and back goes through setWindowFlags, which hides a widget in Qt, so
    // each branch shows it again with showFullScreen or showNormal.
    m_fullScreen = !m_fullScreen;
    if (m_fullScreen) {
        setWindowFlags(Qt::Window);
        setWindowModality(Qt::WindowModal);
        showFullScreen();
        m_ctrl->setFixedHeight(kLargeToolbar);
        m_ctrl->SetLarge(true);
        m_ctrl->show();
        m_ctrl->ui->lblPage->setText(
            QStringLiteral("%1/%2").arg(m_current + 1).arg(m_files.size()));
    } else {
        setWindowFlags(Qt::SubWindow);
        showNormal();
        m_ctrl->setFixedHeight(kSmallToolbar);
        m_ctrl->SetLarge(false);
        // Back to the picture this panel was given, whatever was stepped to in full screen.
        m_current = m_home;
    }
    ui->btnPrev->setVisible(m_fullScreen);
    ui->btnNext->setVisible(m_fullScreen);
    bar->btnPrev->setVisible(m_fullScreen);
    bar->btnNext->setVisible(m_fullScreen);
    bar->lblPage->setVisible(m_fullScreen);
    m_zoom = 1.0;
    UpdateToolTips(m_fullScreen);
    update();
}

void AlarmRecordLinkPicturePanel::UpdateToolTips(bool fullScreen)
{
    m_ctrl->ui->btnFullscreen->setToolTip(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

void AlarmRecordLinkPicturePanel::OnSavePicture()
{
    SavePicture();
}

bool AlarmRecordLinkPicturePanel::SavePicture()
{
    if (!m_hasPicture)
        return false;
    CSnapshotParam param;
    Svc()->GetSysConfig(CFG_SNAPSHOT, param);
    // The snapshot folder from the configuration is joined to the name as it is, with no separator
    // added.
    const QString folder = QString::fromUtf8(param.imgPath.c_str());
    const QString name = QFileInfo(m_files.value(m_current)).baseName() + QStringLiteral(".jpg");
    const QString target = folder + name;
    // QFile::copy fails when the target exists, so saving the same picture twice shows the failure
    // message.
    if (!QFile::copy(m_files.value(m_current), target)) {
        PopInfo::Show(0, tr("Failed to save the image."));
        return false;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(2, tr("Image saved successfully (%1).").arg(name),
                                           param.imgPath, -1, target.toUtf8().toStdString()));
    return true;
}
