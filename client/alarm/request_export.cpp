/*
 * Exports the alarm records of one search into an already open CSV file, one step at a time, with
 * the steps driven from outside. Start sets the total and the file. Each OnRequest reads the next
 * page from the library, at most the batch size, and emits it through records. OnExport takes such
 * a batch, writes and flushes its lines, and reports how many rows it wrote. Once nothing remains,
 * OnRequest reports success with the file name, a single time. Any failed read or write sets the
 * failed flag and reports failure, and from then on both slots return at once.
 */
#include "alarm/request_export.h"

#include "alarm/alarmrecord_form.h"
#include "base/svc.h"
#include "common/csv_line.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <QCoreApplication>
#include <QFile>

RequestExport::RequestExport()
    : QObject(nullptr)
{
}

// Resets the counters and both flags, so that one object can run a later export from scratch.
void RequestExport::Start(int total, QFile* file)
{
    m_exportTotal = total;
    m_remaining = total;
    m_batchSize = kBatchSize;
    m_csvFile = file;
    m_doneReported = false;
    m_failed = false;
}

// Column titles in the same order as the fields RecordLine writes.
QByteArray RequestExport::TitleLine()
{
    return CsvLine::Join(
        {QCoreApplication::translate("AlarmRecordHistory", "Alarm Time"),
         QCoreApplication::translate("AlarmRecordHistory", "Alarm Source"),
         QCoreApplication::translate("AlarmRecordHistory", "Alarm Type"),
         QCoreApplication::translate("AlarmRecordHistory", "Alarm Level"),
         QCoreApplication::translate("AlarmRecordHistory", "Alarm Status"),
         QCoreApplication::translate("AlarmRecordHistory", "Acknowledged By"),
         QCoreApplication::translate("AlarmRecordHistory", "Acknowledged At"),
         QCoreApplication::translate("AlarmRecordHistory", "Remarks")});
}

// The library's strings are read as UTF-8. The state is reduced to zero or nonzero before its text
// is chosen.
QByteArray RequestExport::RecordLine(const CAlarmBean& a)
{
    return CsvLine::Join({QString::fromUtf8(a.alarmTime.c_str()),
                          QString::fromUtf8(a.sourceName.c_str()),
                          AlarmRecordForm::AlarmTypeText(false, a.alarmType, a.alarmSubType),
                          AlarmRecordForm::AlarmLevelText(a.level),
                          AlarmRecordForm::AckStateText(a.state != 0),
                          QString::fromUtf8(a.ackUser.c_str()),
                          QString::fromUtf8(a.ackTime.c_str()),
                          QString::fromUtf8(a.remarks.c_str())});
}

void RequestExport::OnRequest()
{
    if (m_failed)
        return;
    if (m_remaining > 0) {
        // Pages of the search the page counted: alarms that arrive meanwhile shift no page.
        const int count = qMin(m_batchSize, m_remaining);
        std::list<CAlarmBean> batch;
        // The offset is the number of rows already read. For total 450: offset 0 count 200, offset
        // 200 count 200, offset 400 count 50, and the fourth call finds nothing left and reports
        // success.
        if (const int rc = Svc()->AlarmGetElement(m_exportTotal - m_remaining,
                                                  static_cast<unsigned int>(count), batch)) {
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
            Fail();
            return;
        }
        // Lowered only after a successful read, so a failed page is never counted as done.
        m_remaining -= count;
        emit records(batch);
        return;
    }
    // Calls that come after completion emit nothing, so a step that fires again cannot report
    // success twice.
    if (!m_doneReported) {
        m_doneReported = true;
        emit isSucceed(true, m_csvFile ? m_csvFile->fileName() : QString());
    }
}

void RequestExport::OnExport(const std::list<CAlarmBean>& alarms)
{
    // An empty batch writes nothing and emits no progress.
    if (alarms.empty() || !m_csvFile || m_failed)
        return;
    for (const CAlarmBean& alarm : alarms) {
        const QByteArray line = RecordLine(alarm);
        // A short write counts as a failure. Lines written before it stay in the file.
        if (m_csvFile->write(line) != line.size()) {
            Fail();
            return;
        }
    }
    // Written through now, so that a full disk shows here and not at closing.
    if (!m_csvFile->flush()) {
        Fail();
        return;
    }
    emit update_progress(static_cast<int>(alarms.size()));
}

// Failure uses the one-argument isSucceed, so no path is sent.
void RequestExport::Fail()
{
    m_failed = true;
    emit isSucceed(false);
}
