/*
 * Builds a two-level picker tree of decoding devices and their video walls that have no keyboard
 * number yet, then hands the checked walls to the library. The tree is filled between BeginUpdate
 * and EndUpdate from stack node templates passed to AddItem. OK leaves the selection, its prompt
 * and the library call to KeyboardDialogs::HandOver.
 */
#include "keyboard/keyboard_xwwall_dlg.h"
#include "ui_keyboard_xwwall_dlg.h"

#include "base/svc.h"
#include "keyboard/keyboard_dialogs.h"
#include "keyboard/keyboard_picks.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include <QSet>

Keyboard_XWWall_Dlg::Keyboard_XWWall_Dlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::Keyboard_XWWall_Dlg)
{
    ui->setupUi(this);
    m_model = KeyboardDialogs::NewPickerModel(ui->XWWallTree);
    InitWallTree();
    KeyboardDialogs::Dress(this, tr("Add Item"), ui->btnOK, ui->btnCancel);
}

Keyboard_XWWall_Dlg::~Keyboard_XWWall_Dlg()
{
    delete m_model;
    delete ui;
}

void Keyboard_XWWall_Dlg::InitWallTree()
{
    m_model->BeginUpdate(false);
    std::list<long long> devices;
    // If the device list cannot be read, the tree stays empty but is still closed, refreshed and
    // expanded below.
    if (Svc()->DevGetDeviceList(DEV_KIND_DECODE, devices) == 0) {
        std::list<CNetKBXWWallInfo> numbered;
        // The result code is ignored: a failed read leaves numberedIds empty, so every wall is
        // offered.
        Svc()->NetKBGetXWWall(numbered);
        QSet<qint64> numberedIds;
        for (const CNetKBXWWallInfo& wall : numbered)
            numberedIds.insert(wall.wallId);
        for (long long deviceId : devices) {
            CDeviceBean device;
            // A device whose record cannot be read gets no node at all.
            if (Svc()->DevGetElement(deviceId, device) != 0)
                continue;
            const bool online = KeyboardPicks::IsOnline(device.status);
            TreeItem deviceNode(nullptr);
            CTreeItemBean bean;
            bean.id = int(deviceId);
            bean.name = QString::fromUtf8(device.name.c_str());
            bean.status = device.status;
            deviceNode.SetBean(bean);
            deviceNode.icon = online ? QStringLiteral(":/pic/tree_node/dev_ADU.png")
                                     : QStringLiteral(":/pic/tree_node/dev_ADU_offline.png");
            TreeItem* added = m_model->AddItem(&deviceNode, nullptr);
            // Offline devices are still shown, with the offline icon, but their walls are not
            // queried.
            if (!online)
                continue;
            std::list<CVideoWallInfo> walls;
            // A failed wall query leaves the list empty, so the device appears without walls.
            Svc()->VideoWallGetListOfDev(deviceId, walls);
            for (const CVideoWallInfo& wall : walls) {
                if (numberedIds.contains(wall.wallId))
                    continue;
                TreeItem wallNode(nullptr);
                CTreeItemBean wallBean;
                wallBean.id = qlonglong(wall.wallId);
                wallBean.name = QString::fromUtf8(wall.name.c_str());
                // This node type is the one passed to HandOver on OK.
                wallBean.nodeType = TREE_NODE_DECODE;
                wallNode.SetBean(wallBean);
                wallNode.icon = QStringLiteral(":/pic/tree/wall.png");
                m_model->AddItem(&wallNode, added);
            }
        }
    }
    m_model->EndUpdate(false, false);
    m_model->Refresh();
    ui->XWWallTree->expandAll();
}

void Keyboard_XWWall_Dlg::on_btnOK_clicked()
{
    // The dialog closes only when HandOver reports success; otherwise it stays open.
    if (KeyboardDialogs::HandOver(m_model, TREE_NODE_DECODE, false,
                                  tr("Please select a DX video wall."),
                                  [](std::list<long long>& ids) {
                                      return Svc()->NetKBSetXWWall(ids);
                                  }))
        accept();
}

void Keyboard_XWWall_Dlg::on_btnCancel_clicked()
{
    reject();
}
