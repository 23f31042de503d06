#pragma once

#include "base/dialog_ex.h"

// The alarm plan wizard for one plan (-1: a new plan). Until its steps are built it offers
// nothing to save: it can only be closed, and exec() returns 0.
class AlarmConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    AlarmConfigDialog(int planId, QWidget* parent);

    int PlanId() const { return m_planId; }

private:
    int m_planId;
};
