#pragma once

#include "video/pending_events.h"

#include "observer.h"
#include "service_manager.h"

#include <QModelIndex>
#include <QWidget>

class TreeItem;
class TreeModel;

namespace Ui {
class DevManageGroup;
}

// The device groups of the "Group" tab: added, renamed and deleted here; a click on a group
// tells the page which group's cameras to show. Follows events 35 and 36.
class DevManageGroup : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit DevManageGroup(QWidget* parent);
    ~DevManageGroup() override;

    void Update(CEventBean* event) override;
    void modifyGroup(ORG_ID id);
    void deleteGroup(ORG_ID id);
    void updateRights();

signals:
    void sendGroupId(ORG_ID id);
    void report_event(CEventBean* event);

public slots:
    void refreshGroupList();
    void groupEventReport(CEventBean* event);
    void on_oAddGroupBtn_clicked();
    void on_oModifyGroupBtn_clicked();
    void on_oDelGroupBtn_clicked();
    void on_pushTreeItemButton(long button, QModelIndex& index);

private:
    // The tool buttons edit or delete a group only with the right and never the default group.
    void enableNodeTools(ORG_ID current);
    TreeItem* currentGroup();

    Ui::DevManageGroup* ui; // owned
    TreeModel* m_model;     // owned
    bool m_hasRight = false;
    PendingEvents m_pending; // copies queued to the UI thread
};
