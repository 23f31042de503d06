/*
 * Runs the three-step alarm plan wizard. The constructor reads the plan, or starts an empty one
 * for -1, puts the information, source and action pages into the stacked widget, and shows step 0.
 * SetStep guards every move: going past step 0 needs an accepted name, and entering step 2 needs
 * at least one source, which it passes on to the action page. OK gathers the plan from the pages,
 * checks that its time template still exists, and adds or modifies the plan through the library.
 * When the plan cannot be read, no page is built, m_info stays null and the step handlers return
 * at once.
 */
#include "alarmplan/alarm_config_dialog.h"
#include "ui_alarm_config_dialog.h"

#include "alarmplan/alarm_config_link_action.h"
#include "alarmplan/alarm_config_link_info.h"
#include "alarmplan/alarm_config_source.h"
#include "base/svc.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

namespace {

const char kOrangeCaption[] = "QLabel{color:#FF9933;}";
// The theme's text colour: black vanished on the dark panel.
const char kOtherCaption[] = "QLabel{color:#c8c8c8;}";

// Sheet for a step button that is not current: its normal image, with the active image on hover.
// For example, name btnSrc and number 2 use 2_normal.png and 2_active.png.
QString NormalStepSheet(const QString& name, int number)
{
    return QStringLiteral("QPushButton#%1{background-image:url(:/pic/wizard/%2_normal.png);"
                          "border:none;}#%1:hover{background-image:url(:/pic/wizard/%2_active.png);"
                          "border:none;}")
        .arg(name)
        .arg(number);
}

// Sheet for the current step's button: only the active image. Step 1 gets a rule scoped to the
// btnGlobal selector. The others get a bare declaration list, which applies to the button it is
// set on.
QString CurrentStepSheet(int number)
{
    if (number == 1)
        return QStringLiteral(
            "QPushButton#btnGlobal{background-image:url(:/pic/wizard/1_active.png);border:none;}");
    return QStringLiteral("background-image:url(:/pic/wizard/%1_active.png);border:none;")
        .arg(number);
}

} // namespace

AlarmConfigDialog::AlarmConfigDialog(int planId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmConfigDialog)
    , m_planId(planId)
{
    ui->setupUi(this);
    setWindowTitle(tr("Alarm Plan"));
    // The style sheet's names, given after the slots were connected by the form's names.
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnPrev->setObjectName(QStringLiteral("btnStep"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->frame->setObjectName(QStringLiteral("AlarmCfgFrameTitle"));

    // A new plan keeps the default-constructed m_plan.
    if (planId == -1) {
        m_newPlan = true;
    } else {
        m_newPlan = false;
        // After a failed read only Cancel stays usable, and m_loadFailed makes exec return
        // Rejected without showing the dialog.
        if (const int rc = Svc()->AlarmGetPlan(qint64(planId), m_plan)) {
            m_loadFailed = true;
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
            ui->btnPrev->hide();
            ui->btnNext->hide();
            ui->btnOK->hide();
            ui->frame->setEnabled(false);
            return;
        }
    }
    // The pages go in at indexes 0, 1 and 2, so a stack index equals the step number used by
    // SetStep and by the Prev and Next arithmetic.
    m_info = new AlarmConfigLinkInfo(this);
    m_info->SetPlanInfo(m_plan);
    ui->stackedWidget->insertWidget(0, m_info);
    m_source = new AlarmConfigSource(this);
    m_source->LoadSources(m_plan.rules);
    ui->stackedWidget->insertWidget(1, m_source);
    m_action = new AlarmConfigLinkAction(this);
    m_action->SetLinkRules(m_plan.rules);
    ui->stackedWidget->insertWidget(2, m_action);
    SetStep(0);
}

AlarmConfigDialog::~AlarmConfigDialog()
{
    delete ui;
}

int AlarmConfigDialog::exec()
{
    if (m_loadFailed) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return DialogEx::exec();
}

int AlarmConfigDialog::CurrentStep() const
{
    // -1 means no steps were built.
    return m_info ? ui->stackedWidget->currentIndex() : -1;
}

QPushButton* AlarmConfigDialog::formButton(const QString& name) const
{
    if (name == QLatin1String("btnPrev"))
        return ui->btnPrev;
    if (name == QLatin1String("btnNext"))
        return ui->btnNext;
    if (name == QLatin1String("btnOK"))
        return ui->btnOK;
    if (name == QLatin1String("btnCancel"))
        return ui->btnCancel;
    if (name == QLatin1String("btnGlobal"))
        return ui->btnGlobal;
    if (name == QLatin1String("btnSrc"))
        return ui->btnSrc;
    if (name == QLatin1String("btnLink"))
        return ui->btnLink;
    return nullptr;
}

QLabel* AlarmConfigDialog::caption(int step) const
{
    switch (step) {
    case 0: return ui->label;
    case 1: return ui->label_2;
    case 2: return ui->label_3;
    default: return nullptr;
    }
}

bool AlarmConfigDialog::NameAccepted()
{
    return m_info->CheckName() && !m_info->IsNameUsed(int(m_plan.id));
}

// The checks run in order: the name for any step past 0, the sources for step 2, then the range.
// For example, Next on step 2 asks for step 3: the name is checked, the range then rejects it, and
// the page stays as it was.
void AlarmConfigDialog::SetStep(int step)
{
    if (!m_info)
        return;
    if (step > 0 && !NameAccepted())
        return;
    if (step == 2 && !CheckSources()) {
        // Falls back to the source page when there are no sources. That move checks the name
        // again, which has just passed.
        SetStep(1);
        return;
    }
    if (step < 0 || step > 2)
        return;
    ShowStep(step);
}

void AlarmConfigDialog::ShowStep(int step)
{
    ui->btnPrev->setVisible(step != 0);
    ui->btnNext->setVisible(step != 2);
    ui->btnOK->setVisible(step != 0);
    ui->btnGlobal->setStyleSheet(step == 0 ? CurrentStepSheet(1)
                                           : NormalStepSheet(QStringLiteral("btnGlobal"), 1));
    ui->btnSrc->setStyleSheet(step == 1 ? CurrentStepSheet(2)
                                        : NormalStepSheet(QStringLiteral("btnSrc"), 2));
    ui->btnLink->setStyleSheet(step == 2 ? CurrentStepSheet(3)
                                         : NormalStepSheet(QStringLiteral("btnLink"), 3));
    // caption returns a label for each of 0 to 2, so no null is used here.
    for (int i = 0; i < 3; ++i)
        caption(i)->setStyleSheet(QLatin1String(i == step ? kOrangeCaption : kOtherCaption));
    ui->stackedWidget->setCurrentIndex(step);
}

bool AlarmConfigDialog::CheckSources()
{
    if (!m_source)
        return false;
    QList<CAlarmSrcBean> sources;
    m_source->GetSources(sources);
    if (sources.isEmpty()) {
        PopInfo::Show(0, tr("Please add at least one alarm source."));
        return false;
    }
    // Passing the sources on here keeps the action page's rules in line with the source page
    // before that page is shown or saved.
    m_action->SetAlarmSources(sources);
    return true;
}

void AlarmConfigDialog::on_btnGlobal_clicked()
{
    SetStep(0);
}

void AlarmConfigDialog::on_btnSrc_clicked()
{
    SetStep(1);
}

void AlarmConfigDialog::on_btnLink_clicked()
{
    SetStep(2);
}

void AlarmConfigDialog::on_btnPrev_clicked()
{
    // Prev on step 0 asks for -1, which SetStep drops.
    if (m_info)
        SetStep(ui->stackedWidget->currentIndex() - 1);
}

void AlarmConfigDialog::on_btnNext_clicked()
{
    if (!m_info)
        return;
    // A template must be chosen before Next works on any step, not only on step 0.
    if (m_info->TemplateIndex() == -1) {
        MyMessagBox::ShowMessage(2, tr("Please select one time template."));
        return;
    }
    SetStep(ui->stackedWidget->currentIndex() + 1);
}

void AlarmConfigDialog::on_btnOK_clicked()
{
    if (!m_info)
        return;
    // OK is also shown on step 1, so the sources are checked again here.
    if (!CheckSources()) {
        SetStep(1);
        return;
    }
    m_info->GetPlanInfo(m_plan);
    // GetLinkRules first saves the tab contents of the source on show, so edits made there are
    // kept.
    m_action->GetLinkRules(m_plan.rules);

    std::list<CPlanTemplateInfo> templates;
    if (const int rc = Svc()->TemplateGetAll(templates)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // The template may have been deleted while the dialog was open. In that case the choice is
    // cleared, the wizard goes back to step 0, and nothing is saved.
    bool found = false;
    for (const CPlanTemplateInfo& t : templates) {
        if (t.templateId == m_plan.templateId) {
            found = true;
            break;
        }
    }
    if (!found) {
        m_plan.templateId = -1;
        m_info->SetPlanInfo(m_plan);
        SetStep(0);
        m_info->ClearTemplate();
        MyMessagBox::ShowMessage(2, tr("The time template has been deleted."));
        return;
    }
    // A new plan is added and an existing one is modified under its own id.
    const int rc = m_newPlan ? Svc()->AlarmAddPlan(m_plan)
                             : Svc()->AlarmModifyPlan(m_plan.id, m_plan);
    if (rc) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // The dialog closes only after the library succeeds. Any earlier failure leaves it open for
    // another try.
    accept();
}

void AlarmConfigDialog::on_btnCancel_clicked()
{
    reject();
}
