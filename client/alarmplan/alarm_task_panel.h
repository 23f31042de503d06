#pragma once

#include "alarmplan/wall_task_choice.h"

#include "event_records.h"
#include "observer.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class TreeModel;

namespace Ui {
class AlarmTaskPanel;
}

// Every video wall with its alarm-to-wall tasks beneath it; a press on a task chooses it for
// its wall (at most one a wall, drawn as a radio box). A wall's add button and a task's edit
// button open the task editor. The tree follows the library's task changes (event 72).
class AlarmTaskPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit AlarmTaskPanel(QWidget* parent = nullptr);
    ~AlarmTaskPanel() override;

    // Called on the library's thread: only the event type is read.
    void Update(CEventBean* event) override;

    // Replaces the choice; ids the library does not list, and a wall's second id, are dropped.
    // When the tasks cannot be read, it says so and keeps the ids as given until a reload
    // reads them.
    void SetCheckedTasks(const QList<qint64>& taskIds);
    // The chosen task of each wall, in ascending wall id.
    void GetCheckedTasks(QList<qint64>& taskIds) const;
    // Builds the tree again from the library; a chosen task it no longer lists is dropped.
    void ReloadTree();

    TreeModel* model() const { return m_model; }

signals:
    void update_signal();
    void link_wall_changed(qint32& lOtherActionCount);

public slots:
    void on_pushTreeItemButton(long button, QModelIndex& index);
    void OnUpdate();

private:
    void OpenEditor(qint64 taskId, qint64 wallId);

    Ui::AlarmTaskPanel* ui; // owned
    TreeModel* m_model;     // owned
    WallTaskChoice m_choice;
};
