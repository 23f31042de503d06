#pragma once

#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <atomic>

class TreeItem;
class TreeModel;
class TreeViewEx;
struct COrgBean;

namespace Ui {
class CollectPanel;
}

// The "My Favorites" tree: favourites folders nested under one top folder, each holding
// channels. Every change is one service call; the tree follows the library's change
// events and is always rebuilt whole.
class CollectPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    static constexpr int kMaxFolderLevel = 10;
    static constexpr int kMaxNameLength = 42;

    explicit CollectPanel(QWidget* parent = nullptr);
    ~CollectPanel() override;

    // Called on the service library's thread: only a flag and the event type are read.
    void Update(CEventBean* event) override;

    void SetUseType(int useType) { m_useType = useType; }
    int UseType() const { return m_useType; }
    void SetCheckable(bool checkable);
    void SetDragEnable(bool enable, bool allowOffline, bool allowParent);
    bool GetCheckedChannels(QList<CHN_ID>& out, bool warn);
    void SetCheckedIds(const QList<qlonglong>& ids, int nodeTypeMask, bool flag);
    void UncheckAll();
    void HideHeader();
    void HideAddButton();
    void HideDeleteButton();

    TreeModel* GetModel() const { return m_model; }
    TreeViewEx* GetTreeView() const;
    bool IsRebuildPending() const { return m_rebuildPending; }

    // "My Favorites" followed by the first number that the children, walked once in their
    // order, do not take.
    static QString MakeFolderName(const TreeItem* folder);
    // Folder level of an index: the top folder is 1.
    static int FolderLevel(QModelIndex index);

signals:
    void connect_live(QModelIndex& index);
    void click_left_button(long buttonId, QModelIndex& index);
    void report_event();
    void select_chn(CHN_ID id);
    void check_changed();

public slots:
    void ResetModel();
    void OnMultiAddChns(ORG_ID folder, const QList<CHN_ID>& ids);
    void OnMutiDeleteCollection();
    void OnDoubleClickItem(QModelIndex& index);
    void OnLeftButtonClieck(long buttonId, QModelIndex& index);
    void ChangeCollectName(QModelIndex index, QVariant value);
    void OnEventReport();
    void OnAddOneChn(CHN_ID id);
    void OnOpenAddChnDialog();
    void OnFilter(const QString& keyword);
    void OnDeleteOneChn(CHN_ID id);
    void OnMouseOverTreeButton(int buttonId);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TreeItem* AddFolderNode(const COrgBean& record, TreeItem* parent);
    void AddFolderContents(TreeItem* folder);
    TreeItem* AddChannelNode(CHN_ID id, TreeItem* folder);
    void NewFolder(const QModelIndex& index);
    bool CheckFolderName(const QModelIndex& index, const QVariant& value, COrgBean& record);
    void DeleteFolders(const QList<TreeItem*>& folders);
    void DeleteCheckedItems();
    void OpenEditor(const QModelIndex& index);

    std::atomic_bool m_visible{false};
    Ui::CollectPanel* ui; // owned
    TreeModel* m_model;   // owned
    bool m_checkable = false;
    // Read by the constructor's first rebuild, before the owner sets it.
    int m_useType = 0;
    // A rebuild is scheduled or a name editor is open; change events then schedule nothing.
    bool m_rebuildPending = false;
};
