#pragma once

// Drives the modal dialogs the pages open: each helper acts on the next one of its
// kind once its event loop runs.
#include "common/my_messag_box.h"
#include "common/group_info.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace DialogDriver {

template<class D>
void OnNext(std::function<void(D*)> act, int tries = 200)
{
    QTimer::singleShot(tries == 200 ? 0 : 5, [act, tries] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<D*>(w);
            if (dialog && dialog->isVisible()) {
                act(dialog);
                return;
            }
        }
        if (tries > 0)
            OnNext<D>(act, tries - 1);
    });
}

// Answers the next question box with Yes or No.
inline void Answer(bool yes)
{
    OnNext<MyMessagBox>([yes](MyMessagBox* box) {
        if (yes)
            box->on_btnOK_clicked();
        else
            box->on_btnCancel_clicked();
    });
}

// Types the name into the next name dialog and presses its button; a refused name leaves
// the dialog open, so it is then cancelled. seen gets the name the dialog started with.
inline void Name(const QString& name, QString* seen = nullptr)
{
    OnNext<GroupInfo>([name, seen](GroupInfo* dialog) {
        if (seen)
            *seen = dialog->getGroupName();
        dialog->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(name);
        dialog->on_oOkBtn_clicked();
        if (dialog->isVisible())
            dialog->on_oCancelBtn_clicked();
    });
}

inline void CancelName()
{
    OnNext<GroupInfo>([](GroupInfo* dialog) { dialog->on_oCancelBtn_clicked(); });
}

// Runs the step while the dialog's event loop runs, then closes it; the dialog must still be
// open after the step.
inline void WhileOpen(QDialog* dialog, const std::function<void()>& step)
{
    QTimer::singleShot(0, dialog, [dialog, step] {
        QVERIFY(dialog->isVisible());
        step();
        QVERIFY(dialog->isVisible());
        dialog->reject();
    });
}

} // namespace DialogDriver
