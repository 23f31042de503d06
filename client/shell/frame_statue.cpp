/*
 * Builds the bottom status strip and the task and multi-channel download windows it owns, and
 * shows or hides those windows from its buttons. ToggleWindow hides a visible window or brings a
 * hidden one up, and bringing one up also emits hide_frame_pop so the pop-up panel makes way.
 * While the task window reports an unfinished download, the download button is replaced by an
 * animated label, which takes the button's part through the event filter.
 */
#include "shell/frame_statue.h"

#include "base/shown_movie.h"

#include "ui_frame_statue.h"

#include "common/pop_info.h"
#include "download/multi_download_window.h"
#include "download/task_window.h"
#include "shell/login_dlg.h"

#include "service_manager.h"

#include <QEvent>
#include <QMovie>

FrameStatue::FrameStatue(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FrameStatue)
{
    ui->setupUi(this);
    ui->user->setTextFormat(Qt::PlainText); // a user name, never markup
    ui->alarmBtn->setObjectName(QStringLiteral("FrameAlarm"));
    ui->downBtn->setObjectName(QStringLiteral("FrameTask"));
    ui->multiDownBtn->setObjectName(QStringLiteral("MultiDown"));
    ui->InfoBtn->hide();

    connect(ui->downBtn, &QPushButton::clicked, this, &FrameStatue::showDownLoadWin_slot);
    connect(ui->multiDownBtn, &QPushButton::clicked, this, &FrameStatue::showMultiDownLoadWin_slot);

    m_taskWindow = new TaskWindow(this);
    m_taskWindow->hide();
    m_multiDownload = new MultiDownloadWindow(this);
    m_multiDownload->hide();

    // The movie has no parent, so the destructor deletes it.
    m_downloading = new QMovie(QStringLiteral(":/pic/gif/downloading.gif"));
    ui->lblDownloading->hide();
    ShownMovie::Attach(ui->lblDownloading, m_downloading);
    // The label has no click signal; eventFilter turns a mouse press on it into the task window
    // toggle.
    ui->lblDownloading->installEventFilter(this);

    UpdateUserName();

    connect(PopInfo::GetInstance(), &PopInfo::show_task, this, &FrameStatue::OnShowTask);
    connect(m_taskWindow, &TaskWindow::update_status, this, &FrameStatue::OnUpdateDownloadStatus);
    LoginDlg* login = LoginDlg::GetInstance();
    connect(login, &LoginDlg::hide_collect, m_multiDownload,
            &MultiDownloadWindow::OnHideShowCollectPanel);
    connect(login, &LoginDlg::hide_chn_col_btn, m_multiDownload, &MultiDownloadWindow::OnShowColFlag);
}

FrameStatue::~FrameStatue()
{
    delete m_downloading;
    delete m_taskWindow;
    delete m_multiDownload;
    delete ui;
}

QPushButton* FrameStatue::AlarmButton() const
{
    return ui->alarmBtn;
}

void FrameStatue::UpdateUserName()
{
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    ui->user->setText(QString::fromUtf8(user.userName.c_str()));
}

void FrameStatue::BringUp(QWidget* window)
{
    window->show();
    // Setting only Qt::WindowActive replaces any minimised or maximised state, so a minimised
    // window comes back at its normal size.
    window->setWindowState(Qt::WindowActive);
    emit hide_frame_pop();
}

void FrameStatue::ToggleWindow(QWidget* window)
{
    if (window->isHidden())
        BringUp(window);
    else
        window->hide();
}

void FrameStatue::showDownLoadWin_slot()
{
    ToggleWindow(m_taskWindow);
}

void FrameStatue::showMultiDownLoadWin_slot()
{
    ToggleWindow(m_multiDownload);
}

void FrameStatue::OnShowTask(int page)
{
    // The requested tab is chosen first, and the window is brought up whether it was hidden or
    // not.
    m_taskWindow->showTab(page);
    BringUp(m_taskWindow);
}

void FrameStatue::OnUpdateDownloadStatus()
{
    // Set whether or not the main window shows: downloads stopped by a logout end the
    // animation too.
    const bool downloading = m_taskWindow->hasUnfinishedDownload();
    // Exactly one of the button and the animation stays visible.
    ui->downBtn->setVisible(!downloading);
    ui->lblDownloading->setVisible(downloading);
}

bool FrameStatue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lblDownloading && event->type() == QEvent::MouseButtonPress)
        ToggleWindow(m_taskWindow);
    // Returning false lets the label still receive the press.
    return false;
}
