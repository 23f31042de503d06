#pragma once

#include "video/pending_events.h"

#include "event_records.h"
#include "observer.h"
#include "patrol_records.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class QTimer;
class TreeModel;

namespace Ui {
class PatrolPanel;
}

// The side panel of the enabled sequences: a flat tree in pinyin order to filter, play by
// double click or drag onto a pane, and to add, edit and delete sequences. It follows the
// library's sequence events and never patches itself after its own writes.
class PatrolPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit PatrolPanel(QWidget* parent = nullptr);
    ~PatrolPanel() override;

    // Called on the service library's thread: copies the event and hands it on.
    void Update(CEventBean* event) override;

    void SetToolFrameVisible(bool visible);
    void ShowPatrolToSelButton();
    bool GetSelPatrolId(COMMON_ID& id, bool tip);
    void SelectPatrol(int id);
    // Sequences bound to panes get a mark; an id may stand twice, once per binding.
    void AddBindPatrol(int id);
    void RemoveBindPatrol(int id);
    void DelayResetModel();
    void ClearFilter();

    void on_Filter(const QString& text);
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);

    TreeModel* GetModel() const { return m_model; }

signals:
    void play_Patrol(COMMON_ID id);
    void delete_Patrol(COMMON_ID id);
    void report_event(CEventBean* event);
    void PatrolToSel();
    void PatrolToAll();

public slots:
    void ResetModel();
    void OnSetSelectPatrol(int id);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnEventReport(CEventBean* event);
    void OnDoubleClickItem(QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);

private:
    void AddPatrolNode(const CPatrolBean& patrol);

    Ui::PatrolPanel* ui;  // owned
    TreeModel* m_model;   // owned
    QTimer* m_delayReset; // owned by the panel
    QString m_filterText;
    QList<int> m_boundIds;
    PendingEvents m_pending; // copies queued to the UI thread
};
