#pragma once

#include "alarm/alarm_icon_view_ex.h"

// The table of the latest alarms: a play icon in the "Preview" column that the pointer
// highlights and a press opens. Serves at most 300 rows.
class AlarmRecordViewEx : public AlarmIconViewEx
{
    Q_OBJECT
public:
    static const int kMaxRows = 300;

    explicit AlarmRecordViewEx(QWidget* parent = nullptr);

    void SetPlayCellRect(const QModelIndex& index, const QRect& rect)
    {
        SetIconCellRect(index, rect);
    }
    int HoveredPlayRow() const { return HoverIconRow(); }

signals:
    void getAlarmInfoSignal(int row);
    void openPreviewSig(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    bool IconHit(const QRect& cell, const QPoint& pos) const override;
    void IconPressed(int row) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
