#pragma once

#include "common/table_view_ex.h"

#include <QRect>
#include <QVector>

// The table of the alarm history: the picture icon of the "Preview" column, which the
// pointer highlights and a press asks for. Serves at most 200 rows.
class AlarmRecordHistoryViewEx : public TableViewEx
{
    Q_OBJECT
public:
    static const int kMaxRows = 200;

    explicit AlarmRecordHistoryViewEx(QWidget* parent = nullptr);

    // Called while the delegate paints the preview cell: only the row painted last keeps one.
    void SetIconRect(const QModelIndex& index, const QRect& rect);
    int HoverIconRow() const { return m_hoverIconRow; }

signals:
    void getAlarmInfoSignal(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool OnIcon(const QModelIndex& index, const QPoint& pos) const;

    int m_hoverIconRow = -1;
    QVector<QRect> m_iconRects;
};
