#pragma once

#include "live/view_rules.h"
#include "video/pending_events.h"

#include "event_records.h"
#include "observer.h"
#include "view_records.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class QAction;
class TreeItem;
class TreeModel;

namespace Ui {
class ViewPanel;
}

// The side panel of the saved views. The live form lists the five built-in splits and the
// custom views, plays one, starts a view sequence after asking its interval and adds, edits,
// renames and deletes views; the playback form lists the custom views only, to search one.
// It rebuilds only on the library's view event, never after its own writes.
class ViewPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    // Called on the service library's thread: copies the event and hands it on.
    void Update(CEventBean* event) override;

    void InitTree();
    // The tool row follows the view editing right; so do the node buttons and actions that
    // edit, whatever path reaches them.
    void ShowToolFrame(bool visible);
    void ResetTree();
    // The current node's id, -1 without one; the groups are -1 and -2.
    qint64 GetSelViewId() const;
    // Set by the playback page before InitTree.
    void SetPlaybackMode(bool playback) { m_playback = playback ? 1 : 0; }

    TreeModel* GetModel() const { return m_model; }
    QAction* RenameAction() const { return m_rename; }
    QAction* DeleteAction() const { return m_delete; }

signals:
    void play_view(CViewBean& view);
    void seq_display_default_view(CViewBean& view, int seconds);
    void seq_display_custom_views(QList<qint64>& ids, int seconds);
    void delete_view(qint64 id);
    void report_event(CEventBean* event);
    void selview_changed();

public slots:
    void setCurView(CViewBean view);
    // The view marked current in the list.
    COMMON_ID curViewId() const { return m_curView.id; }
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void on_Filter(QString keyword);
    void OnEdit();
    void OnDelete();
    void OnPlayView(QModelIndex& index);
    void OnEventReport(CEventBean* event);
    void OnMouseOverTreeButton(int buttonId);
    void on_treeView_clicked(QModelIndex index);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    void BuildTree();
    TreeItem* AddNode(const ViewRules::PanelNode& node, TreeItem* parent);
    // The current view node fit for Edit or Delete; null after the message a Part asks.
    TreeItem* EditableCurrent();
    void PlayRecord(CViewBean& view);

    Ui::ViewPanel* ui;  // owned
    TreeModel* m_model; // owned
    QAction* m_rename;  // owned
    QAction* m_delete;  // owned
    QString m_keyword;
    int m_playback = 0;
    bool m_canEdit = true;
    CViewBean m_curView;
    PendingEvents m_pending; // copies queued to the UI thread
};
