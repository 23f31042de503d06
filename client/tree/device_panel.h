#pragma once

#include "tree/tree_item_button.h"
#include "tree/tree_node_type.h"

#include "device_records.h"
#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <functional>
#include <list>

class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

namespace Ui {
class DevicePanel;
}

// The organisation, device and channel tree of the service library beside a page or in a
// dialog: a keyword box over a resource tree, rebuilt whole when the library reports a
// change. Subclasses decide what is shown through the virtual operations.
// The tree is built when the panel shows or when something reads it, not before: a rebuild
// asked for, or a change reported, while the panel is hidden waits until then.
class DevicePanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit DevicePanel(QWidget* parent = nullptr);
    ~DevicePanel() override;

    // Called on the service library's thread: only a flag and the event type are read.
    void Update(CEventBean* event) override;

    void SetTreeMode(bool checkable, bool dragEnable, bool dragOffline, bool dragParents);
    // A fresh tree: no remembered checks, selection, expansion or keyword.
    void ResetTree();
    // A rebuild that keeps the user's view, 500 ms from now, merged with one pending.
    void DelayRefreshTree();
    void UndoLastCheck();
    void UncheckAll();
    bool GetCheckedDevices(QList<qlonglong>& ids, bool prompt);
    // Video channels first, then decoder outputs, alarm inputs, alarm outputs, audio,
    // alarm points and doors, each in tree order.
    bool GetCheckedChannels(QList<qlonglong>& ids, bool prompt);
    void SetCheckedIds(const QList<qlonglong>& ids, int typeMask, bool flag);
    // The current node's id when its type is nodeType, else -1.
    qlonglong GetCurrentId(int nodeType) const;
    void AddDeviceNode(const CDeviceBean& device, TreeItem* parent, int& online, int& total);

    // Applies a keyword to the tree; connected to the keyword box.
    void on_Filter(const QString& text);

    // The model with its tree built: a build that is due runs first.
    TreeModel* GetModel() const;
    TreeViewEx* GetTreeView() const;
    SearchEdit* GetSearchEdit() const;

signals:
    void report_event();
    void check_changed();
    void sel_changed();
    void open_collect_dialog(CHN_ID id);
    void del_collect_chn(CHN_ID id);
    void refresh_device_chn(DEV_ID id);

public slots:
    void OnSetSelectChn(CHN_ID id);
    void onEventReport();
    void OnRefreshTree();
    virtual void onTreeItemLeftClicked(long buttonId, QModelIndex& index);
    virtual void onTreeItemDoubleClicked(QModelIndex& index);
    virtual void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E nodeType, QPoint position);
    virtual void OnMouseOverTreeButton(int buttonId);

protected:
    virtual void GetChannelList(DEV_ID device, std::list<CChannelBean>& out);
    virtual bool FilterDevice(const CDeviceBean& device, bool& keepNode);
    virtual bool FilterChannel(const CChannelBean& channel, QStringList& overlays);
    virtual void GetChannelButtons(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                                   QStringList& hoverIcons);
    virtual void GetDeviceButtons(const CDeviceBean& device, QList<TreeItemButton>& buttons,
                                  QStringList& hoverIcons);
    virtual bool ShowDeviceNode(bool keepNode, int channelCount, int deviceType);
    virtual bool PruneDeviceNode(int descendantCount, int deviceType, const CDeviceBean& device);
    // A rebuild (reset: a fresh tree), now while the panel shows, else when it shows or is
    // read.
    virtual void ReloadTree(bool reset);
    virtual void BuildTree();
    virtual TreeItem* AddChannelNode(const CChannelBean& channel, TreeItem* parent);
    virtual TreeItem* AddOrgNode(const COrgBean& org, TreeItem* parent, int& online, int& total);

    void showEvent(QShowEvent* event) override;

    void SetShowCounts(bool show) { m_showCounts = show; }
    bool ShowCounts() const { return m_showCounts; }
    // Appends "(online/total)" to the node's name when counts are shown.
    void AppendCounts(TreeItem* node, int online, int total) const;
    // The favourites star of a channel: button 1 (remove) in the favourites, else 0 (add).
    static void AddFavouriteStar(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                                 QStringList& hoverIcons);
    // A failure message with the text of a result code.
    static void ShowError(int code);
    // Ends the library's callbacks; a subclass calls it first in its destructor, and again
    // is harmless.
    void DetachEvents();
    // The channels that query lists for each channel type 0 to 9, in that order; a failing
    // type shows its error and the others still count.
    static void CollectChannelTypes(
        const std::function<int(tagChannelType, std::list<CChannelBean>&)>& query,
        std::list<CChannelBean>& out);

    // The device's type and class (-1 when it cannot be read), read once per rebuild for all
    // its channels.
    int deviceTypeOf(DEV_ID device);
    int deviceClassOf(DEV_ID device);
    // Whether a build waits for the panel to show or to be read.
    bool TreeDue() const { return m_due; }

private:
    // Runs the build that is due, unless one is running.
    void BuildDue();

    Ui::DevicePanel* ui; // owned
    TreeModel* m_model;  // owned
    QString m_filterText;
    bool m_refreshPending = false;
    bool m_showCounts = true;
    bool m_due = true;      // never built, or asked for or changed since while hidden
    bool m_dueReset = true; // the due build starts a fresh tree
    bool m_building = false;
    // Set by the library's thread while a change waits for the UI thread: a burst is one call.
    std::atomic_bool m_eventQueued{false};
    struct DeviceKind
    {
        int type = -1;
        int deviceClass = -1;
    };
    const DeviceKind& deviceKindOf(DEV_ID device);

    // Devices read during one rebuild, so that channels of one device ask once.
    QHash<qint32, DeviceKind> m_deviceKinds;
};
