/*
 * Lists the custom views in a checkable, searchable table set up by IdTablePage, opens
 * ViewConfigDlg to add or edit one, and deletes the ticked views through the service library. The
 * model is given m_views, so each reload writes straight into the list that the edit button
 * searches.
 */
#include "live/view_config_form.h"
#include "ui_view_config_form.h"

#include "common/narrow_columns.h"
#include "common/no_focus_delegate.h"
#include "live/view_config_dlg.h"
#include "live/view_config_model.h"

#include "service_manager.h"

namespace {

const int kViewFormCheckWidth = 20;
const int kViewFormNameWidth = 150;
const int kCustomViewKind = 1;

} // namespace

ViewConfigForm::ViewConfigForm(QWidget* parent)
    : IdTablePage(parent, EVT_GROUP_VIEW, EVT_VIEW_CHANGED)
    , ui(new Ui::ViewConfigForm)
    , m_model(nullptr)
{
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    SetButtonIcons({{ui->btnAdd, "add"}, {ui->btnEdit, "edit"}, {ui->btnDel, "del"}});

    // The model has no Qt parent and is deleted in the destructor; it reads m_views and swaps its
    // rows in place.
    m_model = new ViewConfigModel(ui->oTableView, &m_views, nullptr);
    ui->oTableView->setItemDelegate(new NoFocusDelegate(this));
    SetupTable(ui->oTableView, m_model, ui->oSearchEdit);
    SetColumnWidth(ui->oTableView, 0, kViewFormCheckWidth);
    SetColumnWidth(ui->oTableView, 1, kViewFormNameWidth);
}

ViewConfigForm::~ViewConfigForm()
{
    delete ui;
    delete m_model;
}

void ViewConfigForm::RefreshList()
{
    std::list<CViewBean> views;
    const int rc = CServiceManager::GetInstance()->ViewQueryElement(views, 1);
    QList<CViewBean> custom;
    for (const CViewBean& view : views) {
        // A failed query keeps nothing and views of any other kind are dropped; the return code
        // still goes to ReloadKeepingScroll.
        if (rc == 0 && view.kind == kCustomViewKind)
            custom.append(view);
    }
    ReloadKeepingScroll(rc, [&] { m_model->Reload(custom); });
}

void ViewConfigForm::on_btnAdd_clicked()
{
    ViewConfigDlg dlg(nullptr, this);
    dlg.exec();
}

void ViewConfigForm::on_btnEdit_clicked()
{
    int id = 0;
    if (!SingleChecked(id))
        return;
    for (CViewBean& view : m_views) {
        // The dialog works on a copy of the matched view, so the table changes only when a reload
        // brings in the stored result.
        if (int(view.id) == id) {
            ViewConfigDlg dlg(&view, this);
            dlg.exec();
            return;
        }
    }
}

void ViewConfigForm::on_btnDel_clicked()
{
    DeleteChecked([](std::list<CBatchTaskResult>& items) {
        return CServiceManager::GetInstance()->ViewDelElements(items);
    });
}
