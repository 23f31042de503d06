#pragma once

// Answers of the question box in tests that run the dialogs of the pages.
#include "common/my_messag_box.h"

#include <QApplication>
#include <QTimer>

namespace QuestionHelpers {

// Answers the next question box as soon as the event loop runs.
inline void AnswerQuestion(bool yes)
{
    QTimer::singleShot(0, [yes] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            auto* box = qobject_cast<MyMessagBox*>(w);
            if (box && box->isVisible()) {
                if (yes)
                    box->on_btnOK_clicked();
                else
                    box->on_btnCancel_clicked();
            }
        }
    });
}

} // namespace QuestionHelpers
