#pragma once

#include "common/table_view_ex.h"

#include <QRect>
#include <QVector>

// The table of the latest alarms: a play icon in the "Preview" column that the pointer
// highlights and a press opens. Serves at most 300 rows.
class AlarmRecordViewEx : public TableViewEx
{
    Q_OBJECT
public:
    static const int kMaxRows = 300;

    explicit AlarmRecordViewEx(QWidget* parent = nullptr);

    // Called while the delegate paints the preview cell: only the row painted last keeps one.
    void SetPlayCellRect(const QModelIndex& index, const QRect& rect);
    int HoveredPlayRow() const { return m_hoverPlayRow; }

signals:
    void getAlarmInfoSignal(int row);
    void openPreviewSig(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool OnPlayIcon(const QModelIndex& index, const QPoint& pos) const;

    int m_hoverPlayRow = -1;
    QVector<QRect> m_playRects;
};
