#pragma once

#include "common/my_messag_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every question box with the named button ("btnOk" Yes, "btnCancel" No) and keeps
// the questions asked.
class MapQuestionAnswerer
{
public:
    explicit MapQuestionAnswerer(const char* button)
        : m_button(QLatin1String(button))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    QStringList questions;

private:
    void poll()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<MyMessagBox*>(w);
            if (!box || !box->isVisible())
                continue;
            questions << box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
            box->findChild<QPushButton*>(m_button)->click();
        }
    }
    QString m_button;
    QTimer m_timer;
};

// Runs the action on the first modal dialog that opens, from the event loop it runs in.
inline void OnNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}
