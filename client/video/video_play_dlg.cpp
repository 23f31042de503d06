#include "video/video_play_dlg.h"

#include "ui_video_play_dlg.h"

#include "video/video_play.h"
#include "video/video_playback_mgr.h"

#include <QResizeEvent>

namespace {
constexpr int kPopupPlayerScreen = 14;
}

VideoPlayDlg::VideoPlayDlg(bool live, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::VideoPlayDlg)
{
    ui->setupUi(this);
    // Flags before the pane: changed after its native windows exist, the window is made again
    // and the server destroys them with the old one, while Qt goes on drawing into them.
    setWindowFlags(Qt::FramelessWindowHint);
    m_pane = new VideoPlay(live, 0, kPopupPlayerScreen, this, 3);
    m_pane->setAcceptDrops(false);
}

VideoPlayDlg::~VideoPlayDlg()
{
    delete m_pane;
    delete ui;
}

void VideoPlayDlg::PlayLive(CHN_ID channel)
{
    m_pane->PlayLive(channel, STREAM_SUB);
}

void VideoPlayDlg::PlayRecord(CHN_ID channel,
                              N_TIME_T begin,
                              N_TIME_T end,
                              const RECORD_LIST& records)
{
    m_pane->GetPlaybackMgr()->PlayRecordList(channel, records, begin, end);
}

void VideoPlayDlg::resizeEvent(QResizeEvent* event)
{
    m_pane->resize(width(), height());
    QDialog::resizeEvent(event);
}
