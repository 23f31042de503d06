/*
 * A single-selection table view that emits the current row whenever the selection changes.
 */
#include "face/face_alarm_record_ex.h"

FaceAlarmRecordEx::FaceAlarmRecordEx(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FaceAlarmRecordEx::selectionChanged(const QItemSelection& selected,
                                         const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
    // Row -1 means there is no current index, and then nothing is emitted.
    const int row = currentIndex().row();
    if (row != -1)
        emit rowSelectChanged(row);
}
