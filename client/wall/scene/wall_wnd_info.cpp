/*
 * Shows the decoding details of one pane of a wall window. The pane's record and decode data are
 * copied in, the WallScreen is found up the parent chain, and fifteen value labels are filled from
 * the decode data. When the window runs a sequence, a combo lists every pane of its layout in
 * place of the pane number; picking an entry or pressing refresh asks the service for that pane's
 * decode data and redraws the labels from empty. Without a window found, no ids are shown and
 * neither action does anything.
 */
#include "wall/scene/wall_wnd_info.h"

#include "ui_wall_wnd_info.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/wall_play_rules.h"
#include "wall/scene/wall_screen.h"

#include "common_util.h"
#include "service_manager.h"

WallWndInfo::WallWndInfo(CVideoWallSceneSubWndInfo* record,
                         CVideoWallWndDeCodeInfo* info,
                         QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallWndInfo)
{
    // A null pointer leaves the default-built record in place.
    if (record)
        m_subWndInfo = *record;
    if (info)
        m_decodeInfo = *info;
    ui->setupUi(this);
    SetTitle(tr("Window Info"));
    SetResizable(false);
    // The pane lies in its window's frame.
    QWidget* frame = parent ? parent->parentWidget() : nullptr;
    // The chain is dialog parent, then frame, then window; qobject_cast yields null when the top
    // is not a WallScreen.
    if (frame)
        m_pScreen = qobject_cast<WallScreen*>(frame->parentWidget());
    for (QLabel* value : valueLabels()) {
        value->setObjectName(QStringLiteral("LabWndInfo"));
        value->setTextFormat(Qt::PlainText); // names come from devices
    }
    const QList<QLabel*> titles = {
        ui->lWindowIDTitle,     ui->lScreenIDTitle,       ui->lTaskIDTitle,
        ui->lStreamStatusTitle, ui->lStreamSourceTitle,   ui->lSourcePortTitle,
        ui->lEnCodeDeviceTitle, ui->lEnCodeChannelTitle,  ui->lDeCodeDeviceTitle,
        ui->lAudioTitle,        ui->lResolutionTitle,     ui->lVideoTitle,
        ui->lFrameRateTitle,    ui->lStreamTypeTitle,     ui->lPacketLossRateTitle};
    for (QLabel* title : titles)
        title->setObjectName(QStringLiteral("LabWndInfoTitle"));
    ui->btnRefresh->setObjectName(QStringLiteral("RefreshInfo"));
    ui->lineframe->setObjectName(QStringLiteral("lineWndInfoframe"));
    ui->lineframe2->setObjectName(QStringLiteral("lineWndInfoframe"));
    ui->frame->setObjectName(QStringLiteral("WdnInfoframe"));
    ui->comboBox->setObjectName(QStringLiteral("combPublic"));
    // The combo is filled and shown before currentIndexChanged is connected, so setting it up
    // queries nothing.
    fillPaneCombo();
    showDecodeInfo(m_decodeInfo);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &WallWndInfo::OnRefresh);
    connect(ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WallWndInfo::OnCurIndexChanged);
}

WallWndInfo::~WallWndInfo()
{
    delete ui;
}

QList<QLabel*> WallWndInfo::valueLabels() const
{
    return {ui->lWindowID,     ui->lScreenID,      ui->lTaskID,        ui->lStreamStatus,
            ui->lStreamSource, ui->lSourcePort,    ui->lEnCodeDevice,  ui->lEnCodeChannel,
            ui->lDeCodeDevice, ui->lAudio,         ui->lResolution,    ui->lVideo,
            ui->lFrameRate,    ui->lStreamType,    ui->lPacketLossRate};
}

QStringList WallWndInfo::shownValues() const
{
    QStringList values;
    for (QLabel* value : valueLabels())
        values << value->text();
    return values;
}

QStringList WallWndInfo::paneItems() const
{
    QStringList items;
    // The combo is hidden when the window runs no sequence, and then no pane choice is offered.
    if (ui->comboBox->isHidden())
        return items;
    for (int i = 0; i < ui->comboBox->count(); ++i)
        items << ui->comboBox->itemText(i);
    return items;
}

void WallWndInfo::fillPaneCombo()
{
    if (!m_pScreen)
        return;
    // Every pane of the layout is offered, the irregular layouts included.
    const int n = CCommonUtil::GetWndCountByViewLayout(m_pScreen->wndInfo().layout);
    const QSignalBlocker block(ui->comboBox);
    for (int i = 1; i <= n; ++i)
        ui->comboBox->addItem(QString::number(i));
    if (m_pScreen->runsSequence()) {
        // In a sequence the combo starts at the first pane and takes the pane-number label's
        // place.
        ui->comboBox->setCurrentIndex(0);
        ui->lScreenID->hide();
    } else {
        ui->comboBox->hide();
    }
}

void WallWndInfo::showIds(const CVideoWallWndDeCodeInfo& info)
{
    if (!m_pScreen)
        return;
    ui->lWindowID->setText(
        QString::number(info.wndId != -1 ? info.wndId : m_pScreen->wndInfo().wndId));
    ui->lScreenID->setText(
        QString::number(info.splitId != -1 ? info.splitId : m_subWndInfo.paneIndex + 1));
}

void WallWndInfo::showDecodeInfo(const CVideoWallWndDeCodeInfo& info)
{
    showIds(info);
    // The idle check reads the record given at construction, so a refresh cannot change it; an
    // idle pane shows only its ids and status 0.
    if (m_subWndInfo.playState == WALL_PANE_IDLE) {
        ui->lStreamStatus->setText(WallStreamStatusText(0));
        return;
    }
    ui->lEnCodeDevice->setText(QString::fromUtf8(info.encodeDevice.c_str()));
    ui->lStreamSource->setText(QString::fromUtf8(info.streamSource.c_str()));
    ui->lEnCodeChannel->setText(QString::fromUtf8(info.encodeChannel.c_str()));
    ui->lDeCodeDevice->setText(QString::fromUtf8(info.decodeDevice.c_str()));
    ui->lAudio->setText(QString::fromUtf8(info.audio.c_str()));
    ui->lVideo->setText(QString::fromUtf8(info.video.c_str()));
    ui->lStreamType->setText(QString::fromUtf8(info.streamType.c_str()));
    // -1 numbers and empty texts mean the device reported nothing, and the label is left as it
    // was.
    if (info.taskId != -1)
        ui->lTaskID->setText(WallTaskIdText(info.taskId));
    if (info.frameRate != -1)
        ui->lFrameRate->setText(QString::number(info.frameRate));
    const QString loss = WallPacketLossText(info.packetLossRate);
    if (!loss.isEmpty())
        ui->lPacketLossRate->setText(loss);
    if (info.sourcePort != -1)
        ui->lSourcePort->setText(QString::number(info.sourcePort));
    const QString resolution = WallResolutionText(info.resWidth, info.resHeight);
    if (!resolution.isEmpty())
        ui->lResolution->setText(resolution);
    showStreamStatus(info.streamStatus);
}

void WallWndInfo::showStreamStatus(int status)
{
    ui->lStreamStatus->setText(WallStreamStatusText(status));
}

void WallWndInfo::clearInfo()
{
    for (QLabel* value : valueLabels())
        value->clear();
}

void WallWndInfo::OnRefresh()
{
    if (!m_pScreen)
        return;
    const int pane =
        ui->comboBox->isVisibleTo(this) ? ui->comboBox->currentIndex() : m_subWndInfo.paneIndex;
    CVideoWallWndDeCodeInfo fresh;
    const int rc = CServiceManager::GetInstance()->VideoWallGetWndDeCodeInfo(
        m_pScreen->wallId(), m_pScreen->wndInfo().wndId, pane, fresh);
    // On failure the error text is shown and the labels keep their previous values.
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    clearInfo();
    showDecodeInfo(fresh);
}

void WallWndInfo::OnCurIndexChanged(int index)
{
    if (!m_pScreen)
        return;
    CVideoWallWndDeCodeInfo fresh;
    // Each pick redraws from a fresh record filled by the service, after clearing, so no value
    // from the previous pane remains.
    CServiceManager::GetInstance()->VideoWallGetWndDeCodeInfo(
        m_pScreen->wallId(), m_pScreen->wndInfo().wndId, index, fresh);
    clearInfo();
    showDecodeInfo(fresh);
}
