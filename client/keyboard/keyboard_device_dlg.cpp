/*
 * The camera picker. InitTree takes the cameras the library already numbers and the device groups
 * from the cache, and lets KeyboardPicks choose which groups and cameras to offer, leaving the
 * numbered ones out. Each offered group becomes a folder node with its cameras beneath it. OK
 * passes the checked camera nodes through KeyboardDialogs::HandOver to the library's
 * NetKBSetCamera, and the dialog accepts only when the library takes them. When the caller hands
 * over no cache, the dialog owns one of its own.
 */
#include "keyboard/keyboard_device_dlg.h"
#include "ui_keyboard_device_dlg.h"

#include "base/svc.h"
#include "keyboard/keyboard_dialogs.h"
#include "keyboard/keyboard_group_cache.h"
#include "keyboard/keyboard_picks.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include <QSet>

Keyboard_Device_Dlg::Keyboard_Device_Dlg(QWidget* parent, KeyboardGroupCache* groups)
    : DialogEx(parent)
    , ui(new Ui::Keyboard_Device_Dlg)
    , m_ownGroups(groups ? nullptr : new KeyboardGroupCache)
    , m_groups(groups ? groups : m_ownGroups.get())
{
    ui->setupUi(this);
    KeyboardDialogs::Dress(this, tr("Add Item"), ui->btnOK, ui->btnCancel);
    m_model = KeyboardDialogs::NewPickerModel(ui->cameraTree);
    InitTree();
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &Keyboard_Device_Dlg::on_Filter);
    ui->cameraTree->expandAll();
}

Keyboard_Device_Dlg::~Keyboard_Device_Dlg()
{
    delete m_model;
    delete ui;
}

void Keyboard_Device_Dlg::InitTree()
{
    std::list<CNetKBCameraInfo> numbered;
    // The return code is not checked; every camera the list holds is treated as already numbered.
    Svc()->NetKBGetCamera(numbered);
    QSet<qint64> numberedIds;
    for (const CNetKBCameraInfo& camera : numbered)
        numberedIds.insert(camera.cameraId);

    m_model->BeginUpdate(false);
    KeyboardGroupCache::Groups groups;
    // When the group read fails the tree stays empty, but the update still ends and the model
    // refreshes.
    if (m_groups->Read(groups) == 0) {
        const auto lookup = [](long long deviceId, CDeviceBean& device) {
            return Svc()->DevGetElement(deviceId, device);
        };
        for (const KeyboardPicks::OfferedGroup& group :
             KeyboardPicks::OfferedCameras(*groups, numberedIds, lookup)) {
            TreeItem groupNode(nullptr);
            CTreeItemBean bean;
            bean.id = int(group.id);
            // The group with id 1 is shown under the translated default name instead of its stored
            // name.
            bean.name = group.id == 1 ? tr("Default Group") : QString::fromUtf8(group.name.c_str());
            bean.nodeType = TREE_NODE_ORG;
            groupNode.SetBean(bean);
            groupNode.icon = QStringLiteral(":/pic/widget/folder_expand.png");
            TreeItem* added = m_model->AddItem(&groupNode, nullptr);
            for (const CGroupCamera& camera : group.cameras) {
                TreeItem cameraNode(nullptr);
                CTreeItemBean cameraBean;
                cameraBean.id = qlonglong(camera.id);
                cameraBean.name = QString::fromUtf8(camera.name.c_str());
                cameraBean.nodeType = TREE_NODE_VIDEO;
                cameraNode.SetBean(cameraBean);
                cameraNode.icon = QStringLiteral(":/pic/tree_node/dev_ipc.png");
                m_model->AddItem(&cameraNode, added);
            }
        }
    }
    m_model->EndUpdate(false, false);
    m_model->Refresh();
}

void Keyboard_Device_Dlg::on_btnOK_clicked()
{
    if (KeyboardDialogs::HandOver(m_model, TREE_NODE_VIDEO, true, tr("Select a camera."),
                                  [](std::list<long long>& ids) {
                                      return Svc()->NetKBSetCamera(ids);
                                  }))
        accept();
}

void Keyboard_Device_Dlg::on_btnCancel_clicked()
{
    reject();
}

void Keyboard_Device_Dlg::on_Filter(const QString& text)
{
    m_keyword = text;
    m_model->Filter(text);
}
