/*
 * Imports face members from a CSV file into a library. OnImportFile checks the file's kind and
 * size and scans every record before any member is added. ImportRows then reads the rows again,
 * parses and checks each into m_pending, and hands full runs to FaceImportList on the thread pool
 * while the next rows are read. FinishRun reports each run's refused or failed rows, in file
 * order, through show_error_msg. Progress is a handshake: ReportProgress emits and waits until
 * ProgressShown, OnStopImport or Shutdown wakes it.
 */
#include "face/import_background.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/csv_record_reader.h"
#include "common/operator_file.h"
#include "common/txt_err_code.h"
#include "face/face_import_rows.h"
#include "svc_errors.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

ImportBackground::ImportBackground(QObject* parent)
    : QObject(parent)
{
}

void ImportBackground::OnStopImport()
{
    // The flag is set before the wake, and the wake is under the mutex, so a ReportProgress
    // waiting on the condition sees it.
    m_stop = true;
    QMutexLocker lock(&m_shownMutex);
    m_shownCondition.wakeAll();
}

void ImportBackground::Shutdown()
{
    m_shutdown = true;
    QMutexLocker lock(&m_shownMutex);
    m_shownCondition.wakeAll();
}

void ImportBackground::ProgressShown()
{
    QMutexLocker lock(&m_shownMutex);
    m_shown = true;
    m_shownCondition.wakeAll();
}

bool ImportBackground::ReportProgress(int progress)
{
    QMutexLocker lock(&m_shownMutex);
    if (Stopped())
        return false;
    // The flag is cleared before the emit, so only a ProgressShown after this report ends the
    // wait; a stop or shutdown also ends it.
    m_shown = false;
    emit set_progress(progress);
    while (!m_shown && !Stopped())
        m_shownCondition.wait(&m_shownMutex);
    return !Stopped();
}

void ImportBackground::ReportRow(const CFaceInfo& member, const QString& reason)
{
    emit show_error_msg(new CFaceInfo(member), reason);
}

int ImportBackground::ParseRow(const FaceImportRows::Columns& columns,
                               const QStringList& cells,
                               CFaceInfo& member,
                               const QString& fileFolder)
{
    return FaceImportRows::ParseRow(columns, cells, member, fileFolder);
}

int ImportBackground::SetColumnValue(int column,
                                     const QString& cell,
                                     CFaceInfo& member,
                                     const QString& fileFolder)
{
    return FaceImportRows::SetColumnValue(column, cell, member, fileFolder);
}

QString ImportBackground::ProblemText(int problem)
{
    switch (problem) {
    case FaceImportRows::ExtraCells: return tr("The row has more cells than the header.");
    case FaceImportRows::NulCharacter: return tr("The row holds a NUL character.");
    case FaceImportRows::NoImagePath: return tr("The row has no image path.");
    default: return QString();
    }
}

void ImportBackground::EndWith(const QString& text)
{
    // The final message follows the 100% report, which waits for the dialog like any other.
    ReportProgress(100);
    emit show_error_msg(text);
}

ImportBackground::Scan ImportBackground::ScanFile(QFile& file)
{
    CsvRecordReader reader(&file, FaceImportRows::kRecordMaxChars);
    QStringList cells;
    int records = 0;
    for (;;) {
        if (Stopped())
            return Scan::Stopped;
        const CsvRecordReader::Result read = reader.Next(cells);
        if (read == CsvRecordReader::TooLong)
            return Scan::TooLong;
        // The header counts as a record, so a file with a header and no row is Empty.
        if (read == CsvRecordReader::End)
            return records > 1 ? Scan::Rows : Scan::Empty;
        ++records;
    }
}

void ImportBackground::OnImportFile(int nLibId, QString strFileName)
{
    // A stop from an earlier import does not end this one.
    m_stop = false;
    const OperatorFile::Problem problem =
        OperatorFile::Check(strFileName, FaceImportRows::kFileMaxBytes);
    QFile file(strFileName);
    if (problem == OperatorFile::NotRegular || !file.open(QIODevice::ReadOnly)) {
        EndWith(tr("Please select a valid file."));
        OMNILO_LOG(4, QStringLiteral("Open file [%1] failed").arg(strFileName));
        return;
    }
    if (problem == OperatorFile::TooLarge) {
        EndWith(tr("The file is larger than %1 MB.")
                    .arg(FaceImportRows::kFileMaxBytes / (1024 * 1024)));
        return;
    }
    // The whole file is checked first, so that a file refused adds no member.
    switch (ScanFile(file)) {
    case Scan::Stopped: return;
    case Scan::TooLong:
        EndWith(tr("The file holds a row longer than %1 KB.")
                    .arg(FaceImportRows::kRecordMaxChars / 1024));
        return;
    case Scan::Empty: EndWith(tr("Empty file.")); return;
    case Scan::Rows: break;
    }
    // The scan read to the end, so the rows are read again from the start.
    if (!file.seek(0)) {
        EndWith(tr("Please select a valid file."));
        return;
    }
    ImportRows(nLibId, file, QFileInfo(strFileName).absolutePath());
    // A run the library still adds after a stop ends first; rows left are dropped.
    m_runDone.waitForFinished();
    m_running.reset();
    m_pending.clear();
}

namespace {

// A run ends at this many rows, this many bytes of their photos, or after this long: the
// store's lock is held for a few milliseconds at most, and the dialog hears of the rows
// soon and gets few of them at a time.
const int kRunRows = 100;
const qint64 kRunPhotoBytes = 8 * 1024 * 1024;
const qint64 kRunMs = 50;

} // namespace

void ImportBackground::ImportRows(int libId, QFile& file, const QString& folder)
{
    CsvRecordReader reader(&file, FaceImportRows::kRecordMaxChars);
    QStringList header;
    QStringList cells;
    if (reader.Next(header) != CsvRecordReader::Record ||
        reader.Next(cells) != CsvRecordReader::Record) {
        EndWith(tr("Empty file."));
        return;
    }
    std::list<CCustomProperty> props;
    Svc()->GetAllCustomProperty(props);
    m_columns = FaceImportRows::Locate(header, props);
    m_pending.clear();
    m_pendingBytes = 0;
    const qint64 fileSize = file.size();
    // -1 is no progress value, so the first pass always flushes and reports.
    int shown = -1;
    QElapsedTimer sinceRun;
    sinceRun.start();
    for (;;) {
        if (Stopped())
            return;
        const int progress = FaceImportRows::Progress(reader.DevicePos(), fileSize);
        // A run is flushed and progress reported when the percentage moves, when the run is full,
        // or when 50 ms have passed since the last flush.
        if (progress != shown || RunIsFull() || sinceRun.elapsed() >= kRunMs) {
            if (!AddPending(libId) || !ReportProgress(progress))
                return;
            shown = progress;
            sinceRun.restart();
        }
        ImportRow(cells, folder);
        const CsvRecordReader::Result read = reader.Next(cells);
        if (read == CsvRecordReader::End) {
            // The last run's results are collected and reported before the closing message.
            if (AddPending(libId) && FinishRun())
                EndWith(tr("Import finished."));
            return;
        }
        // The file changed since it was checked.
        if (read == CsvRecordReader::TooLong) {
            if (AddPending(libId) && FinishRun())
                EndWith(tr("The file holds a row longer than %1 KB.")
                            .arg(FaceImportRows::kRecordMaxChars / 1024));
            return;
        }
    }
}

void ImportBackground::ImportRow(const QStringList& cells, const QString& folder)
{
    PendingRow row;
    const int parsed = ParseRow(m_columns, cells, row.member, folder);
    // A row's structural problem outranks its parse error; only a row that passes both goes to
    // FaceProcessPic.
    if (const int problem = FaceImportRows::CheckRow(m_columns, cells)) {
        row.reason = ProblemText(problem);
    } else if (parsed) {
        row.reason = TxtErrCode::GetInstance()->GetErrText(parsed);
    } else {
        // After a stop the row is dropped rather than queued.
        if (Stopped())
            return;
        if (Svc()->FaceProcessPic(row.member) != 0) {
            row.reason = tr("Failed to parse image.");
        } else {
            if (Stopped())
                return;
            row.toAdd = true;
        }
    }
    // Refused rows count their photo bytes too.
    m_pendingBytes += row.member.byLibPic.size();
    m_pending.push_back(std::move(row));
}

bool ImportBackground::RunIsFull() const
{
    return int(m_pending.size()) >= kRunRows || m_pendingBytes >= kRunPhotoBytes;
}

bool ImportBackground::AddPending(int libId)
{
    // The previous run is finished and reported first, so at most one run is on the pool and rows
    // are reported in file order.
    if (!FinishRun() || Stopped())
        return false;
    // The library adds this run on the pool while the next rows are read and checked.
    auto run = std::make_shared<Run>();
    run->rows = std::move(m_pending);
    m_pending.clear();
    m_pendingBytes = 0;
    for (PendingRow& row : run->rows) {
        // Members to add are moved out of their rows, so FinishRun reports those rows through
        // run->members instead.
        if (row.toAdd)
            run->members.push_back(std::move(row.member));
    }
    m_running = run;
    // The shared run keeps the members and results alive for the pool task; a run with nothing to
    // add starts no task.
    if (!run->members.empty()) {
        m_runDone = QtConcurrent::run(
            [run, libId] { run->rc = Svc()->FaceImportList(libId, run->members, run->results); });
    }
    return true;
}

bool ImportBackground::FinishRun()
{
    if (!m_running)
        return !Stopped();
    m_runDone.waitForFinished();
    const std::shared_ptr<Run> run = std::move(m_running);
    m_running.reset();
    // After a stop, the run's results are not reported.
    if (Stopped())
        return false;
    int rc = run->rc;
    // Without a result for every member, none counts as added.
    if (rc == 0 && run->results.size() != run->members.size())
        rc = SVC_ERR_DB_OPERATE;
    auto member = run->members.cbegin();
    auto result = run->results.cbegin();
    for (const PendingRow& row : run->rows) {
        if (!row.toAdd) {
            ReportRow(row.member, row.reason);
            continue;
        }
        // A failed run's code stands for every member it held; otherwise results are taken in
        // member order. For rows [ok, refused, ok] with results [0, e], the refused row reports
        // its reason and the third row reports e's text; a code of 0 reports nothing.
        const int code = rc ? rc : *result++;
        if (code)
            ReportRow(*member, TxtErrCode::GetInstance()->GetErrText(code));
        ++member;
    }
    return true;
}
