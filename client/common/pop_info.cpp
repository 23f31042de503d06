/*
 * Runs the single message panel. ShowMsg queues a message; if the panel is hidden, it places the
 * panel at the bottom right of the main window's screen, opens it and shows the first message at
 * once. Each three-second tick, or a Next click, takes the next message off the queue; a tick that
 * finds the queue empty hides the panel and stops the timer. Every message taken, and every one
 * dropped by Close, goes out through already_show_msg in queue order. Types 2 and 3 also show a
 * link button whose target is remembered for on_btnOpen_clicked.
 */
#include "common/pop_info.h"
#include "ui_pop_info.h"

#include "common/screen_placement.h"
#include "base/sys_log.h"
#include "common/txt_err_code.h"

#include "batch_records.h"
#include "common_util.h"

#include <QTimer>

namespace {
const int kTickMs = 3000;
// Words longer than this (an address, a path) get break points, so that the panel's fixed
// width wraps them instead of cutting their end.
const int kLongWord = 16;

QString WithBreakPoints(const QString& text)
{
    const QChar breakPoint(0x200B);
    QString out;
    QString word;
    const auto flush = [&] {
        if (word.size() <= kLongWord) {
            out += word;
        } else {
            int run = 0;
            for (const QChar c : qAsConst(word)) {
                out += c;
                ++run;
                if (run >= kLongWord || QStringLiteral("@./\\_-:[]").contains(c)) {
                    out += breakPoint;
                    run = 0;
                }
            }
        }
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isSpace()) {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    flush();
    return out;
}
} // namespace

PopInfo* PopInfo::s_instance = nullptr;

void PopInfo::Show(int type, const QString& text)
{
    GetInstance()->ShowMsg(PopMsg(type, text, "", -1, ""));
}

PopInfo* PopInfo::GetInstance()
{
    if (!s_instance)
        s_instance = new PopInfo(nullptr);
    return s_instance;
}

void PopInfo::DelInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

PopInfo::PopInfo(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopInfo)
    , m_timer(new QTimer(this))
{
    ui->setupUi(this);
    // The style sheet addresses both labels by one name.
    ui->lblTime->setObjectName(QStringLiteral("Infolabel"));
    ui->lblMsg->setObjectName(QStringLiteral("Infolabel"));
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QString());
    resize(324, 171);

    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &PopInfo::OnTimeout);
    connect(ui->PopFrameClosed, &QPushButton::clicked, this, &PopInfo::on_btnClose_clicked);
    connect(ui->CommandLinkBtn, &QPushButton::clicked, this, &PopInfo::on_btnOpen_clicked);
    connect(ui->btnOk, &QPushButton::clicked, this, &PopInfo::on_btnHistory_clicked);
    connect(ui->btnStep, &QPushButton::clicked, this, &PopInfo::on_btnNext_clicked);
}

PopInfo::~PopInfo()
{
    delete ui;
}

void PopInfo::ShowMsg(const PopMsg& msg)
{
    // Without the main window there is no screen to place the panel on, so the message is logged
    // and dropped, not queued.
    if (!pMainFrame) {
        OMNILO_LOG(4, QStringLiteral("pMainFrame is null"));
        return;
    }
    m_queue.append(msg);
    // A panel already showing keeps its current message. The new one waits its turn, and Next is
    // enabled so the operator can reach it.
    if (!isHidden()) {
        ui->btnStep->setEnabled(true);
        return;
    }
    move(ScreenPlacement::PlaceOnScreenOf(
        pMainFrame, nScreenWidth, size(), ScreenPlacement::Anchor::BottomRight));
    open();
    m_timer->start();
    // Shows the first queued message now instead of after the first tick.
    OnTimeout();
    repaint();
}

void PopInfo::ShowBatchResult(std::list<CBatchTaskResult>& results, bool bShowSuccess)
{
    const QString text = TxtErrCode::GetInstance()->GetBatchResultText(results);
    if (!text.isEmpty())
        ShowMsg(PopMsg(0, text, "", -1, ""));
    else if (bShowSuccess)
        ShowMsg(PopMsg(1, tr("Operation succeeded."), "", -1, ""));
}

void PopInfo::OnTimeout()
{
    if (m_queue.isEmpty()) {
        hide();
        m_timer->stop();
        return;
    }
    PopMsg msg = m_queue.takeFirst();
    ui->lblTime->setText(msg.strTime);
    ui->lblMsg->setText(WithBreakPoints(msg.strMsg));
    // The whole message on hover, also where the panel's height cuts it.
    ui->lblMsg->setToolTip(msg.strMsg);
    setToolTip(msg.strMsg);
    ui->btnStep->setEnabled(!m_queue.isEmpty());
    ui->icon->setStyleSheet(
        msg.nType == 0
            ? QStringLiteral(
                  "QPushButton{background-image: url(:/pic/status/msg_alarm.png);border: 0px;}")
            : QStringLiteral(
                  "QPushButton{background-image: url(:/pic/status/msg_info.png);border: 0px;}"));
    ShowLink(msg);
    emit already_show_msg(msg);
}

void PopInfo::ShowLink(const PopMsg& msg)
{
    if (msg.nType != 2 && msg.nType != 3) {
        ui->CommandLinkBtn->hide();
        return; // the remembered link keeps its old values
    }
    ui->CommandLinkBtn->setText(msg.nType == 2 ? tr("Open Folder") : tr("View Task"));
    ui->CommandLinkBtn->show();
    strOpenPath = QString::fromUtf8(msg.strPath.c_str());
    strOpenFile = msg.strExtra;
    nOpenTaskTab = msg.nTaskTab;
}

void PopInfo::on_btnNext_clicked()
{
    // Restarting the timer gives the message shown next a full three seconds.
    m_timer->start();
    OnTimeout();
}

void PopInfo::on_btnClose_clicked()
{
    m_timer->stop();
    hide();
    // Unshown messages still go to the history, in queue order.
    const QList<PopMsg> unshown = m_queue;
    m_queue.clear();
    for (PopMsg msg : unshown)
        emit already_show_msg(msg);
}

void PopInfo::on_btnHistory_clicked()
{
    emit show_history();
}

void PopInfo::on_btnOpen_clicked()
{
    // An empty path means a task link, so the task window opens at the remembered tab. Otherwise
    // the remembered file is selected.
    if (strOpenPath.isEmpty())
        emit show_task(nOpenTaskTab);
    else
        CCommonUtil::SelectAssignedFile(strOpenFile);
}
