/*
 * Fills the import dialog's two trees and carries out its edits. ReadEncoderTreeRows reads the
 * encoder tree on a pool thread. OnEncoderRowsRead then adds the IPC folder at once, and
 * BuildEncTreeSlice adds the remaining devices one time-bounded slice per event-loop turn. Every
 * action that needs the whole encoder tree first calls FinishEncTree. The group tree is read and
 * filled on the UI thread at start and after a rename or delete. An import runs in a
 * GroupImportTask that also rereads the group rows, which OnImportFinished hands to FillGroupTree.
 */
#include "devices/group_import.h"

#include "base/task_release.h"
#include "base/task_thread.h"
#include "base/wait_widget.h"
#include "ui_group_import.h"

#include "base/svc.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "devices/device_groups.h"
#include "common/group_info.h"
#include "tree/treemodel.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <QToolTip>
#include <QtConcurrent>

#include <map>
#include <optional>

namespace {

// Button ids put on every camera node of the group tree and matched in on_pushTreeItemButton and
// OnMouseOverTreeButton.
constexpr int kRenameMemberButton = 100;
constexpr int kDeleteMemberButton = 101;
// A slice of the encoder tree's build adds nodes for about this long; the view then lays out
// the grown tree in the same turn.
constexpr qint64 kEncSliceNs = 4000000;

// Both paths are built once and returned by reference, so thousands of nodes ask for them without
// constructing a new string each time.
const QString& cameraIcon(bool online)
{
    static const QString on = QStringLiteral(":/pic/tree_node/chn_video.png");
    static const QString off = QStringLiteral(":/pic/tree_node/chn_video_offline.png");
    return online ? on : off;
}

// Device types in this closed range get the cloud overlay in both trees.
bool isCloudDevice(int deviceType)
{
    return deviceType >= 36867 && deviceType <= 36871;
}

QStringList cloudOverlay(int deviceType)
{
    if (isCloudDevice(deviceType))
        return {QStringLiteral(":/pic/status/cloud_sign.png")};
    return {};
}

// These types are listed under the IPC folder and need a device code. Type 36868 also falls in the
// cloud range, so such a device carries the cloud overlay as well.
bool isIpCameraDevice(int deviceType)
{
    return deviceType == 2 || deviceType == 36868;
}

// A node for the import trees; the model computes its pinyin as it adds it.
void fillImportNode(TreeItem& node, const QVariant& id, const QString& name, int type,
                    const QString& icon, const QStringList& overlays)
{
    node.bean.id = id;
    node.bean.name = name;
    node.bean.nodeType = type;
    node.icon = icon;
    node.overlays = overlays;
}

} // namespace

GroupImport::GroupImport(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::GroupImport)
    , m_overlay(new WaitWidget(false))
{
    ui->setupUi(this);
    m_overlay->SetOwner(this);
    m_overlay->hide();
    ui->ImportLeftFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->ImportRightFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->ImportLeftTopFrame->setObjectName(QStringLiteral("PanelCtrl"));
    ui->ImportRightTopFrame->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnImportAll->setObjectName(QStringLiteral("btnStep1"));
    ui->btnImportSel->setObjectName(QStringLiteral("btnStep1"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(ui->oGroupTree, &TreeViewEx::click_left_button, this,
            &GroupImport::on_pushTreeItemButton);
    connect(ui->oGroupTree, &TreeViewEx::mouse_over_button, this,
            &GroupImport::OnMouseOverTreeButton);
    connect(ui->oEncFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterEnc);
    connect(ui->oGroupFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterGroup);

    m_pEncModel = new TreeModel(ui->oEncTree, true, false, false, false, 0, nullptr);
    ui->oEncTree->setModel(m_pEncModel);
    // The watcher's finished signal hands the pool thread's rows to OnEncoderRowsRead on the UI
    // thread.
    connect(&m_encRead, &QFutureWatcher<EncoderTreeRows>::finished, this,
            &GroupImport::OnEncoderRowsRead);
    m_pGroupModel = new TreeModel(ui->oGroupTree, false, false, false, false, 0, nullptr);
    ui->oGroupTree->setModel(m_pGroupModel);
    BuildGroupTree();
    // Read after the group tree, whose reads would otherwise wait for the library behind it.
    BuildEncTree();
}

GroupImport::~GroupImport()
{
    // The read touches nothing of the dialog, but the library must not be read past it.
    m_encRead.waitForFinished();
    // A running import deletes itself when it finishes.
    ReleaseTask(m_importTask);
    delete m_overlay;
    delete m_pEncModel;
    delete m_pGroupModel;
    delete ui;
}

TreeModel* GroupImport::encoderModel()
{
    // Callers get a complete model: any pending read or slice is waited for and added before this
    // returns.
    FinishEncTree();
    return m_pEncModel;
}

GroupImport::EncoderTreeRows GroupImport::ReadEncoderTreeRows()
{
    EncoderTreeRows rows;
    std::map<long long, std::list<CCameraInfo>> devices;
    // A failed read leaves read false with no rows, which OnEncoderRowsRead treats as an empty
    // tree.
    rows.read = Svc()->DevGetAllDevAndCameraMap(devices) == 0;
    if (!rows.read)
        return rows;
    for (const auto& entry : devices) {
        CDeviceBean device;
        // A device that cannot be read or is not online is left out together with all its cameras.
        if (Svc()->DevGetElement(entry.first, device) != 0 || !IsOnlineState(device.status))
            continue;
        EncoderTreeRows::Device row;
        row.ipCamera = isIpCameraDevice(device.deviceType);
        // An IP camera device needs its code, since that code becomes the node id the import
        // sends; a device without one is skipped.
        if (row.ipCamera && device.deviceCode.empty())
            continue;
        if (row.ipCamera)
            row.code = QString::fromUtf8(device.deviceCode.c_str());
        row.name = QString::fromUtf8(device.name.c_str());
        row.deviceType = device.deviceType;
        row.cameras.reserve(int(entry.second.size()));
        // A camera counts as online only at status 1.
        for (const CCameraInfo& camera : entry.second)
            row.cameras.append({QString::fromUtf8(camera.code.c_str()),
                                QString::fromUtf8(camera.name.c_str()), camera.status == 1});
        (row.ipCamera ? rows.ipCameras : rows.devices).append(std::move(row));
    }
    return rows;
}

void GroupImport::BuildEncTree()
{
    // 64,000 cameras take longer to read and to make nodes of than a turn of the UI thread
    // may: read off it, then added a slice a turn, each subtree whole.
    m_encReading = true;
    // m_encReading is set before the future starts, so FinishEncTree knows it has to wait for the
    // read.
    m_encRead.setFuture(QtConcurrent::run(&GroupImport::ReadEncoderTreeRows));
}

void GroupImport::OnEncoderRowsRead()
{
    if (!m_encReading)
        return; // taken already by a finished build
    m_encReading = false;
    // The rows go into a heap object that m_encRows keeps across slices.
    auto rows = std::make_unique<EncoderTreeRows>(m_encRead.result());
    if (!rows->read)
        return; // the tree stays empty
    // The folder first, with all it holds: no node shown changes as the tree grows.
    m_pEncModel->BeginAppend(nullptr, 1);
    TreeItem tmpl(nullptr);
    fillImportNode(tmpl, QString(), tr("IPC"), TREE_NODE_FOLDER,
                   QStringLiteral(":/pic/widget/folder_expand.png"), {});
    TreeItem* ipcFolder = m_pEncModel->AddItem(&tmpl, nullptr);
    for (const EncoderTreeRows::Device& device : qAsConst(rows->ipCameras))
        addEncoderDevice(device, ipcFolder);
    // The folder and all IP camera nodes are appended as one block. With no other devices the
    // build ends here and no slice is scheduled.
    m_pEncModel->EndAppend(true);
    if (rows->devices.isEmpty())
        return;
    m_encRows = std::move(rows);
    m_encNext = 0;
    // A zero-time single shot runs the first slice on a later event-loop turn, so the current turn
    // stays free for layout and painting.
    QTimer::singleShot(0, this, &GroupImport::BuildEncTreeSlice);
}

void GroupImport::BuildEncTreeSlice()
{
    if (!m_encRows)
        return; // finished meanwhile
    QElapsedTimer clock;
    clock.start();
    const QVector<EncoderTreeRows::Device>& devices = m_encRows->devices;
    int end = m_encNext;
    int nodes = 0;
    // Whole devices are taken until the count reaches the budget, so a slice may overrun by one
    // device's cameras. With a budget of 1000 and devices of 1 + 400 nodes each, three devices are
    // added, for 1203 nodes.
    while (end < devices.size() && nodes < m_encSliceNodes)
        nodes += 1 + devices.at(end++).cameras.size();
    addEncoderDevices(m_encNext, end);
    m_encNext = end;
    // Sized to the last slice's pace, in small steps: a fast slice (no new memory to fault
    // in) does not make the next one long.
    const qint64 ns = clock.nsecsElapsed();
    // With a budget of 1000, a slice of 1000 nodes in 2 ms aims at 2000 and is held to 1500. One
    // taking 8 ms aims at 500, which the lower bound of half the budget, never below 100, allows.
    // A zero reading leaves the budget unchanged.
    if (ns > 0)
        m_encSliceNodes = int(qBound<qint64>(qMax(100, m_encSliceNodes / 2), kEncSliceNs * nodes / ns,
                                             m_encSliceNodes * 3 / 2));
    // Each slice schedules the next until every device is in; the last one clears m_encRows, which
    // ends buildingEncoderTree.
    if (m_encNext < devices.size())
        QTimer::singleShot(0, this, &GroupImport::BuildEncTreeSlice);
    else
        m_encRows.reset();
}

void GroupImport::FinishEncTree()
{
    // A read still running is waited for and taken here. The watcher's later finished signal then
    // finds m_encReading false and returns.
    if (m_encReading) {
        m_encRead.waitForFinished();
        OnEncoderRowsRead();
    }
    if (!m_encRows)
        return;
    // Everything left is added in a single append, even if that makes one long turn, because the
    // caller needs the whole tree now.
    addEncoderDevices(m_encNext, m_encRows->devices.size());
    m_encRows.reset();
}

void GroupImport::addEncoderDevices(int from, int to)
{
    // An empty range starts no append.
    if (from >= to)
        return;
    m_pEncModel->BeginAppend(nullptr, to - from);
    for (int i = from; i < to; ++i)
        addEncoderDevice(m_encRows->devices.at(i), nullptr);
    m_pEncModel->EndAppend(true);
}

void GroupImport::addEncoderDevice(const EncoderTreeRows::Device& device, TreeItem* parent)
{
    // The device's overlay goes on its cameras, and for an IP camera device also on its own node;
    // other device nodes carry none.
    const QStringList overlays = cloudOverlay(device.deviceType);
    TreeItem tmpl(nullptr);
    // An IP camera device is itself a video node with its code as the id; other devices become
    // device nodes with an empty id.
    if (device.ipCamera)
        fillImportNode(tmpl, device.code, device.name, TREE_NODE_VIDEO, cameraIcon(true), overlays);
    else
        fillImportNode(tmpl, QString(), device.name, TREE_NODE_DEVICE,
                       QStringLiteral(":/pic/tree_node/encode_device.png"), {});
    TreeItem* node = m_pEncModel->AddItem(&tmpl, parent);
    for (const EncoderTreeRows::Camera& camera : device.cameras) {
        fillImportNode(tmpl, camera.code, camera.name, TREE_NODE_VIDEO, cameraIcon(camera.online),
                       overlays);
        m_pEncModel->AddItem(&tmpl, node);
    }
}

// The group tree's records as the library gives them: a large group is read off the UI
// thread, which then only builds the nodes.
struct GroupImport::GroupTreeRows
{
    // id is the full 64-bit member id; online and deviceType are taken from the camera's device at
    // read time.
    struct Camera
    {
        qulonglong id;
        QString name;
        bool online;
        int deviceType;
    };
    struct Group
    {
        CGroupBean group; // without its cameras
        QVector<Camera> cameras;
    };
    bool read = false;
    QVector<Group> groups;
};

GroupImport::GroupTreeRows GroupImport::ReadGroupTreeRows()
{
    GroupTreeRows rows;
    std::list<CGroupBean> groups;
    // A failed query leaves read false; FillGroupTree then adds no nodes and skips reselection.
    rows.read = Svc()->GroupQueryElement(groups, 1) == 0;
    if (!rows.read)
        return rows;
    // A group may hold 100,000 cameras of a few thousand devices: each device is read once.
    QHash<DEV_ID, std::optional<CDeviceBean>> devices;
    rows.groups.reserve(int(groups.size()));
    for (CGroupBean& group : groups) {
        GroupTreeRows::Group row;
        row.cameras.reserve(int(group.cameras.size()));
        for (const CGroupCamera& camera : group.cameras) {
            // The device id is the low 32 bits of the member id, the same split renameMember uses.
            const DEV_ID dev = static_cast<qint32>(camera.id & 0xffffffff);
            auto known = devices.find(dev);
            if (known == devices.end()) {
                CDeviceBean read;
                // A failed device read is cached as empty, so each device is tried only once and
                // all of its cameras are dropped.
                known = devices.insert(dev, Svc()->DevGetElement(dev, read) == 0
                                                ? std::optional<CDeviceBean>(read)
                                                : std::nullopt);
            }
            if (!known.value())
                continue;
            row.cameras.append({static_cast<qulonglong>(camera.id),
                                QString::fromUtf8(camera.name.c_str()),
                                IsOnlineState(known.value()->status),
                                known.value()->deviceType});
        }
        // The group's cameras are cleared before the move, because their rows are already carried
        // in row.cameras.
        group.cameras.clear();
        row.group = std::move(group);
        rows.groups.append(std::move(row));
    }
    return rows;
}

void GroupImport::BuildGroupTree()
{
    // Here the read runs on the UI thread, unlike the reread done by the import task.
    FillGroupTree(ReadGroupTreeRows());
}

void GroupImport::FillGroupTree(const GroupTreeRows& rows)
{
    // Selected again by id and kind: a member's id may equal a group's.
    const TreeItem* currentNode = m_pGroupModel->GetCurrentItem();
    const QVariant current = currentNode ? currentNode->bean.id : QVariant();
    const int currentType = currentNode ? currentNode->bean.nodeType : 0;
    // The current id and type are saved before the update, so the same node can be selected again
    // once the tree is rebuilt.
    m_pGroupModel->BeginUpdate(false);
    if (rows.read) {
        TreeItem tmpl(nullptr);
        // One template holding both buttons is refilled for each camera, so every camera node
        // shows rename and delete.
        tmpl.SetButtons({{kRenameMemberButton, QStringLiteral(":/pic/button/edit_normal.png")},
                         {kDeleteMemberButton, QStringLiteral(":/pic/button/del_normal.png")}});
        // Shared by the nodes rather than made for each.
        const QStringList noOverlay;
        const QStringList cloud = cloudOverlay(36867);
        for (const GroupTreeRows::Group& group : rows.groups) {
            TreeItem groupTmpl(nullptr);
            DeviceGroups::FillGroupNode(group.group, groupTmpl);
            TreeItem* groupNode = m_pGroupModel->AddItem(&groupTmpl, nullptr);
            for (const GroupTreeRows::Camera& camera : group.cameras) {
                fillImportNode(tmpl, QVariant::fromValue(camera.id), camera.name, TREE_NODE_VIDEO,
                               cameraIcon(camera.online),
                               isCloudDevice(camera.deviceType) ? cloud : noOverlay);
                m_pGroupModel->AddItem(&tmpl, groupNode);
            }
        }
    }
    m_pGroupModel->EndUpdate(false, false);
    m_pGroupModel->Refresh();
    // A node is selected again only when the read succeeded and some node was current before.
    if (rows.read && current.isValid())
        m_pGroupModel->SelectItem(current, currentType);
    ui->oGroupTree->viewport()->update();
}

void GroupImport::SelectGroup(int id)
{
    m_pGroupModel->SelectItem(id, TREE_NODE_ANY);
}

void GroupImport::on_btnImportAll_clicked()
{
    // Finishing the build first keeps devices still queued for slices from being left out of the
    // import.
    FinishEncTree();
    QList<TreeItem*> all;
    m_pEncModel->GetAllItems(nullptr, all);
    std::list<CCameraInfo> cameras;
    for (const TreeItem* node : qAsConst(all)) {
        // Only nodes with a non-empty id are sent. The folder and device nodes have an empty id,
        // while camera nodes and IP camera device nodes carry their code.
        const QString code = node->bean.id.toString();
        if (!code.isEmpty())
            cameras.push_back({code.toUtf8().toStdString(), node->bean.name.toUtf8().toStdString()});
    }
    ImportCameras(cameras);
}

namespace {

// A large import takes seconds in the store: it runs off the UI thread.
class GroupImportTask : public TaskThread
{
public:
    GroupImportTask(long long group, std::list<CCameraInfo> cameras)
        : m_group(group)
        , m_cameras(std::move(cameras))
    {
    }
    // The group tree is read here too: at 100,000 cameras reading it takes longer than a
    // turn of the UI thread may.
    int DoTask() override
    {
        // The rows are reread whether or not the import succeeded, so the tree shows what the
        // store holds either way.
        const int rc = Svc()->GroupImportCamera(m_group, m_cameras);
        rows = GroupImport::ReadGroupTreeRows();
        return rc;
    }

    // Public so that OnImportFinished can take the rows once the thread has ended.
    GroupImport::GroupTreeRows rows;

private:
    long long m_group;
    std::list<CCameraInfo> m_cameras;
};

} // namespace

void GroupImport::on_btnImportSel_clicked()
{
    FinishEncTree();
    QList<TreeItem*> checked;
    // Only checked video nodes count, which covers both cameras and IP camera devices.
    m_pEncModel->GetCheckedItems(checked, TREE_NODE_VIDEO);
    std::list<CCameraInfo> cameras;
    // Last checked first, as the marks are taken off.
    for (auto it = checked.crbegin(); it != checked.crend(); ++it) {
        const QString code = (*it)->bean.id.toString();
        if (!code.isEmpty())
            cameras.push_back(
                {code.toUtf8().toStdString(), (*it)->bean.name.toUtf8().toStdString()});
    }
    // The marks are cleared before the import starts, and the viewport repaints to show it.
    m_pEncModel->UncheckAll();
    ui->oEncTree->viewport()->update();
    ImportCameras(cameras);
}

void GroupImport::ImportCameras(std::list<CCameraInfo>& cameras)
{
    // An empty list shows no message and starts no task.
    if (cameras.empty())
        return;
    const TreeItem* node = m_pGroupModel->GetCurrentItem();
    if (!node) {
        PopInfo::Show(1, tr("Please select a group."));
        return;
    }
    // A camera node's parent is its group, so a selected camera imports into the group that holds
    // it.
    if (!m_pGroupModel->IsRoot(node->parent()))
        node = node->parent();
    bool ok = false;
    // A group id that is not a number falls back to 0.
    const long long group = node->bean.id.toLongLong(&ok);
    auto* task = new GroupImportTask(ok ? group : 0, std::move(cameras));
    // If AcceptTask refuses the new task, no overlay shows and nothing starts.
    if (!AcceptTask(m_importTask, task))
        return;
    m_importTask = task;
    m_overlay->CoverOwner();
    // QThread emits finished from the worker thread, so OnImportFinished runs queued on the UI
    // thread.
    connect(task, &QThread::finished, this, &GroupImport::OnImportFinished);
    task->start();
}

void GroupImport::OnImportFinished()
{
    // The overlay is hidden first, even when there is no task left to read.
    m_overlay->hide();
    if (!m_importTask)
        return;
    const int rc = m_importTask->result();
    // The rows are moved out before the task is disposed of, and the task is not touched after
    // that.
    const GroupTreeRows rows = std::move(static_cast<GroupImportTask*>(m_importTask)->rows);
    DisposeFinishedTask(m_importTask, this);
    FillGroupTree(rows);
    PopInfo::Show(1, rc == 0 ? tr("Imported successfully.") : tr("Import failed."));
}

void GroupImport::on_pushTreeItemButton(long button, QModelIndex&)
{
    const TreeItem* node = m_pGroupModel->GetCurrentItem();
    // Only nodes whose id is a qulonglong, as camera nodes are given here, act on button clicks.
    if (!node || node->bean.id.userType() != QMetaType::ULongLong)
        return;
    const qlonglong member = static_cast<qlonglong>(node->bean.id.toULongLong());
    if (button == kDeleteMemberButton)
        deleteMember(member);
    else if (button == kRenameMemberButton)
        renameMember(member, node->bean.name);
}

void GroupImport::deleteMember(qlonglong member)
{
    // Goes on only when the message box returns 1.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    std::list<long long> members{member};
    if (const int rc = Svc()->GroupDeleteCamera(members))
        DeviceGroups::ShowError(rc);
    // The tree is rebuilt even after an error, so it shows what the store holds.
    BuildGroupTree();
}

void GroupImport::renameMember(qlonglong member, const QString& name)
{
    GroupInfo dialog(this);
    dialog.setGroupName(name);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CDeviceBean device;
    // The camera's device is read by the low 32 bits of the member id, given the new name, and
    // stored for this member alone.
    if (Svc()->DevGetElement(static_cast<qint32>(member & 0xffffffff), device) != 0)
        return;
    device.name = dialog.getGroupName().toUtf8().toStdString();
    // On failure the error is shown and the tree is left as it was.
    if (const int rc = Svc()->GroupSetCamera(member, device)) {
        DeviceGroups::ShowError(rc);
        return;
    }
    BuildGroupTree();
}

void GroupImport::OnMouseOverTreeButton(int button)
{
    if (button == kDeleteMemberButton)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    else if (button == kRenameMemberButton)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

void GroupImport::onFilterEnc(const QString& text)
{
    // Filtering needs every node in place, so the encoder build finishes first.
    FinishEncTree();
    m_pEncModel->Filter(text);
}

void GroupImport::onFilterGroup(const QString& text)
{
    m_pGroupModel->Filter(text);
}
