#include "video/video_play_ctrl.h"

#include "ui_video_play_ctrl.h"

VideoPlayCtrl::VideoPlayCtrl(N_HWND handle, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoPlayCtrl)
    , m_handle(handle)
{
    ui->setupUi(this);
    ui->btnSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
}

VideoPlayCtrl::~VideoPlayCtrl()
{
    delete ui;
}

void VideoPlayCtrl::ShowBar()
{
    raise();
    m_barHidden = false;
}

void VideoPlayCtrl::HideBar()
{
    hide();
    m_barHidden = true;
}
