#pragma once

#include "alarm/alarm_icon_view_ex.h"

// The table of the alarm history: the picture icon of the "Preview" column, which the
// pointer highlights and a press asks for. Serves at most 200 rows.
class AlarmRecordHistoryViewEx : public AlarmIconViewEx
{
    Q_OBJECT
public:
    static const int kMaxRows = 200;

    explicit AlarmRecordHistoryViewEx(QWidget* parent = nullptr);

signals:
    void getAlarmInfoSignal(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    // The icon's 16 pixels at the cell's left.
    bool IconHit(const QRect& cell, const QPoint& pos) const override;
    void IconPressed(int row) override;
};
