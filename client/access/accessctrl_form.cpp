/*
 * Hosts the access control page's three tabs. The forms are created once, parented to the tab
 * widget and hidden. Each time the page opens, the tab set is rebuilt through PermissionTabs from
 * the three right numbers, with reset callbacks for the records and personnel forms; the door tab
 * has none.
 */
#include "access/accessctrl_form.h"

#include "ui_accessctrl_form.h"

#include "access/accessctrl_chnform.h"
#include "access/accessctrl_peopleform.h"
#include "access/accessctrl_rcdform.h"
#include "common/permission_tabs.h"

namespace {
const int kAccessRecordRight = 16;
const int kAccessDoorRight = 17;
const int kAccessPersonRight = 18;
} // namespace

AccessCtrlForm::AccessCtrlForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AccessCtrlForm)
{
    ui->setupUi(this);
    m_rcdForm = new AccessCtrlRcdForm(ui->tabWidget);
    m_chnForm = new AccessCtrlChnForm(ui->tabWidget);
    m_personForm = new AccessCtrlPersonForm(ui->tabWidget);
    for (QWidget* form : {static_cast<QWidget*>(m_rcdForm),
                          static_cast<QWidget*>(m_chnForm),
                          static_cast<QWidget*>(m_personForm)})
        form->hide();
}

AccessCtrlForm::~AccessCtrlForm()
{
    // The tab forms are deleted explicitly before ui, whose tab widget is their parent.
    delete m_rcdForm;
    delete m_chnForm;
    delete m_personForm;
    delete ui;
}

void AccessCtrlForm::initPage()
{
    const QString doors = tr("Manual Control");
    const QString records = tr("Entry/Exit Records");
    const QString persons = tr("Personnel Management");
    // The lambdas capture these local pointer copies by value rather than capturing this.
    AccessCtrlRcdForm* recordForm = m_rcdForm;
    AccessCtrlPersonForm* personForm = m_personForm;
    PermissionTabs::Rebuild(
        ui->tabWidget,
        {{kAccessDoorRight, m_chnForm, doors, nullptr},
         {kAccessRecordRight, recordForm, records, [recordForm] { recordForm->resetForm(); }},
         {kAccessPersonRight, personForm, persons, [personForm] { personForm->ResetData(); }}});
}

void AccessCtrlForm::onPageOpened()
{
    // The tab set is rebuilt on every opening, so tabs follow the rights current at that moment.
    initPage();
}
