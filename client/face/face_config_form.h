#pragma once

#include "event_records.h"
#include "face_records.h"
#include "observer.h"
#include "video/pending_events.h"

#include <QWidget>

#include <list>

class FaceLibList;
class NoFocusDelegate;
class QPushButton;

namespace Ui {
class FaceConfigForm;
}

// The face monitoring tasks of one library type beside that type's libraries: adds, edits,
// deletes, enables and disables them; the table follows the library's task events.
class FaceConfigForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit FaceConfigForm(QWidget* parent = nullptr);
    ~FaceConfigForm() override;

    void ShowTaskList(const std::list<CFaceTaskInfo>& tasks);
    int LibType() const { return m_libType; }

    // Called on a library thread: copies event 82 and hands it on.
    void Update(CEventBean* event) override;

signals:
    void report_event(CEventBean* pEvent);

public slots:
    void RefreshTaskList();
    void OnCurrentChanged(int index);
    void checkAll(int col);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();
    void OnReportEvent(CEventBean* pEvent);

private:
    void SetUpTable();
    void AddRow(const CFaceTaskInfo& task);
    QWidget* RowButtons(int status);
    // The row of the row button that sent the signal; -1 when it is none.
    int SenderRow() const;
    // The task id of a row's name item; false when the row has none.
    bool TaskIdOfRow(int row, int& taskId) const;

    Ui::FaceConfigForm* ui;      // owned
    FaceLibList* m_blackList;    // owned through the tab widget
    FaceLibList* m_whiteList;    // owned through the tab widget
    NoFocusDelegate* m_delegate; // owned
    int m_libType = 0;
    PendingEvents m_pending; // copies queued to the UI thread
};
