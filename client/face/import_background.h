#pragma once

#include "face/face_import_rows.h"
#include "face_records.h"

#include <QFuture>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

class QFile;

#include <atomic>
#include <list>
#include <memory>
#include <vector>

// The worker of the member import, on a thread of its own: checks the whole file (a regular
// file, its size, every record's length), then reads it record by record, has the library
// check each photo, and hands the members read to the library in runs, each added in one
// transaction. Failed rows go to the dialog in file order, each run's before the progress
// that follows it; a progress report is made when the value changes or a run was handed
// over, and waits until the dialog has shown it (so the dialog is never flooded), but never
// once a stop is asked.
class ImportBackground : public QObject
{
    Q_OBJECT

public:
    explicit ImportBackground(QObject* parent = nullptr);

    // Called by the dialog once it has shown a progress value; any thread.
    void ProgressShown();
    // Ends the import for good, also one still queued, whose start would clear a stop:
    // the dialog calls it before it waits for the thread.
    void Shutdown();

signals:
    void show_error_msg(QString text);
    // A failed row: a copy on the heap that the receiver deletes, and the reason.
    void show_error_msg(CFaceInfo* pFaceInfo, QString strError);
    void set_progress(int progress);

public slots:
    void OnImportFile(int nLibId, QString strFileName);
    // Called directly from the dialog's thread while the import runs.
    void OnStopImport();

private:
    enum class Scan { Rows, Empty, TooLong, Stopped };

    Scan ScanFile(QFile& file);
    // A row read since the last run was handed over: a member to add, or a failed row
    // with its reason.
    struct PendingRow
    {
        CFaceInfo member;
        QString reason;
        bool toAdd = false;
    };

    void ImportRows(int libId, QFile& file, const QString& folder);
    // One record into a pending row: parsed, its photo checked by the library; nothing
    // once a stop is asked.
    void ImportRow(const QStringList& cells, const QString& folder);
    // Whether the rows read since the last run make a run of their own.
    bool RunIsFull() const;
    // The rows handed to the library together, its results once it is done.
    struct Run
    {
        std::vector<PendingRow> rows;
        std::list<CFaceInfo> members; // the rows to add, in order
        std::list<int> results;
        int rc = 0;
    };

    // Ends the run before (FinishRun), then has the library add the members read since on
    // a pool thread; false (and nothing handed over) once a stop is asked.
    bool AddPending(int libId);
    // Waits for the run handed over last and reports its failed rows in file order; false
    // (and nothing reported) once a stop is asked.
    bool FinishRun();
    // Ends the import: the dialog goes idle, then shows the text.
    void EndWith(const QString& text);
    static QString ProblemText(int problem);
    int ParseRow(const FaceImportRows::Columns& columns,
                 const QStringList& cells,
                 CFaceInfo& member,
                 const QString& fileFolder);
    static int
    SetColumnValue(int column, const QString& cell, CFaceInfo& member, const QString& fileFolder);
    // Reports the value and waits until it is shown or a stop is asked; false after a stop.
    bool ReportProgress(int progress);
    void ReportRow(const CFaceInfo& member, const QString& reason);

    bool Stopped() const { return m_stop || m_shutdown; }

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_shutdown{false};
    QMutex m_shownMutex;
    QWaitCondition m_shownCondition;
    bool m_shown = false;
    // Where the file's header holds each column, the attributes' read once per import.
    FaceImportRows::Columns m_columns;
    std::shared_ptr<Run> m_running; // handed to the library, not reported yet
    QFuture<void> m_runDone;
    std::vector<PendingRow> m_pending;
    qint64 m_pendingBytes = 0;
};
