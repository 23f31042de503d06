/*
 * Builds and reads the result tables of the download windows. Each row is appended by an Add*Row
 * function. Column 0 gets a check box, each text column gets a ByFileItem that keeps a number
 * beside its text, and tag rows also get two number edits. The *ItemOf readers later turn a
 * checked row back into a DownloadItem from those numbers, never from the shown text. CheckedItems
 * walks the rows and calls one of these readers through a RowReader, so a row must be read with
 * the reader that matches the function that wrote it.
 */
#include "download/download_tables.h"

#include "download/by_file_item.h"

#include "base/sys_log.h"
#include "common/custom_edit.h"
#include "common/custom_table_wdt.h"
#include "common/narrow_columns.h"
#include "common/txt_rc.h"

#include "common_util.h"
#include "service_manager.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>

namespace DownloadTables {

namespace {

// Seconds are narrowed to int before formatting; the text format is whatever CCommonUtil produces.
QString TimeText(int seconds)
{
    return QString::fromUtf8(CCommonUtil::GetLocalTimeString(seconds).c_str());
}

QString LengthText(int seconds)
{
    return QString::fromUtf8(CCommonUtil::SecCountToString2(seconds).c_str());
}

// Appends at the end, so rows keep the order of the Add*Row calls, and puts the row's check box in
// column 0.
int NewRow(QTableWidget* table)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setCellWidget(row, 0, new QCheckBox);
    return row;
}

// The number is stored in the item beside the text, so CellValue can get it back without parsing
// the text.
void SetCell(QTableWidget* table, int row, int column, const QString& text, qint64 value)
{
    table->setItem(row, column, new ByFileItem(text, value));
}

// Each tag row gets its own pair of edits; once set as a cell widget, the table owns it.
CustomEdit* SecondsEdit()
{
    auto* edit = new CustomEdit;
    edit->SetNumberRange(600, 5, nullptr);
    edit->setText(QStringLiteral("30"));
    return edit;
}

// Returns empty when the cell has no widget or one that is not a QLineEdit, so a malformed tag row
// yields empty offsets rather than failing.
QString EditText(const QTableWidget* table, int row, int column)
{
    const auto* edit = qobject_cast<const QLineEdit*>(table->cellWidget(row, column));
    return edit ? edit->text() : QString();
}

// Shared by the tag and lock fillers: Lists is a map whose pairs hold a channel id and a list of
// entries, and addRow is AddTagRow or AddLockRow. A channel with an empty list still gets a name
// lookup and an entry in the result.
template<typename Lists, typename AddRow>
ChannelNames FillRows(QTableWidget* table, const Lists& lists, AddRow addRow)
{
    ChannelNames names;
    for (const auto& channel : lists) {
        const QString name = ChannelName(channel.first);
        for (const auto& entry : channel.second)
            addRow(table, entry, name);
        names.append({channel.first, name});
    }
    return names;
}

} // namespace

ChannelNames FillTagRows(QTableWidget* table, const std::map<CHN_ID, RECORDTAG_LIST>& tags)
{
    return FillRows(table, tags, AddTagRow);
}

ChannelNames FillLockRows(QTableWidget* table, const std::map<CHN_ID, RECORDLOCK_LIST>& locks)
{
    return FillRows(table, locks, AddLockRow);
}

QList<DownloadRules::DownloadItem> CheckedItems(const CustomTableWdt* table, bool skipHidden,
                                                const RowReader& read)
{
    // A failing read ends the loop, so the rows checked before it are still returned and the rows
    // after it are dropped.
    QList<DownloadRules::DownloadItem> items;
    for (int row = 0; row < table->rowCount(); ++row) {
        if ((skipHidden && table->isRowHidden(row)) || !table->IsRowChecked(row))
            continue;
        DownloadRules::DownloadItem item;
        if (!read(table, row, item)) {
            OMNILO_LOG(4, QStringLiteral("pItem is null"));
            break;
        }
        items << item;
    }
    return items;
}

// Example: widths {20, 180, 180, 150, 100, -1} set the first five columns and leave the sixth, the
// stretched one, at its default.
void SetUpColumns(QTableWidget* table, const QStringList& headers, const QList<int>& widths)
{
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < widths.size(); ++column) {
        if (widths.at(column) >= 0)
            SetColumnWidth(table, column, widths.at(column));
    }
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setShowGrid(false);
}

// Any non-zero result of GetChnInfo counts as failure; otherwise the name is decoded from UTF-8.
QString ChannelName(CHN_ID channel)
{
    CChannelBean record;
    if (CServiceManager::GetInstance()->GetChnInfo(channel, record) != 0)
        return QString();
    return QString::fromUtf8(record.name.c_str());
}

void AddFileRow(QTableWidget* table, const CRecordBean& record, const QString& name,
                bool withSource)
{
    const int row = NewRow(table);
    // Length in seconds: begin 1000 and end 4600 give 3600, stored both as the text of column 4
    // and as its value.
    const int length = int(record.endTime - record.beginTime);
    // Each value keeps the raw field: column 1 the channel id, columns 2 and 3 the epoch seconds,
    // column 5 the type code; FileItemOf reads these back.
    SetCell(table, row, 1, name, record.chnId);
    SetCell(table, row, 2, TimeText(int(record.beginTime)), record.beginTime);
    SetCell(table, row, 3, TimeText(int(record.endTime)), record.endTime);
    SetCell(table, row, 4, LengthText(length), length);
    SetCell(table, row, 5, TxtRc::GetRecordTypeText(record.recordType), record.recordType);
    // Without it the row has no column 6, so FileItemOf must then be called with sourceFromRow
    // false, as the window does.
    if (withSource)
        SetCell(table, row, 6, TxtRc::GetRecordSrcText(record.recordSrc), record.recordSrc);
}

void AddTagRow(QTableWidget* table, const CPlaybackTagInfo& tag, const QString& name)
{
    const int row = NewRow(table);
    SetCell(table, row, 1, name, tag.chnId);
    // The tag-name cell carries the tag time as its value too; TagItemOf reads the time from
    // column 3.
    SetCell(table, row, 2, QString::fromUtf8(tag.tagName.c_str()), tag.tagTime);
    SetCell(table, row, 3, TimeText(int(tag.tagTime)), tag.tagTime);
    // Columns 4 and 5 hold edits, not items, so CellValue fails on them and EditText reads them
    // instead.
    table->setCellWidget(row, 4, SecondsEdit());
    table->setCellWidget(row, 5, SecondsEdit());
}

void AddLockRow(QTableWidget* table, const CPlaybackLockInfo& lock, const QString& name)
{
    const int row = NewRow(table);
    const int length = int(lock.endTime - lock.beginTime);
    SetCell(table, row, 1, name, lock.chnId);
    SetCell(table, row, 2, TimeText(int(lock.beginTime)), lock.beginTime);
    SetCell(table, row, 3, TimeText(int(lock.endTime)), lock.endTime);
    SetCell(table, row, 4, LengthText(length), length);
    // The remarks carry 0 as their value; LockItemOf does not read this column.
    SetCell(table, row, 5, QString::fromUtf8(lock.remarks.c_str()), 0);
}

bool CellValue(const QTableWidget* table, int row, int column, qint64& value)
{
    // dynamic_cast rejects both a null cell and any item of another type; value is left unchanged
    // on failure.
    const auto* cell = dynamic_cast<const ByFileItem*>(table->item(row, column));
    if (!cell)
        return false;
    value = cell->value();
    return true;
}

bool FileItemOf(const QTableWidget* table, int row, int source, bool sourceFromRow,
                DownloadRules::DownloadItem& item)
{
    // rowSource starts as the caller's source and is replaced only when the row has its own source
    // column.
    qint64 channel = 0, start = 0, end = 0, type = 0, rowSource = source;
    if (!CellValue(table, row, 1, channel) || !CellValue(table, row, 2, start)
        || !CellValue(table, row, 3, end) || !CellValue(table, row, 5, type))
        return false;
    if (sourceFromRow && !CellValue(table, row, 6, rowSource))
        return false;
    // Every value is narrowed to int when the item is built.
    item = {channel, int(rowSource), int(type), int(start), int(end)};
    return true;
}

bool TagItemOf(const QTableWidget* table, int row, int source, DownloadRules::DownloadItem& item)
{
    qint64 channel = 0, tagTime = 0;
    if (!CellValue(table, row, 1, channel) || !CellValue(table, row, 3, tagTime))
        return false;
    // The two offsets are passed on as the edits' raw text, unparsed.
    item = DownloadRules::TagItem(channel, source, int(tagTime), EditText(table, row, 4),
                                  EditText(table, row, 5));
    return true;
}

bool LockItemOf(const QTableWidget* table, int row, int source, DownloadRules::DownloadItem& item)
{
    qint64 channel = 0, start = 0, end = 0;
    if (!CellValue(table, row, 1, channel) || !CellValue(table, row, 2, start)
        || !CellValue(table, row, 3, end))
        return false;
    // Lock rows have no type column; the fixed type 18 is the same value the window's search
    // requests and "By Time" items use.
    item = {channel, source, 18, int(start), int(end)};
    return true;
}

} // namespace DownloadTables
