#include "face/import_background.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/csv_record_reader.h"
#include "common/txt_err_code.h"
#include "face/face_import_rows.h"

#include <QFile>
#include <QFileInfo>

ImportBackground::ImportBackground(QObject* parent)
    : QObject(parent)
{
}

void ImportBackground::OnStopImport()
{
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

int ImportBackground::ParseRow(const QStringList& header,
                               const QStringList& cells,
                               CFaceInfo& member,
                               const QString& fileFolder)
{
    std::list<CCustomProperty> props;
    Svc()->GetAllCustomProperty(props);
    return FaceImportRows::ParseRow(header, cells, props, member, fileFolder);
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
        if (read == CsvRecordReader::End)
            return records > 1 ? Scan::Rows : Scan::Empty;
        ++records;
    }
}

void ImportBackground::OnImportFile(int nLibId, QString strFileName)
{
    m_stop = false;
    const QFileInfo info(strFileName);
    QFile file(strFileName);
    // Only a regular file is opened: a FIFO or a device would block the read for good.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        EndWith(tr("Please select a valid file."));
        OMNILO_LOG(4, QStringLiteral("Open file [%1] failed").arg(strFileName));
        return;
    }
    if (info.size() > FaceImportRows::kFileMaxBytes) {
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
    if (!file.seek(0)) {
        EndWith(tr("Please select a valid file."));
        return;
    }
    ImportRows(nLibId, file, info.absolutePath());
}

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
    const qint64 fileSize = file.size();
    for (;;) {
        if (Stopped())
            return;
        if (!ReportProgress(FaceImportRows::Progress(reader.DevicePos(), fileSize)))
            return;
        ImportRow(libId, header, cells, folder);
        if (Stopped())
            return;
        const CsvRecordReader::Result read = reader.Next(cells);
        if (read == CsvRecordReader::End) {
            EndWith(tr("Import finished."));
            return;
        }
        // The file changed since it was checked.
        if (read == CsvRecordReader::TooLong) {
            EndWith(tr("The file holds a row longer than %1 KB.")
                        .arg(FaceImportRows::kRecordMaxChars / 1024));
            return;
        }
    }
}

void ImportBackground::ImportRow(int libId,
                                 const QStringList& header,
                                 const QStringList& cells,
                                 const QString& folder)
{
    CFaceInfo member;
    const int parsed = ParseRow(header, cells, member, folder);
    if (const int problem = FaceImportRows::CheckRow(header, cells)) {
        ReportRow(member, ProblemText(problem));
        return;
    }
    if (parsed) {
        ReportRow(member, TxtErrCode::GetInstance()->GetErrText(parsed));
        return;
    }
    if (Stopped())
        return;
    if (Svc()->FaceProcessPic(member) != 0) {
        ReportRow(member, tr("Failed to parse image."));
        return;
    }
    if (Stopped())
        return;
    if (const int rc = Svc()->FaceImport(libId, member))
        ReportRow(member, TxtErrCode::GetInstance()->GetErrText(rc));
}
