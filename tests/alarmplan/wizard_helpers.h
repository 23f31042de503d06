#pragma once

// What the alarm plan wizard's tests share: plans by name, calls by operation, the texts of
// the next message box.
#include "base/svc.h"
#include "common/my_messag_box.h"
#include "dialog_driver.h"
#include "svc_test_control.h"

#include <QLabel>
#include <QStringList>

namespace WizardHelpers {

inline long long PlanIdOf(const char* name)
{
    std::list<CAlarmPlanInfo> plans;
    Svc()->AlarmGetAllPlans(plans);
    for (const CAlarmPlanInfo& p : plans) {
        if (p.name == name)
            return p.id;
    }
    return -1;
}

inline QStringList ArgsOf(const char* op)
{
    QStringList out;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op)
            out << QString::fromStdString(call.args);
    }
    return out;
}

// Presses OK on the next message box and keeps its texts.
inline void ConfirmNextBox(QStringList* texts)
{
    DialogDriver::OnNext<MyMessagBox>([texts](MyMessagBox* box) {
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                *texts << label->text();
        }
        box->on_btnOK_clicked();
    });
}

} // namespace WizardHelpers
