#pragma once

#include "event_records.h"
#include "face_records.h"
#include "observer.h"
#include "video/pending_events.h"

#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QModelIndex>
#include <QWidget>

class FaceLibMemeberModel;
class QButtonGroup;

namespace Ui {
class FaceLibForm;
}

// The face library page: libraries of a type on the left with the custom attributes, one
// page of the chosen library's members on the right, as a table or as photo tiles.
class FaceLibForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit FaceLibForm(QWidget* parent = nullptr);
    ~FaceLibForm() override;

    static QString getLibTypeText(int type);
    static QString getGenderText(bool male);
    static QString getIdTypeText(int idType);
    // The translated title of import template column 0 to 8; empty for another number.
    static QString getTemplateColTitle(int column);

    void QueryPage();
    void UpdatePageState();
    void SetLibType(int type);
    void RefreshColumns();
    void FillPictureView();
    void ShowMembers();
    void ResetPage();

    int LibraryId() const { return libraryId; }
    const QList<CFaceInfo>& Members() const { return members; }
    FaceLibMemeberModel* Model() const { return m_model; }

    // Called on a library thread: copies events 80 and 81 and hands them on.
    void Update(CEventBean* event) override;

signals:
    void report_event(CEventBean* event);

public slots:
    void OnQueryLib(int id);
    void on_oBlackBtn_clicked();
    void on_oWhiteBtn_clicked();
    void on_btnTable_clicked();
    void on_btnPic_clicked();
    void on_perPageNumberCombo_activated(int index);
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void OnCurrentPageChanged();
    void OnoTitleclicked(bool checked);
    void OnAllChkChanged();
    void OnPicCheckStateChanged();
    void OnCheckAll(int column);
    void mouseEnterEncView(QModelIndex index);
    void on_btnDel_clicked();
    void on_btnDownload_clicked();
    void on_btnImport_clicked();
    void OnEditMember(int row);
    void OnDelMember(int row);
    void OnRefreshLater(bool busy, bool refresh);
    void OnReportEvent(CEventBean* event);

private:
    void SetUpForm();
    void SetUpTable();
    void Connect();
    int PageSize() const;
    int PageBoxValue() const;
    void SetPageBox(int page);
    // Fetches the page at the offset; a failure keeps the members shown.
    void Fetch(int offset);
    // Shows the in-use message when a task uses the shown library.
    bool RefusedInUse();
    // Deletes the members and reports what the library refused: one row's item by its
    // code's text, several as the batch summary.
    void DeleteMembers(std::list<CBatchTaskResult>& items, bool oneRow);
    void ShowPhoto(int index);

    Ui::FaceLibForm* ui;          // owned
    QButtonGroup* typeButtons;    // owned through the widget tree
    FaceLibMemeberModel* m_model; // owned through the object tree
    bool refreshDeferred = false;
    int totalCount = 0;
    int pageCount = 1;
    int currentPage = 1;
    int libraryId = -1;
    int libraryType = 0;
    QList<CFaceInfo> members;
    PendingEvents m_pending; // copies queued to the UI thread
    QFutureWatcher<QImage> m_photos; // the shown tiles' photos, decoded by a worker
};
