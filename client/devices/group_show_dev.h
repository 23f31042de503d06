#pragma once

#include "devices/c_group_dev_bean.h"
#include "video/pending_events.h"

#include "observer.h"
#include "service_manager.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class GroupDevModelEx;
class QAction;

namespace Ui {
class GroupShowDev;
}

// The cameras of one device group with their address and status: imported, renamed within
// the group, taken out, configured. Follows events 0 (a device's status) and 35.
class GroupShowDev : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit GroupShowDev(QWidget* parent);
    ~GroupShowDev() override;

    void Update(CEventBean* event) override;
    void updateRights();

    GroupDevModelEx* model() const { return m_model; }
    const QList<CGroupDevBean>& rows() const { return m_lstDev; }
    ORG_ID currentGroup() const { return m_curGroupId; }
    // The entries of the context menu on a row.
    QList<QAction*> contextActions(int row) const;

signals:
    void report_event(CEventBean* event);

public slots:
    void showCamera(ORG_ID id);
    void on_oGroupAddBtn_clicked();
    void on_oGroupModifyBtn_clicked();
    void on_oGroupDelBtn_clicked();
    void on_oGroupConfigBtn_clicked();
    void on_oGroupTableView_doubleClicked(const QModelIndex& index);
    void on_remoteCfg();
    void on_restart();
    void showGroupViewContextMenu(const QPoint& pos);
    void onFilter(const QString& text);
    void onGroupTableViewHeaderClicked(int section);
    void mouseEnterGroupDevView(const QModelIndex& index);
    void OnEventReport(CEventBean* event);

private:
    // The one checked row, or null after "Please select a record.".
    const CGroupDevBean* singleCheckedRow();

    Ui::GroupShowDev* ui;      // owned
    QList<CGroupDevBean> m_lstDev;
    GroupDevModelEx* m_model;  // owned
    QAction* m_configAction;   // owned
    QAction* m_restartAction;  // owned
    ORG_ID m_curGroupId = 1;
    bool m_hasRight = false;
    PendingEvents m_pending; // copies queued to the UI thread
};
