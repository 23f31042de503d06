#pragma once

#include "event_records.h"
#include "observer.h"
#include "video/pending_events.h"

#include <QModelIndex>
#include <QWidget>

class TreeModel;

namespace Ui {
class FaceLibList;
}

// The face libraries of one type as a flat tree: each marked in use or not in use by a
// monitoring task; adds, renames and deletes them, and tells its owner which one was clicked.
class FaceLibList : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit FaceLibList(QWidget* parent = nullptr);
    ~FaceLibList() override;

    void SetLibType(int type);
    void RefreshTree(bool keepState);
    void HideButtons();
    int LibType() const { return libraryType; }
    int QueriedLibraryId() const { return queriedLibraryId; }

    // Called on a library thread: copies events 79 and 82 and hands them on.
    void Update(CEventBean* event) override;

signals:
    void query_lib(int libraryId);
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    // The current library's id, 0 or less when no node is current.
    int CurrentLibId() const;

    Ui::FaceLibList* ui; // owned
    TreeModel* m_model;  // owned
    int libraryType = 0;
    int queriedLibraryId = -1;
    PendingEvents m_pending; // copies queued to the UI thread
};
