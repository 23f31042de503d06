#include "live/view_config_form.h"
#include "ui_view_config_form.h"

#include "common/my_messag_box.h"
#include "common/no_focus_delegate.h"
#include "common/pop_info.h"
#include "common/search_edit.h"
#include "common/txt_err_code.h"
#include "live/view_config_dlg.h"
#include "live/view_config_model.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

const int kViewFormCheckWidth = 20;
const int kViewFormNameWidth = 150;
const int kCustomViewKind = 1;

} // namespace

ViewConfigForm::ViewConfigForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::ViewConfigForm)
    , m_model(nullptr)
{
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    const struct
    {
        CustomIconBtn* button;
        const char* picture;
    } icons[] = {{ui->btnAdd, "add"}, {ui->btnEdit, "edit"}, {ui->btnDel, "del"}};
    for (const auto& icon : icons) {
        const QString base = QStringLiteral(":/pic/button/") + QLatin1String(icon.picture);
        icon.button->SetIcons(
            base + QStringLiteral("_normal.png"), base + QStringLiteral("_active.png"), QString());
    }

    m_model = new ViewConfigModel(ui->oTableView, &m_views, nullptr);
    ui->oTableView->setModel(m_model);
    ui->oTableView->setItemDelegate(new NoFocusDelegate(this));
    ui->oTableView->setColumnWidth(0, kViewFormCheckWidth);
    ui->oTableView->setColumnWidth(1, kViewFormNameWidth);
    ui->oTableView->horizontalHeader()->setStretchLastSection(true);

    connect(ui->oTableView, &QTableView::entered, this, &ViewConfigForm::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(),
            &QHeaderView::sectionPressed,
            this,
            &ViewConfigForm::onTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &ViewConfigForm::onFilter);
    connect(this,
            &ViewConfigForm::report_event,
            this,
            &ViewConfigForm::OnReportEvent,
            Qt::QueuedConnection);
    RefreshList();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_VIEW);
}

ViewConfigForm::~ViewConfigForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_VIEW);
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete ui;
    delete m_model;
}

void ViewConfigForm::Update(CEventBean* event)
{
    if (!event || event->eventType != EVT_VIEW_CHANGED)
        return;
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void ViewConfigForm::OnReportEvent(CEventBean* event)
{
    if (!m_pending.Take(event))
        return;
    delete event;
    RefreshList();
}

void ViewConfigForm::RefreshList()
{
    const int scroll = ui->oTableView->verticalScrollBar()->value();
    std::list<CViewBean> views;
    const int rc = CServiceManager::GetInstance()->ViewQueryElement(views, 1);
    QList<CViewBean> custom;
    for (const CViewBean& view : views) {
        if (rc == 0 && view.kind == kCustomViewKind)
            custom.append(view);
    }
    m_model->Reload(custom);
    if (rc != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    // The scroll range follows the new rows only after the view's layout.
    ui->oTableView->doItemsLayout();
    ui->oTableView->verticalScrollBar()->setValue(scroll);
}

void ViewConfigForm::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->CheckAll();
}

void ViewConfigForm::mouseEnterEncView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

void ViewConfigForm::onFilter(QString text)
{
    m_model->Filter(text);
}

void ViewConfigForm::on_btnAdd_clicked()
{
    ViewConfigDlg dlg(nullptr, this);
    dlg.exec();
}

void ViewConfigForm::on_btnEdit_clicked()
{
    const QList<int> ticked = m_model->CheckedIds();
    if (ticked.size() != 1) {
        PopInfo::Show(0, tr("Please select one item."));
        return;
    }
    for (CViewBean& view : m_views) {
        if (int(view.id) == ticked.first()) {
            ViewConfigDlg dlg(&view, this);
            dlg.exec();
            return;
        }
    }
}

void ViewConfigForm::on_btnDel_clicked()
{
    std::list<CBatchTaskResult> items;
    for (int id : m_model->CheckedIds())
        items.push_back({id, 0});
    if (items.empty()) {
        PopInfo::Show(0, tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMessage(
            1, tr("Deleting the item(s) may affect existing services. Continue?")) != 1)
        return;
    const int rc = CServiceManager::GetInstance()->ViewDelElements(items);
    if (rc != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    else
        PopInfo::GetInstance()->ShowBatchResult(items, false);
    m_model->ClearChecked();
    m_model->Refresh();
}
