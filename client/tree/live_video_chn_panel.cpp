/*
 * Fills the live page's tree through the base panel's hooks: device class filtering, a playing
 * sign placed first among each channel's overlays, favourite stars, refresh buttons on two device
 * types, and rules for when a device node shows or is pruned. A right click builds a menu through
 * BuildMenu, which records the target id and, for a camera, its name. The stream and rename slots
 * later read those fields, so they act on the node of the last menu built. Double clicks emit play
 * signals. Playing signs are refreshed in place on a timer rather than by a rebuild.
 */
#include "tree/live_video_chn_panel.h"

#include "tree/online_tree_item.h"

#include "common/group_info.h"
#include "common/stream_type_name.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"
#include "common/playing_registry.h"

#include "base/svc.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <array>
#include <memory>

namespace {

constexpr int kDefaultGroupId = 1;
constexpr int kNameExists = 2033;
constexpr int kSignsDelayMs = 500;

QString PlayingSign()
{
    return QStringLiteral(":/pic/status/playing_sign.png");
}

} // namespace

LiveVideoChnPanel::LiveVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    // The stream actions are indexed by stream number 0 to 2, the same numbers MenuStreams returns
    // and BuildMenu uses to pick actions.
    const std::array<void (LiveVideoChnPanel::*)(), 3> streamSlots{
        &LiveVideoChnPanel::OnMain, &LiveVideoChnPanel::OnSub, &LiveVideoChnPanel::OnThird};
    for (int i = 0; i < 3; ++i) {
        m_streams[i] = new QAction(StreamTypeName(i), this);
        connect(m_streams[i], &QAction::triggered, this, streamSlots[size_t(i)]);
    }
    m_renameCamera = new QAction(tr("Rename"), this);
    m_renameGroup = new QAction(tr("Rename"), this);
    connect(m_renameCamera, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyCamera);
    connect(m_renameGroup, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyGroup);
    // In the order of SetTreeMode's parameters: no check boxes, dragging on, offline drags off,
    // parent drags on.
    SetTreeMode(false, true, false, true);
}

LiveVideoChnPanel::~LiveVideoChnPanel()
{
    // Called first, as DetachEvents asks of a subclass destructor. The stream actions are then
    // deleted and their slots nulled.
    DetachEvents();
    for (QAction*& action : m_streams) {
        delete action;
        action = nullptr;
    }
}

bool LiveVideoChnPanel::IsLiveDeviceClass(int deviceClass)
{
    return deviceClass == 0 || deviceClass == 4 || deviceClass == 5;
}

bool LiveVideoChnPanel::IsDefaultGroupName(const QString& name)
{
    return name.compare(tr("Default Group"), Qt::CaseInsensitive) == 0;
}

bool LiveVideoChnPanel::MenuStreams(int infoResult, const CChannelBean& channel,
                                    QList<int>& streams)
{
    streams.clear();
    // A failed info query or an offline channel gets no menu. Otherwise streams 0 up to 2 are
    // offered, capped by the channel's stream count: a count of 2 gives 0 and 1, and a count of 0
    // gives an empty list but still returns true.
    if (infoResult != 0 || !IsOnlineState(channel.state))
        return false;
    for (int i = 0; i < 3 && i < channel.streamCount; ++i)
        streams.append(i);
    return true;
}

// ---- what the tree shows ----

void LiveVideoChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    // Asks for video channels only. A nonzero result is shown as an error.
    if (const int rc = Svc()->DevGetChannelList(device, CHN_VIDEO, 1, out))
        ShowError(rc);
}

void LiveVideoChnPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    if (const int rc = Svc()->DevGetLogicChannelList(groupId, CHN_VIDEO, 1, out))
        ShowError(rc);
}

bool LiveVideoChnPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    // Devices of other classes are dropped before the base filter runs.
    if (!IsLiveDeviceClass(device.deviceClass))
        return false;
    return DevicePanel::FilterDevice(device, keepNode);
}

bool LiveVideoChnPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    overlays.clear();
    // The list is cleared first, so the sign, when added, sits at index 0, where
    // RefreshPlayingSigns looks for it.
    if (PlayingRegistry::Instance()->IsPlaying(PlayingPage::Live, channel.id))
        overlays.append(PlayingSign());
    return DevicePanel::FilterChannel(channel, overlays);
}

void LiveVideoChnPanel::DelayRefreshPlayingSigns()
{
    // Calls made during the 500 ms wait are absorbed. The flag is cleared when the refresh runs,
    // so the next call arms a new timer.
    if (m_signsPending)
        return;
    m_signsPending = true;
    QTimer::singleShot(kSignsDelayMs, this, &LiveVideoChnPanel::RefreshPlayingSigns);
}

// The sign stands first among a channel's overlays, as FilterChannel puts it. A rebuild of
// 64,000 channels for it took longer than the sequence step that changed the panes.
void LiveVideoChnPanel::RefreshPlayingSigns()
{
    m_signsPending = false;
    // A build that is due reads the registry itself. Going on would also call GetModel, which runs
    // that build early.
    if (TreeDue())
        return; // the build puts the signs
    const QString sign = PlayingSign();
    const PlayingRegistry* registry = PlayingRegistry::Instance();
    QList<TreeItem*> nodes;
    GetModel()->GetAllItems(nullptr, nodes);
    bool changed = false;
    for (TreeItem* node : nodes) {
        if (node->bean.nodeType != TREE_NODE_VIDEO)
            continue;
        const bool playing = registry->IsPlaying(PlayingPage::Live, node->bean.IdValue());
        // A node counts as marked only when its first overlay is the sign. The sign is added or
        // removed at the front, so other overlays keep their order. For example, a node that is
        // playing with no overlays gets the sign prepended.
        const bool marked = !node->overlays.isEmpty() && node->overlays.first() == sign;
        if (playing == marked)
            continue;
        if (playing)
            node->overlays.prepend(sign);
        else
            node->overlays.removeFirst();
        changed = true;
    }
    // Repaints only when at least one node changed.
    if (changed)
        GetTreeView()->viewport()->update();
}

void LiveVideoChnPanel::GetChannelButtons(const CChannelBean& channel,
                                          QList<TreeItemButton>& buttons, QStringList& hoverIcons)
{
    // Stars follow m_showStars as set by OnShowColFlag when the buttons are gathered.
    if (!m_showStars)
        return;
    AddFavouriteStar(channel, buttons, hoverIcons);
}

void LiveVideoChnPanel::GetDeviceButtons(const CDeviceBean& device, QList<TreeItemButton>& buttons,
                                         QStringList& hoverIcons)
{
    // Only these two device types get a button. Its id is 3 while refreshState is 1, else 2, and
    // the same icon also serves as the hover icon.
    if (device.deviceType != 1 && device.deviceType != 36869)
        return;
    const bool refreshing = device.refreshState == 1;
    const QString icon = refreshing ? QStringLiteral(":/picomnilo/button/refresh_dev_wait.png")
                                    : QStringLiteral(":/picomnilo/button/refresh_dev.png");
    buttons.append({refreshing ? 3 : 2, icon});
    hoverIcons.append(icon);
}

bool LiveVideoChnPanel::ShowDeviceNode(bool keepNode, int channelCount, int deviceType)
{
    // A device node shows when the filter kept it, when its type is 1, or when it has more than
    // one channel. A device of another type with exactly one channel returns false here.
    return keepNode || deviceType == 1 || channelCount > 1;
}

bool LiveVideoChnPanel::PruneDeviceNode(int descendantCount, int deviceType, const CDeviceBean&)
{
    // A recorder stays in the tree even without channels.
    return descendantCount == 0 && deviceType != 1;
}

// ---- double click and menus ----

void LiveVideoChnPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    // The favourites' double clicks arrive here too, with their own tree's index.
    const TreeItem* item = OnlineTreeItem(index);
    if (!item)
        return;
    switch (item->bean.nodeType) {
    case TREE_NODE_ORG:
    case TREE_NODE_FOLDER:
    case TREE_NODE_DEVICE:
    case TREE_NODE_GROUP: {
        QList<qlonglong> visible;
        // The ids come from the clicked index's own model, which may be the favourites tree rather
        // than this panel's, and only video ids shown under the node are collected.
        qobject_cast<const TreeModel*>(index.model())->GetVisibleIds(TREE_NODE_VIDEO, visible, index);
        std::list<CHN_ID> ids(visible.begin(), visible.end());
        emit play_group(ids);
        break;
    }
    case TREE_NODE_VIDEO:
        emit play_stream(item->bean.IdValue(), STREAM_AUTO);
        break;
    default:
        break;
    }
}

QMenu* LiveVideoChnPanel::BuildMenu(const QVariant& id, TREE_NODE_TYPE_E nodeType)
{
    bool ok = false;
    const qlonglong target = id.toLongLong(&ok);
    if (!ok)
        return nullptr;
    if (nodeType == TREE_NODE_GROUP) {
        // Group ids at or below the default group's id get no menu, so the default group is not
        // renamed from here.
        if (target <= kDefaultGroupId)
            return nullptr;
        m_menuTarget = target;
        auto* menu = new QMenu(this);
        menu->addAction(m_renameGroup);
        return menu;
    }
    if (nodeType != TREE_NODE_VIDEO)
        return nullptr;
    CChannelBean channel;
    // The info result goes to MenuStreams, which refuses a menu on failure. m_menuTarget is set
    // only after that check, so a refused click leaves the previous target in place.
    const int rc = Svc()->GetChnInfo(target, channel);
    QList<int> streams;
    if (!MenuStreams(rc, channel, streams))
        return nullptr;
    m_menuTarget = target;
    m_menuName = QString::fromUtf8(channel.name.c_str());
    auto* menu = new QMenu(this);
    for (int stream : streams)
        menu->addAction(m_streams[stream]);
    menu->addAction(m_renameCamera);
    return menu;
}

void LiveVideoChnPanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E nodeType,
                                               QPoint position)
{
    // exec blocks until the menu closes, and the menu is deleted on return. The triggered slots
    // read the m_menuTarget set by BuildMenu.
    std::unique_ptr<QMenu> menu(BuildMenu(id, nodeType));
    if (menu)
        menu->exec(position);
}

void LiveVideoChnPanel::OnMain()
{
    // Plays the node of the last menu built.
    emit play_stream(m_menuTarget, 0);
}

void LiveVideoChnPanel::OnSub()
{
    emit play_stream(m_menuTarget, 1);
}

void LiveVideoChnPanel::OnThird()
{
    emit play_stream(m_menuTarget, 2);
}

void LiveVideoChnPanel::OnModifyCamera()
{
    // The camera is renamed within its group by its whole channel id: the low 32 bits
    // would name the recorder of a recorder's camera.
    GroupInfo dialog(this);
    dialog.setWindowTitle(tr("Camera Info"));
    dialog.setGroupName(m_menuName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CDeviceBean camera;
    // Only the name is filled in the device record sent to GroupSetCamera.
    camera.name = dialog.getGroupName().toUtf8().toStdString();
    if (const int rc = Svc()->GroupSetCamera(m_menuTarget, camera))
        ShowError(rc);
}

void LiveVideoChnPanel::OnModifyGroup()
{
    CGroupBean group;
    // A group the library cannot read gets no dialog and no message.
    if (Svc()->GroupGetElement(m_menuTarget, group) != 0)
        return;
    GroupInfo dialog(this);
    dialog.setGroupName(QString::fromUtf8(group.name.c_str()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.getGroupName();
    // A name matching the default group's, in any letter case, is refused with the name-exists
    // code before anything is sent.
    if (IsDefaultGroupName(name)) {
        ShowError(kNameExists);
        return;
    }
    group.name = name.toUtf8().toStdString();
    if (const int rc = Svc()->GroupModifyElement(group))
        ShowError(rc);
}
