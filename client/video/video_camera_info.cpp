/*
 * Shows a pane's stream statistics in a frameless pop-up and keeps them current with a refresh
 * cycle. UpdateCameraInfo stores the pane's identifiers, fills the labels and restarts the timer.
 * Each timeout stops the timer and calls UpdateCameraInfo again, so the cycle ends by itself once
 * the widget is hidden.
 */
#include "video/video_camera_info.h"

#include "ui_video_camera_info.h"

#include "video/overlay_texts.h"

#include "common/widget_title.h"

#include "base/svc.h"

#include <QTimer>

namespace {

constexpr int kRefreshMs = 2000;

} // namespace

VideoCameraInfo::VideoCameraInfo(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoCameraInfo)
    , m_timer(new QTimer(this))
{
    ui->setupUi(this);
    // Object names select style-sheet rules.
    ui->panel->setObjectName(QStringLiteral("PanelBackgroud5"));
    ui->btnResetPLR->setObjectName(QStringLiteral("CommandLinkBtn"));
    setObjectName(QStringLiteral("WidgetBK"));
    ui->btnCloseDlg->setObjectName(QStringLiteral("btnOk"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &VideoCameraInfo::closeWdtSlot);
    connect(m_timer, &QTimer::timeout, this, &VideoCameraInfo::OnUpdateTimeout);
    ui->widgetTitle->HideMaxButton();
    ui->framePLR->setFrameShape(QFrame::NoFrame);
}

VideoCameraInfo::~VideoCameraInfo()
{
    delete ui;
}

void VideoCameraInfo::UpdateCameraInfo(CHN_ID channel, N_HWND window, int pane, int playType)
{
    // Returning here skips the timer restart, so a hidden pop-up stops refreshing.
    if (isHidden())
        return;
    m_window = window;
    m_channel = channel;
    m_pane = pane;
    m_playType = playType;

    const QString none = QStringLiteral("--");
    QString frameRate = none, resolution = none, bitRate = none, encode = none, loss = none;
    bool nameShown = false;
    CChannelBean bean;
    // Play type 0 or unknown channel info leaves every value "--" and titles the pop-up with the
    // pane number counted from 1.
    if (playType != 0 && Svc()->GetChnInfo(channel, bean) == 0) {
        ui->widgetTitle->SetTitle(QString::fromUtf8(bean.name.c_str()));
        nameShown = true;
        CStreamStatBean stats;
        // Failed statistics keep the channel name but show "--" for every value.
        if (Svc()->AvVideoGetStatistics(window, stats) == 0) {
            frameRate = tr("%1fps").arg(stats.frameRate);
            bitRate = OverlayTexts::BitRate(stats.bitRate);
            loss = OverlayTexts::PacketLoss(stats.packetLoss);
            auto type = tagVideoEnc(3);
            Svc()->AvVideoGetEncodeType(window, type);
            encode = GetEncodeTypeText(type);
            // A failed size query keeps "--".
            GetResolutionText(window, resolution);
        }
    }
    if (!nameShown)
        ui->widgetTitle->SetTitle(tr("Window %1").arg(pane + 1));
    ui->labFrameRate->setText(frameRate);
    ui->labResolution->setText(resolution);
    ui->labBitRate->setText(bitRate);
    ui->labEncForm->setText(encode);
    ui->labPLR->setText(loss);
    // Restarting the timer schedules the next refresh 2 s from now.
    m_timer->start(kRefreshMs);
}

int VideoCameraInfo::GetResolutionText(N_HWND window, QString& text)
{
    int width = 0;
    int height = 0;
    const int rc = Svc()->AvVideoGetPictureSize(window, width, height);
    if (rc == 0)
        text = QStringLiteral("%1x%2").arg(width).arg(height);
    return rc;
}

int VideoCameraInfo::GetBitRateText(N_HWND window, QString& text)
{
    CStreamStatBean stats;
    const int rc = Svc()->AvVideoGetStatistics(window, stats);
    if (rc == 0)
        text = OverlayTexts::BitRate(stats.bitRate);
    return rc;
}

const QString& VideoCameraInfo::GetEncodeTypeText(int type)
{
    static QString text;
    switch (type) {
    case VIDEO_ENC_MJPEG:
        text = QStringLiteral("MJPEG");
        break;
    case VIDEO_ENC_H264:
        text = QStringLiteral("H.264");
        break;
    case VIDEO_ENC_H265:
        text = QStringLiteral("H.265");
        break;
    default:
        text.clear();
        break;
    }
    return text;
}

void VideoCameraInfo::on_btnResetPLR_clicked()
{
    // The label is reset only when the service accepted the reset.
    if (Svc()->AvVideoResetLostPacketRate(m_window) == 0)
        ui->labPLR->setText(QStringLiteral("0.00%"));
}

void VideoCameraInfo::on_btnCloseDlg_clicked()
{
    close();
}

void VideoCameraInfo::closeWdtSlot()
{
    close();
}

void VideoCameraInfo::OnUpdateTimeout()
{
    // Stopped first, so the timer only runs again if the update gets past the hidden check.
    m_timer->stop();
    UpdateCameraInfo(m_channel, m_window, m_pane, m_playType);
}

void VideoCameraInfo::closeEvent(QCloseEvent* event)
{
    // The signal is sent before the base handling.
    emit wdtClosed();
    QWidget::closeEvent(event);
}
