#include "common/alarm_history_view_ex.h"

#include <QHeaderView>

AlarmHistoryViewEx::AlarmHistoryViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    // Runs after the base's handler of the same signal and takes its arrow away again.
    connect(horizontalHeader(),
            &QHeaderView::sectionPressed,
            this,
            &AlarmHistoryViewEx::onHeaderClicked);
}

void AlarmHistoryViewEx::onHeaderClicked(int)
{
    horizontalHeader()->setSortIndicatorShown(false);
}
