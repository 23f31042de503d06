#pragma once

#include "alarm_query_records.h"
#include "event_records.h"

#include <QObject>
#include <QString>

#include <list>

class QFile;

// Writes the records of a search into a CSV file, one batch per step, on the UI thread.
class RequestExport : public QObject
{
    Q_OBJECT
public:
    static const int kBatchSize = 200;

    RequestExport();

    // Before the first step: how many the page's last search counted, the open file. The
    // steps write that search's rows as the library keeps them.
    void Start(int total, QFile* file);
    int remaining() const { return m_remaining; }

    // The title line of the file.
    static QByteArray TitleLine();
    static QByteArray RecordLine(const CAlarmBean& alarm);

public slots:
    void OnRequest();
    void OnExport(const std::list<CAlarmBean>& alarms);

signals:
    void records(const std::list<CAlarmBean>& alarms);
    void update_progress(int rows);
    void isSucceed(bool ok, const QString& path);
    void isSucceed(bool ok);

private:
    void Fail();

    int m_exportTotal = 0;
    int m_remaining = 0;
    int m_batchSize = kBatchSize;
    QFile* m_csvFile = nullptr; // not owned
    bool m_doneReported = false;
    // A failed batch or write ends the steps; the form's handler stops the timer.
    bool m_failed = false;
};
