#pragma once

#include "face_records.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

class QFile;

#include <atomic>
#include <list>

// The worker of the member import, on a thread of its own: checks the whole file (a regular
// file, its size, every record's length), then reads it record by record, has the library
// check each photo and add each member, and reports failed rows and progress. Each progress
// report waits until the dialog has shown it, but never once a stop is asked.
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
    void ImportRows(int libId, QFile& file, const QString& folder);
    void ImportRow(int libId,
                   const QStringList& header,
                   const QStringList& cells,
                   const QString& folder);
    // Ends the import: the dialog goes idle, then shows the text.
    void EndWith(const QString& text);
    static QString ProblemText(int problem);
    int ParseRow(const QStringList& header,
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
};
