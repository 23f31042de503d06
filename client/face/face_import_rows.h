#pragma once

#include "face_records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <list>
#include <utility>
#include <vector>

// The member import file's format, apart from any widget: the template's header line, one
// row read into a member, the progress of a file read so far.
class FaceImportRows
{
public:
    enum Column {
        Name = 0,
        Gender,
        Birth,
        Country,
        Province,
        City,
        IdType,
        IdNo,
        ImagePath,
        ColumnCount
    };
    // The largest photo the import reads, in bytes.
    static constexpr qint64 kPhotoMaxBytes = 524288;
    // The largest file the import opens: far above a full library's rows.
    static constexpr qint64 kFileMaxBytes = 128LL * 1024 * 1024;
    // The longest record, in characters: far above a row of the template.
    static constexpr int kRecordMaxChars = 65536;

    // What makes a row unfit before its cells are read into a member.
    enum RowProblem {
        NoProblem = 0,
        ExtraCells,  // more cells than the header: some would be dropped unread
        NulCharacter,
        NoImagePath, // no "Image Path" cell, or an empty one
    };

    // Where a header holds each column, found once per file so that rows are read without
    // looking up titles.
    struct Columns
    {
        int at[ColumnCount];                          // -1 when the header lacks the title
        std::vector<std::pair<long long, int>> props; // an enabled attribute's index, its cell
        int headerSize = 0;
    };

    // The translated title of a column; empty (and logged) for another number.
    static QString ColumnTitle(int column);
    // The template's only line: the titles 0 to 7, the names of the enabled attributes,
    // "Image Path". A cell with a comma or a quote is quoted; UTF-8 without a byte-order mark.
    static QByteArray HeaderLine(const std::list<CCustomProperty>& props);
    // Fills the member from a row's cells by the header's titles; 0, or the result code of
    // the first column refused. Photo paths that are relative are looked for beside the
    // file first, then in the working directory.
    static int ParseRow(const QStringList& header,
                        const QStringList& cells,
                        const std::list<CCustomProperty>& props,
                        CFaceInfo& member,
                        const QString& fileFolder);
    static int ParseRow(const Columns& columns,
                        const QStringList& cells,
                        CFaceInfo& member,
                        const QString& fileFolder);
    static Columns Locate(const QStringList& header, const std::list<CCustomProperty>& props);
    static int
    SetColumnValue(int column, const QString& cell, CFaceInfo& member, const QString& fileFolder);
    static QString PhotoPath(const QString& cell, const QString& fileFolder);
    // The first problem of the row, in the order of the enumeration.
    static RowProblem CheckRow(const Columns& columns, const QStringList& cells);
    // Bytes read x 100 / file size, below 100 until the file ends; 0 for an empty file.
    static int Progress(qint64 bytesRead, qint64 fileSize);

private:
    // Where the header holds the title: the first equal cell, also in its spreadsheet-safe
    // form; -1 when none.
    static int HeaderIndex(const QStringList& header, const QString& title);
};
