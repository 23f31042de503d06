#include "face/import_background.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/csv_line.h"
#include "common/txt_err_code.h"
#include "face/face_import_rows.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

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

void ImportBackground::OnImportFile(int nLibId, QString strFileName)
{
    m_stop = false;
    QFile file(strFileName);
    if (!QFileInfo(strFileName).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ReportProgress(100);
        emit show_error_msg(tr("Please select a valid file."));
        OMNILO_LOG(4, QStringLiteral("Open file [%1] failed").arg(strFileName));
        return;
    }
    if (Stopped())
        return;
    QTextStream in(&file);
    in.setCodec("UTF-8"); // a byte-order mark still selects its own encoding
    QStringList header;
    qint64 charsRead = 0;
    bool headerRead = false;
    if (!in.atEnd()) {
        const QString line = in.readLine();
        headerRead = true;
        charsRead += line.size();
        header = CsvLine::Split(line);
    }
    if (in.atEnd() || !headerRead) {
        ReportProgress(100);
        emit show_error_msg(tr("Empty file."));
        return;
    }
    const qint64 fileSize = file.size();
    const QString folder = QFileInfo(strFileName).absolutePath();
    while (true) {
        if (in.atEnd()) {
            file.close();
            ReportProgress(100);
            emit show_error_msg(tr("Import finished."));
            return;
        }
        if (Stopped())
            return;
        const QString line = in.readLine();
        const QStringList cells = CsvLine::Split(line);
        charsRead += line.size();
        if (!ReportProgress(FaceImportRows::Progress(charsRead, fileSize)))
            return;
        CFaceInfo member;
        if (const int rc = ParseRow(header, cells, member, folder)) {
            ReportRow(member, TxtErrCode::GetInstance()->GetErrText(rc));
            continue;
        }
        if (Stopped())
            return;
        if (Svc()->FaceProcessPic(member) != 0) {
            ReportRow(member, tr("Failed to parse image."));
            continue;
        }
        if (Stopped())
            return;
        if (const int rc = Svc()->FaceImport(nLibId, member))
            ReportRow(member, TxtErrCode::GetInstance()->GetErrText(rc));
    }
}
