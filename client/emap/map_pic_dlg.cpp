/*
 * A dialog over a multi-select picture list. Deleting sends the selected ids to the service in one
 * batch, shows each item's result, and removes from the list only the pictures whose deletion
 * succeeded. Closing goes through reject.
 */
#include "map_pic_dlg.h"
#include "ui_map_pic_dlg.h"

#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "emap/map_picmanage.h"
#include "service_manager.h"

MapPicDlg::MapPicDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapPicDlg)
{
    ui->setupUi(this);
    ui->oPicList->setMultiSelect();
    // -1 matches the add tile's id, so the tile becomes the current item.
    ui->oPicList->loadPicList(-1);
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                         QStringLiteral(":/pic/button/del_active.png"), QString());
    // After the form connected on_okBtn_clicked by the old name.
    ui->okBtn->setObjectName(QStringLiteral("btnCancel"));
}

MapPicDlg::~MapPicDlg()
{
    delete ui;
}

MapPicManage* MapPicDlg::picList() const
{
    return ui->oPicList;
}

void MapPicDlg::on_btnDel_clicked()
{
    QList<long long> ids;
    ui->oPicList->selectedPicIds(ids);
    if (ids.isEmpty()) {
        PopInfo::Show(0, tr("Please select at least one picture."));
        return;
    }
    // Continues only when the box returns 1.
    if (MyMessagBox::ShowMessage(1, tr("Deleting the picture will remove all related maps. Continue?")) != 1)
        return;
    std::list<CBatchTaskResult> items;
    for (long long id : ids)
        items.push_back({id, 0});
    // A nonzero code means the whole call failed; otherwise each item carries its own result.
    if (const int rc = CServiceManager::GetInstance()->PicDelElements(items)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(items, false);
    for (const CBatchTaskResult& item : items) {
        // Pictures whose deletion failed stay in the list.
        if (item.m_nResult == 0)
            ui->oPicList->removePicItem(item.m_llId);
    }
}

void MapPicDlg::on_okBtn_clicked()
{
    reject();
}
