#pragma once

#include "download/download_rules.h"

#include "record_records.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class CustomTableWdt;
class QTableWidget;

// The result rows both download windows show: files, tags and locks, each text cell a
// ByFileItem with its value, column 0 a check box.
namespace DownloadTables {

// Headers and widths (-1 leaves a width unset); the last column stretches.
void SetUpColumns(QTableWidget* table, const QStringList& headers, const QList<int>& widths);
// The channel's name, empty when the library does not know it.
QString ChannelName(CHN_ID channel);

// Columns: name, start, end, length, type, and the source when asked for.
void AddFileRow(QTableWidget* table, const CRecordBean& record, const QString& name,
                bool withSource);
// Columns: name, tag name, tag time, two number edits 5 to 600 holding 30.
void AddTagRow(QTableWidget* table, const CPlaybackTagInfo& tag, const QString& name);
// Columns: name, start, end, length, description.
void AddLockRow(QTableWidget* table, const CPlaybackLockInfo& lock, const QString& name);

// The rows of every tag (lock), channel by channel in ascending id; each channel's name is
// read once. The channels with their names, in that order.
using ChannelNames = QList<QPair<CHN_ID, QString>>;
ChannelNames FillTagRows(QTableWidget* table, const std::map<CHN_ID, RECORDTAG_LIST>& tags);
ChannelNames FillLockRows(QTableWidget* table, const std::map<CHN_ID, RECORDLOCK_LIST>& locks);

// The value carried by a cell; false when the cell is no ByFileItem.
bool CellValue(const QTableWidget* table, int row, int column, qint64& value);

// The start of a checked row; false when a cell it needs is missing.
bool FileItemOf(const QTableWidget* table, int row, int source, bool sourceFromRow,
                DownloadRules::DownloadItem& item);
bool TagItemOf(const QTableWidget* table, int row, int source, DownloadRules::DownloadItem& item);
bool LockItemOf(const QTableWidget* table, int row, int source, DownloadRules::DownloadItem& item);

// The items of the checked rows in table order, hidden rows left out when asked; the pass
// stops at a row whose cells are missing (logged).
using RowReader = std::function<bool(const QTableWidget*, int, DownloadRules::DownloadItem&)>;
QList<DownloadRules::DownloadItem> CheckedItems(const CustomTableWdt* table, bool skipHidden,
                                                const RowReader& read);

} // namespace DownloadTables
