#include "live/patrol_form.h"
#include "ui_patrol_form.h"

#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/search_edit.h"
#include "common/txt_err_code.h"
#include "live/patrol_dlg.h"
#include "live/patrol_model.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

const int kFormCheckWidth = 20;
const int kFormNameWidth = 150;
const int kRemarksWidth = 200;


} // namespace

PatrolForm::PatrolForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::PatrolForm)
    , m_model(nullptr)
{
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    const struct
    {
        CustomIconBtn* button;
        const char* picture;
    } icons[] = {{ui->btnAdd, "add"},
                 {ui->btnEdit, "edit"},
                 {ui->btnDel, "del"},
                 {ui->btnEnable, "enable"},
                 {ui->btnDisable, "disable"}};
    for (const auto& icon : icons) {
        const QString base = QStringLiteral(":/pic/button/") + QLatin1String(icon.picture);
        icon.button->SetIcons(
            base + QStringLiteral("_normal.png"), base + QStringLiteral("_active.png"), QString());
    }

    m_model = new PatrolModel(ui->oTableView, &m_patrols, nullptr);
    ui->oTableView->setModel(m_model);
    ui->oTableView->setColumnWidth(0, kFormCheckWidth);
    ui->oTableView->setColumnWidth(1, kFormNameWidth);
    ui->oTableView->setColumnWidth(2, kRemarksWidth);
    ui->oTableView->horizontalHeader()->setStretchLastSection(true);

    connect(ui->oTableView, &QTableView::entered, this, &PatrolForm::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(),
            &QHeaderView::sectionPressed,
            this,
            &PatrolForm::onTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &PatrolForm::onFilter);
    connect(
        this, &PatrolForm::report_event, this, &PatrolForm::OnReportEvent, Qt::QueuedConnection);
    Refresh();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_SEQUENCE);
}

PatrolForm::~PatrolForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_SEQUENCE);
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete ui;
    delete m_model;
}

void PatrolForm::Update(CEventBean* event)
{
    if (!event || event->eventType != EVT_SEQUENCE_CHANGED)
        return;
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void PatrolForm::OnReportEvent(CEventBean* event)
{
    if (!m_pending.Take(event))
        return;
    delete event;
    Refresh();
}

void PatrolForm::Refresh()
{
    const int scroll = ui->oTableView->verticalScrollBar()->value();
    std::list<CPatrolBean> patrols;
    const int rc = CServiceManager::GetInstance()->PatrolQueryElement(patrols, 1);
    m_model->Reload(rc == 0 ? QList<CPatrolBean>(patrols.begin(), patrols.end())
                            : QList<CPatrolBean>());
    if (rc != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    // The scroll range follows the new rows only after the view's layout.
    ui->oTableView->doItemsLayout();
    ui->oTableView->verticalScrollBar()->setValue(scroll);
}

// ---- table ----

void PatrolForm::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->CheckAll();
}

void PatrolForm::mouseEnterEncView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

void PatrolForm::onFilter(QString text)
{
    m_model->Filter(text);
}

// ---- buttons ----

void PatrolForm::on_btnAdd_clicked()
{
    PatrolDlg dlg(nullptr, this);
    dlg.exec();
}

void PatrolForm::on_btnEdit_clicked()
{
    const QList<int>& checked = m_model->CheckedIds();
    if (checked.size() != 1) {
        PopInfo::Show(0, tr("Please select one item."));
        return;
    }
    for (CPatrolBean& patrol : m_patrols) {
        if (int(patrol.id) == checked.front()) {
            PatrolDlg dlg(&patrol, this);
            dlg.exec();
            return;
        }
    }
}

bool PatrolForm::CheckedItems(std::list<CBatchTaskResult>& items)
{
    items.clear();
    for (int id : m_model->CheckedIds())
        items.push_back({id, 0});
    if (items.empty())
        PopInfo::Show(0, tr("Please select at least one item."));
    return !items.empty();
}

void PatrolForm::ShowBatchOutcome(int rc, std::list<CBatchTaskResult>& items)
{
    if (rc != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    else
        PopInfo::GetInstance()->ShowBatchResult(items, false);
}

void PatrolForm::on_btnDel_clicked()
{
    std::list<CBatchTaskResult> items;
    if (!CheckedItems(items))
        return;
    if (MyMessagBox::ShowMessage(
            1, tr("Deleting the item(s) may affect existing services. Continue?")) != 1)
        return;
    // Ticked ids as they were when the question was asked.
    const int rc = CServiceManager::GetInstance()->PatrolDelElements(items);
    ShowBatchOutcome(rc, items);
    m_model->ClearChecked();
    m_model->Refresh();
}

void PatrolForm::EnableChecked(int enable)
{
    std::list<CBatchTaskResult> items;
    if (!CheckedItems(items))
        return;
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
