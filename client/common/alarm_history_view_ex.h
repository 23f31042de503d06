#pragma once

#include "common/table_view_ex.h"

// The table of the message history: it never shows a sort arrow, since the history keeps
// its newest-first order.
class AlarmHistoryViewEx : public TableViewEx
{
    Q_OBJECT

public:
    explicit AlarmHistoryViewEx(QWidget* parent = nullptr);

public slots:
    void onHeaderClicked(int section);
};
