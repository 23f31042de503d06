#pragma once

#include "common/record_check_model.h"

#include "batch_records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <list>

class CustomIconBtn;
class QWidget;

// What the alarm plan page's two lists share: their tool bar, their table's columns, their
// reload and the outcome of a batch call.
namespace CheckTableTools {

// Gives each button its normal and hover icon, ":/pic/button/<name>_normal.png" and
// "_active.png", names the tool bar for the style sheet and sets the columns' widths, the
// last one stretching.
void SetupTools(const QList<QPair<CustomIconBtn*, QString>>& buttons, QWidget* toolPanel,
                QTableView* view, const QList<int>& widths);

// One batch item a ticked id, in ticking order.
std::list<CBatchTaskResult> BatchItems(const QList<int>& ids);

// The error text of a failed call, or the numbers of a batch in which an item failed.
void ShowBatchOutcome(int rc, std::list<CBatchTaskResult>& items);

// Shows what a read gave: the records, or none after a failure (with its text), inside one
// model reset either way; keeps the scroll position, filter and sort.
template <class Record>
void ShowRead(int rc, const std::list<Record>& read, RecordCheckModel<Record>* model,
              QTableView* view);

void ShowError(int rc);
int ScrollValue(const QTableView* view);
void RestoreScroll(QTableView* view, int value);

template <class Record>
void ShowRead(int rc, const std::list<Record>& read, RecordCheckModel<Record>* model,
              QTableView* view)
{
    const int scroll = ScrollValue(view);
    model->SetRecords(rc == 0 ? QList<Record>(read.begin(), read.end()) : QList<Record>());
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    RestoreScroll(view, scroll);
}

} // namespace CheckTableTools
