#pragma once

#include "common/my_messag_box.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace PatrolFixture {

// Runs f on the first visible modal window of type T as soon as the event loop runs.
template<class T> void OnModal(const std::function<void(T*)>& f)
{
    QTimer::singleShot(0, [f] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<T*>(w);
            if (window && window->isVisible()) {
                f(window);
                return;
            }
        }
    });
}

// Answers the next question box.
inline void AnswerQuestion(bool yes)
{
    OnModal<MyMessagBox>([yes](MyMessagBox* box) {
        if (yes)
            box->on_btnOK_clicked();
        else
            box->on_btnCancel_clicked();
    });
}

} // namespace PatrolFixture
