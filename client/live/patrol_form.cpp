/*
 * Shows the sequences in a checkable, searchable table whose model reads m_patrols directly.
 * RefreshList queries the service and replaces the list through the model, keeping the scroll
 * position. The add, edit, delete and enable actions only call the editor or the service and leave
 * the table to the next refresh.
 */
#include "live/patrol_form.h"
#include "ui_patrol_form.h"

#include "live/patrol_dlg.h"
#include "live/patrol_model.h"
#include "common/narrow_columns.h"

#include "service_manager.h"

namespace {

const int kFormCheckWidth = 20;
const int kFormNameWidth = 150;
const int kRemarksWidth = 200;

} // namespace

PatrolForm::PatrolForm(QWidget* parent)
    : IdTablePage(parent, EVT_GROUP_SEQUENCE, EVT_SEQUENCE_CHANGED)
    , ui(new Ui::PatrolForm)
    , m_model(nullptr)
{
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    SetButtonIcons({{ui->btnAdd, "add"},
                    {ui->btnEdit, "edit"},
                    {ui->btnDel, "del"},
                    {ui->btnEnable, "enable"},
                    {ui->btnDisable, "disable"}});

    // The model has no parent and is deleted in the destructor. It keeps a pointer to m_patrols,
    // so the list must outlive it.
    m_model = new PatrolModel(ui->oTableView, &m_patrols, nullptr);
    SetupTable(ui->oTableView, m_model, ui->oSearchEdit);
    SetColumnWidth(ui->oTableView, 0, kFormCheckWidth);
    SetColumnWidth(ui->oTableView, 1, kFormNameWidth);
    SetColumnWidth(ui->oTableView, 2, kRemarksWidth);
}

PatrolForm::~PatrolForm()
{
    delete ui;
    delete m_model;
}

void PatrolForm::RefreshList()
{
    std::list<CPatrolBean> patrols;
    const int rc = CServiceManager::GetInstance()->PatrolQueryElement(patrols, 1);
    ReloadKeepingScroll(rc, [&] {
        // A failed query empties the table rather than keeping stale rows.
        m_model->Reload(rc == 0 ? QList<CPatrolBean>(patrols.begin(), patrols.end())
                                : QList<CPatrolBean>());
    });
}

void PatrolForm::on_btnAdd_clicked()
{
    PatrolDlg dlg(nullptr, this);
    dlg.exec();
}

void PatrolForm::on_btnEdit_clicked()
{
    int id = 0;
    if (!SingleChecked(id))
        return;
    for (CPatrolBean& patrol : m_patrols) {
        if (int(patrol.id) == id) {
            // The dialog copies this entry, so m_patrols stays as it was until the next reload.
            PatrolDlg dlg(&patrol, this);
            dlg.exec();
            return;
        }
    }
}

void PatrolForm::on_btnDel_clicked()
{
    DeleteChecked([](std::list<CBatchTaskResult>& items) {
        return CServiceManager::GetInstance()->PatrolDelElements(items);
    });
}

void PatrolForm::EnableChecked(int enable)
{
    std::list<CBatchTaskResult> items;
    if (!CheckedItems(items))
        return;
    // One call covers all ticked ids; the per-id results come back in items.
    const int rc = CServiceManager::GetInstance()->PatrolEnable(enable, items);
    ShowBatchOutcome(rc, items);
}

void PatrolForm::on_btnEnable_clicked()
{
    EnableChecked(1);
}

void PatrolForm::on_btnDisable_clicked()
{
    EnableChecked(0);
}
