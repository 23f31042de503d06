#pragma once

#include "tree/logic_device_panel.h"

#include <QList>

#include <list>

class QAction;
class QMenu;

// The channel tree of the live view page: devices and video channels that can be watched
// live, a sign on every channel a live pane plays, favourite stars, refresh buttons on
// recorders, a stream menu and the renaming of cameras and groups. A double click plays a
// channel, or every shown channel under a node, in the page's grid.
class LiveVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit LiveVideoChnPanel(QWidget* parent = nullptr);
    ~LiveVideoChnPanel() override;

    // The streams the menu of a channel offers (0 main, 1 sub, 2 third); false when the
    // channel gets no menu at all (unknown or offline).
    static bool MenuStreams(int infoResult, const CChannelBean& channel, QList<int>& streams);
    // A device class the live tree shows.
    static bool IsLiveDeviceClass(int deviceClass);
    // A group name refused as a rename: the default group's, in any letter case.
    static bool IsDefaultGroupName(const QString& name);

    // The context menu of a node, or null when it has none; it sets the menu target.
    QMenu* BuildMenu(const QVariant& id, TREE_NODE_TYPE_E nodeType);
    qlonglong MenuTarget() const { return m_menuTarget; }

    // Puts the playing sign on the channel nodes the live playing map lists and takes it off
    // the others, once, 500 ms after the first call of a burst; the tree is not rebuilt.
    void DelayRefreshPlayingSigns();

    QAction* CameraRenameAction() const { return m_renameCamera; }
    QAction* GroupRenameAction() const { return m_renameGroup; }

signals:
    void play_stream(CHN_ID channel, int stream);
    void play_group(std::list<CHN_ID>& channels);

public slots:
    void OnMain();
    void OnSub();
    void OnThird();
    void OnShowColFlag(bool show) { m_showStars = show; }
    void OnModifyCamera();
    void OnModifyGroup();
    void onTreeItemDoubleClicked(QModelIndex& index) override;
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E nodeType, QPoint position) override;

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetChannelButtons(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                           QStringList& hoverIcons) override;
    void GetDeviceButtons(const CDeviceBean& device, QList<TreeItemButton>& buttons,
                          QStringList& hoverIcons) override;
    bool ShowDeviceNode(bool keepNode, int channelCount, int deviceType) override;
    bool PruneDeviceNode(int descendantCount, int deviceType, const CDeviceBean& device) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;

private:
    void RefreshPlayingSigns();

    QAction* m_streams[3]; // owned
    QAction* m_renameCamera; // owned by the panel
    QAction* m_renameGroup; // owned by the panel
    qlonglong m_menuTarget = -1;
    QString m_menuName; // the camera's name when its menu was opened
    bool m_showStars = true;
    bool m_signsPending = false;
};
