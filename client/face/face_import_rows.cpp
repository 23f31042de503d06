/*
 * Maps between the member import CSV and CFaceInfo records. The template header lists the fixed
 * titles up to ID No., then each enabled attribute's name, then Image Path. When reading, Locate
 * finds each title's index in the file's header once; ParseRow then fills a member from one row by
 * those indices and stops at the first cell that fails. CheckRow refuses a row before parsing, and
 * Progress turns bytes read into a percentage that never reaches 100 by itself.
 */
#include "face/face_import_rows.h"

#include "common/csv_line.h"
#include "common_util.h"
#include "service_manager.h"
#include "svc_errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// Titles are in column order. ColumnTitle translates them in the FaceLibForm context, so the
// header written and the header searched use the same translated text.
const char* const kTemplateTitles[] = {
    QT_TRANSLATE_NOOP("FaceLibForm", "Name"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Gender (0-Male 1-Female)"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Date of Birth (yyyy/M/d)"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Country"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Province"),
    QT_TRANSLATE_NOOP("FaceLibForm", "City"),
    QT_TRANSLATE_NOOP("FaceLibForm", "ID Type (0-ID 1-Passport 2-Driver's License)"),
    QT_TRANSLATE_NOOP("FaceLibForm", "ID No."),
    QT_TRANSLATE_NOOP("FaceLibForm", "Image Path"),
};

// The import's lines carry the source the system gives them, whichever file reads the row.
void logImport(int level, const char* source, const QString& text)
{
    // __LINE__ here is this helper's own line, so every entry carries the same line and only
    // source tells the entries apart.
    CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(),
                                           QThread::currentThreadId(),
                                           level,
                                           source,
                                           __LINE__,
                                           text);
}

std::string utf8Of(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

QString FaceImportRows::ColumnTitle(int column)
{
    // An out-of-range column is logged and gives an empty title.
    if (column < 0 || column >= ColumnCount) {
        logImport(
            3, "code/UI/face_libform", QStringLiteral("Invalid template col [%1]").arg(column));
        return QString();
    }
    return QCoreApplication::translate("FaceLibForm", kTemplateTitles[column]);
}

QByteArray FaceImportRows::HeaderLine(const std::list<CCustomProperty>& props)
{
    QStringList cells;
    for (int column = Name; column <= IdNo; ++column)
        cells << ColumnTitle(column);
    for (const CCustomProperty& p : props) {
        // Disabled attributes get no column. Enabled ones sit between ID No. and Image Path, which
        // is always last.
        if (p.bEnable)
            cells << QString::fromUtf8(p.strName.c_str(), int(p.strName.size()));
    }
    cells << ColumnTitle(ImagePath);
    return CsvLine::Join(cells);
}

int FaceImportRows::HeaderIndex(const QStringList& header, const QString& title)
{
    // CsvLine::Field gives the title as it is written to a file. A header cell matches the plain
    // title, or, when the written form starts with an apostrophe, that prefixed form. The first
    // match wins; -1 means the title is absent.
    const QString written = CsvLine::Field(title);
    for (int i = 0; i < header.size(); ++i) {
        // A title that begins like a formula was written with an apostrophe before it.
        if (header.at(i) == title ||
            (written.startsWith(QLatin1Char('\'')) && header.at(i) == written))
            return i;
    }
    return -1;
}

FaceImportRows::Columns FaceImportRows::Locate(const QStringList& header,
                                               const std::list<CCustomProperty>& props)
{
    Columns columns;
    // A fixed title missing from the header gets -1, and ParseRow then skips that column instead
    // of failing.
    for (int column = Name; column < ColumnCount; ++column)
        columns.at[column] = HeaderIndex(header, ColumnTitle(column));
    for (const CCustomProperty& p : props) {
        // Only attributes whose bEnable is exactly 1 are searched for, and one whose name is not
        // in the header is left out of props.
        if (p.bEnable != 1)
            continue;
        const int at =
            HeaderIndex(header, QString::fromUtf8(p.strName.c_str(), int(p.strName.size())));
        if (at >= 0)
            columns.props.emplace_back(p.nIndex, at);
    }
    // Kept for CheckRow's test for extra cells.
    columns.headerSize = header.size();
    return columns;
}

int FaceImportRows::ParseRow(const QStringList& header,
                             const QStringList& cells,
                             const std::list<CCustomProperty>& props,
                             CFaceInfo& member,
                             const QString& fileFolder)
{
    // This overload locates the columns again on every call; the Columns overload lets a caller
    // locate them once per file.
    return ParseRow(Locate(header, props), cells, member, fileFolder);
}

int FaceImportRows::ParseRow(const Columns& columns,
                             const QStringList& cells,
                             CFaceInfo& member,
                             const QString& fileFolder)
{
    // Columns are handled in enum order, so a row with both an empty ID No. and a bad image path
    // reports the ID error. A column that is missing or lies beyond the row's end leaves that
    // field untouched.
    for (int column = Name; column < ColumnCount; ++column) {
        const int at = columns.at[column];
        if (at < 0 || at >= cells.size())
            continue;
        if (const int rc = SetColumnValue(column, cells.at(at), member, fileFolder))
            return rc;
    }
    for (const auto& prop : columns.props) {
        // An attribute cell beyond the row's end is skipped.
        if (prop.second < cells.size())
            member.mapCustomProperty.emplace(prop.first, utf8Of(cells.at(prop.second)));
    }
    return 0;
}

int FaceImportRows::SetColumnValue(int column,
                                   const QString& cell,
                                   CFaceInfo& member,
                                   const QString& fileFolder)
{
    switch (column) {
    case Name:
        member.strName = utf8Of(cell);
        return 0;
    case Gender:
        // The template's column counts 0 as male; the record keeps 1 for male.
        member.nGender = cell == QLatin1String("0") ? 1 : 0;
        return 0;
    case Birth:
        member.strBirth = utf8Of(cell);
        return 0;
    case Country:
        member.strCountry = utf8Of(cell);
        return 0;
    case Province:
        member.strProvince = utf8Of(cell);
        return 0;
    case City:
        member.strCity = utf8Of(cell);
        return 0;
    case IdType:
        member.nIdType = cell.toInt(); // 0 for a text that is no number
        return 0;
    case IdNo:
        // An empty ID No. refuses the row; any other text is taken as it is.
        if (cell.isEmpty())
            return SVC_ERR_FACE_EMPTY_ID_NO;
        member.strIdNo = utf8Of(cell);
        return 0;
    case ImagePath: {
        // The name kept comes from the cell as written, even when the photo is found beside the
        // CSV.
        member.strLibPicName = CCommonUtil::GetFileName(utf8Of(cell));
        const QString path = PhotoPath(cell, fileFolder);
        const QFileInfo info(path);
        QFile photo(path);
        // The size is checked before the file is opened, so a large photo gets its own code. A
        // missing file has size 0 and falls through to SVC_ERR_IO.
        if (!path.isEmpty() && info.size() > kPhotoMaxBytes)
            return SVC_ERR_IMAGE_TOO_LARGE;
        if (path.isEmpty() || !info.isFile() || !photo.open(QIODevice::ReadOnly))
            return SVC_ERR_IO;
        // The whole photo is read into the record.
        member.byLibPic = photo.readAll();
        return 0;
    }
    default:
        logImport(
            3, "code/UI/face_importdlg", QStringLiteral("Invalid template col [%1]").arg(column));
        return 0;
    }
}

QString FaceImportRows::PhotoPath(const QString& cell, const QString& fileFolder)
{
    if (cell.isEmpty())
        return QString();
    // An absolute cell, or no folder to search, is used as is. For cell "a.jpg" and folder
    // "/data", "/data/a.jpg" is used if it exists; otherwise "a.jpg" under the current directory
    // is used.
    if (QDir::isAbsolutePath(cell) || fileFolder.isEmpty())
        return cell;
    const QString beside = QDir(fileFolder).filePath(cell);
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::current().filePath(cell);
}

FaceImportRows::RowProblem FaceImportRows::CheckRow(const Columns& columns,
                                                    const QStringList& cells)
{
    // More cells than the header is refused; fewer cells are allowed.
    if (cells.size() > columns.headerSize)
        return ExtraCells;
    for (const QString& cell : cells) {
        if (cell.contains(QChar(0)))
            return NulCharacter;
    }
    const int at = columns.at[ImagePath];
    // With no Image Path column in the header, every row is refused here.
    if (at < 0 || at >= cells.size() || cells.at(at).isEmpty())
        return NoImagePath;
    return NoProblem;
}

int FaceImportRows::Progress(qint64 bytesRead, qint64 fileSize)
{
    // Guards the division. For example, 512 of 1024 bytes gives 50, and 1024 of 1024 gives 100,
    // which the cap lowers to 99.
    if (fileSize <= 0 || bytesRead <= 0)
        return 0;
    // 100 belongs to the end of the file alone: it makes the dialog idle.
    return int(qMin<qint64>(bytesRead * 100 / fileSize, 99));
}
