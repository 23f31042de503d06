#pragma once

// What the download windows' tests share: a logged-in demo site, the message panel's
// messages and the library's calls of one operation.
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "event_helpers.h"
#include "test_support.h"

#include "service_manager.h"

#include <QObject>
#include <QStringList>
#include <QWidget>

class MessageLog : public QObject
{
public:
    MessageLog()
    {
        PopInfo::GetInstance()->pMainFrame = &m_mainFrame;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                [this](PopMsg& msg) { m_messages << msg.strMsg; m_types << msg.nType; });
    }
    // Every message shown since the last call.
    QStringList Take()
    {
        PopInfo::GetInstance()->on_btnClose_clicked(); // hands every queued message on
        const QStringList all = m_messages;
        m_messages.clear();
        m_types.clear();
        return all;
    }
    QList<int> m_types;

private:
    QWidget m_mainFrame; // the message panel shows messages only with a main window
    QStringList m_messages;
};

namespace DownloadFixture {

inline void LoggedIn()
{
    TestSupport::FreshSite();
    CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123");
    SvcTest::ClearCalls();
}

// The argument texts of each call of the operation, in order.
inline QStringList CallsOf(const std::string& op)
{
    QStringList args;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op)
            args << QString::fromStdString(call.args);
    }
    return args;
}

} // namespace DownloadFixture
