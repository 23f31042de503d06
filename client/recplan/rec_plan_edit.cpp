/*
 * Edits a week recording plan kept as two template copies. savedTemplate is the last loaded or
 * saved state, and editTemplate is what the table changes, so comparing the two tells whether
 * there are unsaved edits. The table view, its delegate and the PlanModel all point into
 * editTemplate.plan, while holidayRows owns one PlanRow per displayed row (the fixed day rows,
 * then one per holiday) for the model to show. Any change to the holiday list must be followed by
 * refreshRows, which rebuilds those rows, renumbers holidays and resets the table layout.
 * Templates fetched from the service become menu actions stored in a slot array indexed by
 * template id, and choosing one loads that template into both copies.
 */
#include "recplan/rec_plan_edit.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "recplan/plan_messages.h"
#include "recplan/add_holiday_dlg.h"
#include "recplan/plan_math.h"
#include "recplan/plan_model.h"
#include "recplan/plan_row.h"
#include "recplan/rec_plan_delegate.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "recplan/rec_plan_template_rename.h"
#include "recplan/rec_plan_time_section.h"
#include "recplan/template_dlg.h"
#include "ui_rec_plan_edit.h"

#include <QActionGroup>
#include <QMenu>

namespace {
// Size of templateActions; a template whose id falls outside 0..19 is logged and left out of the
// menu.
const int kTemplateSlots = 20;

} // namespace

RecPlanEdit::RecPlanEdit(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::RecPlanEdit)
    , m_actions(nullptr)
    , m_model(nullptr)
{
    ui->setupUi(this);
    setMinimumWidth(1000);
    ui->oEditTemp->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->oEditTemp->setCursor(Qt::PointingHandCursor);
    ui->oClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    for (QWidget* w : {static_cast<QWidget*>(ui->oAddHolidayBtn), static_cast<QWidget*>(ui->oSaveBtn),
                       static_cast<QWidget*>(ui->oRenameBtn), static_cast<QWidget*>(ui->btnSelTemp)})
        w->setObjectName(QStringLiteral("btnPublic"));
    ui->oAddHolidayBtn->hide();
    editorMode = 0;
    ui->checkStartPlan->hide();
    ui->oRenameBtn->hide();
    ui->oSaveBtn->hide();
    ui->oEditTemp->show();
    ui->templateTableView->patrolMode = false;
    // The view and its delegate keep raw pointers to editTemplate.plan, so later code assigns into
    // that member rather than replacing the object that holds it.
    ui->templateTableView->planData = &editTemplate.plan;
    ui->templateTableView->delegate()->planData = &editTemplate.plan;
    holidayEnabled = true;
    currentTemplate = 0;
    m_actions = new QActionGroup(this);
    // A null slot means no action for that id; buildTemplateMenu and actionIndex both skip null
    // slots.
    std::fill(std::begin(templateActions), std::end(templateActions), nullptr);
    connect(m_actions, &QActionGroup::triggered, this, &RecPlanEdit::OnActionTriggered);
    // The menu is built while m_model is still null, and refreshRows returns early without a
    // model, so the rows are first built by the refreshRows call below.
    buildTemplateMenu();
    m_model = new PlanModel(ui->templateTableView, &holidayRows, nullptr);
    ui->templateTableView->setModel(m_model);
    refreshRows();
    connect(ui->templateTableView, &RecPlanTableViewEx::del_row, this, &RecPlanEdit::OnDelRow);
}

RecPlanEdit::~RecPlanEdit()
{
    // The model is detached from the view and deleted before clearRows frees the PlanRow objects
    // it reads.
    ui->templateTableView->setModel(nullptr);
    delete m_model;
    clearRows();
    delete ui;
}

RecPlanTableViewEx* RecPlanEdit::table() const
{
    return ui->templateTableView;
}

QAction* RecPlanEdit::templateAction(int id) const
{
    // Bounds-checked lookup: an id of -1 or 20 gives null instead of reading outside the array.
    return id >= 0 && id < kTemplateSlots ? templateActions[id] : nullptr;
}

void RecPlanEdit::clearRows()
{
    qDeleteAll(holidayRows);
    holidayRows.clear();
}

void RecPlanEdit::setPlan(const CPlanBean& plan)
{
    // Both copies get the same plan, so a plan that was just set counts as unchanged.
    savedTemplate.plan = plan;
    editTemplate.plan = plan;
    // Holidays are dropped from both copies alike, so the two still compare equal.
    if (!holidayEnabled) {
        savedTemplate.plan.holidayPlans.clear();
        editTemplate.plan.holidayPlans.clear();
    }
    // The current row is cleared before the rows are rebuilt, so the editor is not left on a row
    // that may no longer exist.
    ui->templateTableView->makeRowCurrent(-1);
    refreshRows();
    m_model->Refresh();
}

void RecPlanEdit::getPlan(CPlanBean& out) const
{
    out = editTemplate.plan;
}

void RecPlanEdit::setEditorEnabled(bool on)
{
    ui->btnSelTemp->setEnabled(on);
    ui->oClearBtn->setEnabled(on);
    ui->oEditTemp->setEnabled(on);
    ui->templateTableView->setEnabled(on);
    ui->templateTableView->editor()->setCopyToEnabled(on);
    ui->templateTableView->setEditable(on);
    updateHolidayButton(on);
}

void RecPlanEdit::updateHolidayButton(bool on)
{
    // Enabled only when Clear is enabled, on is true and the plan has fewer holidays than
    // PlanMath::kMaxHolidays.
    ui->oAddHolidayBtn->setEnabled(ui->oClearBtn->isEnabled() && on
                                   && editTemplate.plan.holidayPlans.size()
                                          < size_t(PlanMath::kMaxHolidays));
}

void RecPlanEdit::clearPlan()
{
    ui->templateTableView->setEditable(false);
    setEditorEnabled(false);
    editTemplate.plan = CPlanBean();
    savedTemplate.plan = CPlanBean();
    refreshRows();
}

void RecPlanEdit::setHolidaySupported(bool on)
{
    holidayEnabled = on;
    if (on) {
        ui->oAddHolidayBtn->show();
    } else {
        // Only the edited copy loses its holidays here, and the displayed rows stay as they are
        // until the next refreshRows.
        editTemplate.plan.holidayPlans.clear();
        ui->oAddHolidayBtn->hide();
    }
}

// Mode 1 shows Rename instead of the edit-templates link, mode 2 shows the start checkbox and
// switches the table to patrol layout, and any mode other than 0 hides Add Holiday and shows Save.
void RecPlanEdit::setMode(int mode)
{
    editorMode = mode;
    ui->btnSelTemp->setVisible(true);
    ui->oRenameBtn->setVisible(mode == 1);
    ui->oEditTemp->setVisible(mode != 1);
    ui->oClearBtn->setVisible(true);
    if (mode != 0)
        ui->oAddHolidayBtn->setVisible(false);
    ui->checkStartPlan->setVisible(mode == 2);
    ui->oSaveBtn->setVisible(mode != 0);
    ui->templateTableView->patrolMode = mode == 2;
    if (mode == 1) {
        // The dialog opens on "All Day".
        if (QAction* first = templateActions[1])
            OnActionTriggered(first);
    }
}

void RecPlanEdit::resetRows()
{
    // Collapses every row back to 22 pixels and hides the inline editor, undoing the expanded
    // current row.
    for (int row = 0; row < m_model->rowCount(); ++row)
        ui->templateTableView->setRowHeight(row, 22);
    ui->templateTableView->editor()->hide();
    ui->templateTableView->delegate()->setCurrentRow(-1);
}

void RecPlanEdit::setResourceList(const QStringList& list)
{
    ui->templateTableView->editor()->setResourceList(list);
}

void RecPlanEdit::setPlanStarted(bool on)
{
    ui->checkStartPlan->setChecked(on);
}

bool RecPlanEdit::isPlanStarted() const
{
    return ui->checkStartPlan->isChecked();
}

bool RecPlanEdit::checkResources()
{
    // Patrol resources are checked only in mode 2; every other mode passes.
    if (editorMode != 2)
        return true;
    bool ok = true;
    ui->templateTableView->checkCombox(ok);
    return ok;
}

void RecPlanEdit::buildTemplateMenu()
{
    // Old actions are removed and deleted first, so repeated rebuilds leave no stale entries in
    // the group or the slot array.
    for (QAction*& action : templateActions) {
        if (!action)
            continue;
        m_actions->removeAction(action);
        delete action;
        action = nullptr;
    }
    std::list<long long> ids;
    // A service failure stops the rebuild, and the button keeps its previous menu.
    if (const int rc = Svc()->TempQueryElement(ids)) {
        ShowPlanFailure(rc);
        return;
    }
    auto* menu = new QMenu(this);
    for (long long id : ids) {
        CPlanTemplateBean t;
        if (const int rc = Svc()->TempGetElement(id, t)) {
            ShowPlanFailure(rc);
            return;
        }
        const QString label = PlanMath::templateLabel(id, t.templateName, tr("All Day"),
                                                      tr("Work Day"), tr("Template %1"));
        // The cast turns negative ids into huge unsigned values, so this single comparison rejects
        // ids below 0 as well as ids of 20 or more.
        if (static_cast<unsigned long long>(t.templateId) >= kTemplateSlots) {
            OMNILO_LOG(3, QStringLiteral("Invalid template id: %1").arg(t.templateId));
            continue;
        }
        auto* action = new QAction(label, m_actions);
        templateActions[t.templateId] = action;
        menu->addAction(action);
    }
    // The new menu is installed before the old one is deleted, so the button never holds a deleted
    // menu.
    QMenu* old = ui->btnSelTemp->menu();
    ui->btnSelTemp->setMenu(menu);
    delete old;
}

int RecPlanEdit::actionIndex(QAction* action) const
{
    for (int i = 0; i < kTemplateSlots; ++i) {
        if (templateActions[i] && templateActions[i] == action)
            return i;
    }
    return -1;
}

void RecPlanEdit::OnActionTriggered(QAction* action)
{
    const int index = actionIndex(action);
    if (index < 0)
        return;
    // In template mode, unsaved edits are offered for saving before the switch. Receivers of
    // click_ok set ok, and savedTemplate catches up only when the save succeeded.
    if (editorMode == 1 && editTemplate != savedTemplate
        && MyMessagBox::ShowMessage(
               1, tr("The recording schedule has been changed. Save the settings?")) == 1) {
        bool ok = false;
        emit click_ok(ok);
        if (ok)
            savedTemplate = editTemplate;
    }
    // Whether or not the user saved, the chosen template then replaces both copies.
    currentTemplate = index;
    if (editorMode == 1)
        ui->btnSelTemp->setText(action->text());
    loadTemplate(index);
}

void RecPlanEdit::setTemplateControlsEnabled(bool on)
{
    ui->oSaveBtn->setEnabled(on);
    ui->oClearBtn->setEnabled(on);
    ui->oRenameBtn->setEnabled(on);
    ui->templateTableView->setEnabled(on);
    ui->templateTableView->editor()->setCopyToEnabled(on);
    ui->templateTableView->setEditable(on);
}

void RecPlanEdit::loadTemplate(int id)
{
    CPlanTemplateBean t;
    // If the service call fails, both copies and the table stay as they were.
    if (const int rc = Svc()->TempGetElement(id, t)) {
        ShowPlanFailure(rc);
        return;
    }
    savedTemplate = t;
    editTemplate = t;
    if (!holidayEnabled) {
        savedTemplate.plan.holidayPlans.clear();
        editTemplate.plan.holidayPlans.clear();
    }
    refreshRows();
    setTemplateControlsEnabled(true);
    ui->oAddHolidayBtn->setEnabled(editTemplate.plan.holidayPlans.size()
                                   < size_t(PlanMath::kMaxHolidays));
    // In template mode, templates 1 and 2 stay read-only: the controls enabled just above are
    // disabled again.
    if (editorMode == 1 && (t.templateId == 1 || t.templateId == 2)) {
        setTemplateControlsEnabled(false);
        ui->oAddHolidayBtn->setEnabled(false);
    }
    m_model->Refresh();
}

void RecPlanEdit::addDayRows()
{
    for (int row = 0; row < PlanMath::kDayRows; ++row)
        holidayRows.append(new PlanRow{RecPlanTableViewEx::rowName(row), QString()});
}

void RecPlanEdit::refreshRows()
{
    if (!m_model)
        return;
    clearRows();
    addDayRows();
    // Holiday numbers are rewritten as 1..n in list order on every rebuild. For example, after the
    // second of three holidays is deleted, the third becomes number 2.
    int no = 1;
    for (CExPlanBean& h : editTemplate.plan.holidayPlans) {
        h.holidayNo = no++;
        holidayRows.append(new PlanRow{QString::fromUtf8(h.holidayDate.c_str()), QString()});
    }
    // The model is refreshed before row heights are set, so the view already has the new row
    // count.
    m_model->Refresh();
    for (int row = 0; row < holidayRows.size(); ++row)
        ui->templateTableView->setRowHeight(row, 22);
    ui->templateTableView->editor()->hide();
    ui->templateTableView->delegate()->setCurrentRow(-1);
    updateCopyToList();
    ui->oAddHolidayBtn->setEnabled(ui->oClearBtn->isEnabled()
                                   && editTemplate.plan.holidayPlans.size()
                                          < size_t(PlanMath::kMaxHolidays));
}

void RecPlanEdit::updateCopyToList()
{
    // The copy-to list is All followed by every row name in display order.
    QStringList names{tr("All")};
    for (const PlanRow* row : qAsConst(holidayRows))
        names << row->name;
    ui->templateTableView->editor()->setCopyToList(names);
}

void RecPlanEdit::on_oAddHolidayBtn_clicked()
{
    AddHolidayDlg dlg(this);
    if (dlg.exec() != 1)
        return;
    // insertHoliday refuses a date already in the list; the list is then unchanged and no rows are
    // rebuilt.
    if (!PlanMath::insertHoliday(editTemplate.plan.holidayPlans,
                                 dlg.currentDateText.toStdString())) {
        PopInfo::Show(1, tr("The date already exists."));
        return;
    }
    refreshRows();
}

void RecPlanEdit::on_oRenameBtn_clicked()
{
    RecPlanTemplateRename dlg(this);
    dlg.setName(ui->btnSelTemp->text());
    if (dlg.exec() != 1)
        return;
    ui->btnSelTemp->setText(dlg.name());
    if (QAction* action = templateAction(currentTemplate))
        action->setText(dlg.name());
    // Only the edited copy is renamed, so the new name counts as an unsaved edit until Save.
    editTemplate.templateName = dlg.name().toStdString();
}

void RecPlanEdit::on_oClearBtn_clicked()
{
    editTemplate.plan = CPlanBean();
    refreshRows();
}

void RecPlanEdit::on_oEditTemp_clicked()
{
    {
        // The dialog is scoped so it is closed and destroyed before the menu is rebuilt from the
        // service.
        TemplateDlg dlg(this);
        dlg.exec();
    }
    buildTemplateMenu();
}

void RecPlanEdit::on_oSaveBtn_clicked()
{
    bool ok = false;
    emit click_ok(ok);
    // In patrol mode a successful save leaves savedTemplate unchanged.
    if (ok && editorMode != 2)
        savedTemplate = editTemplate;
}

void RecPlanEdit::OnDelRow()
{
    // The highlighted row is cleared before the rows are rebuilt without the deleted holiday.
    ui->templateTableView->delegate()->setCurrentRow(-1);
    refreshRows();
}
