#pragma once

// The face library tests: a logged-in fixture site, the operator's answers to questions, and
// the events delivered to the UI thread.
#include "service_manager.h"

#include "../tree/panel_probe.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "video/pane_prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace FaceFixture {

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

inline void FreshLoggedIn(SvcTest::Site site = SvcTest::Site::Fixture)
{
    TestSupport::FreshSite(site);
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
}

inline void Deliver()
{
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
}

// A library of the type with n members; its id.
inline int LibraryWith(int type, const char* name, int n)
{
    CFaceLibInfo lib;
    lib.nType = tagFaceLibType(type);
    lib.strName = name;
    if (Svc()->FaceAddLib(lib) != 0)
        return -1;
    SvcTest::SeedFaceMembers(lib.nId, n);
    return static_cast<int>(lib.nId);
}

// Puts a monitoring task on the library; the task's id.
inline long long UseLibrary(long long libId)
{
    CFaceTaskInfo task;
    task.nLibId = libId;
    task.strName = "Watch";
    return SvcTest::AddFaceTask(task);
}

// Answers every question with the answer and keeps "type: text" of each, oldest first.
class Questions
{
public:
    explicit Questions(int answer = 1)
    {
        PanePrompts::SetQuestion([this, answer](int type, const QString& text) {
            asked << QStringLiteral("%1: %2").arg(type).arg(text);
            return answer;
        });
    }
    ~Questions() { PanePrompts::SetQuestion(nullptr); }
    QStringList Take()
    {
        const QStringList all = asked;
        asked.clear();
        return all;
    }
    QStringList asked;
};

// Runs act on the first visible top-level widget of type T once the event loop runs (a
// modal dialog's exec()).
template<class T> void WhenShown(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(t);
                return;
            }
        }
    });
    timer->start();
}

} // namespace FaceFixture
