#pragma once

#include "alarm_plan_records.h"
#include "base/dialog_ex.h"

class AlarmConfigLinkAction;
class AlarmConfigLinkInfo;
class AlarmConfigSource;
class QLabel;
class QPushButton;

namespace Ui {
class AlarmConfigDialog;
}

// The alarm plan wizard for one plan (-1: a new plan): basic information, alarm sources and
// trigger actions, checked as the operator moves between them and saved whole on OK.
class AlarmConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    AlarmConfigDialog(int planId, QWidget* parent);
    ~AlarmConfigDialog() override;

    // A plan that could not be read builds no step: its text was shown, and exec() ends
    // rejected at once.
    int exec() override;

    void SetStep(int step);
    bool CheckSources();

    int PlanId() const { return m_planId; }
    bool StepsBuilt() const { return m_info != nullptr; }
    int CurrentStep() const;
    const CAlarmPlanBean& plan() const { return m_plan; }
    AlarmConfigLinkInfo* infoStep() const { return m_info; }
    AlarmConfigSource* sourceStep() const { return m_source; }
    AlarmConfigLinkAction* actionStep() const { return m_action; }
    // The form's buttons and captions by their form names, for the tests.
    QPushButton* formButton(const QString& name) const;
    QLabel* caption(int step) const;

public slots:
    void on_btnGlobal_clicked();
    void on_btnSrc_clicked();
    void on_btnLink_clicked();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    bool NameAccepted();
    void ShowStep(int step);

    Ui::AlarmConfigDialog* ui; // owned
    int m_planId;
    CAlarmPlanBean m_plan;
    bool m_newPlan = true;
    bool m_loadFailed = false;
    AlarmConfigLinkInfo* m_info = nullptr;     // child, page 0
    AlarmConfigSource* m_source = nullptr;     // child, page 1
    AlarmConfigLinkAction* m_action = nullptr; // child, page 2
};
