#pragma once

#include "common/table_view_ex.h"

#include <QRect>
#include <QVector>

// An alarm table with an icon in one column that the pointer highlights and a press acts
// on; the delegate tells where it drew the icon cell. Serves rows up to a fixed count.
class AlarmIconViewEx : public TableViewEx
{
    Q_OBJECT
public:
    AlarmIconViewEx(QWidget* parent, int maxRows, int iconColumn);

    // Called while the delegate paints the icon cell: only the row painted last keeps one.
    void SetIconCellRect(const QModelIndex& index, const QRect& rect);
    int HoverIconRow() const { return m_hoverIconRow; }

protected:
    virtual bool IconHit(const QRect& cell, const QPoint& pos) const = 0;
    virtual void IconPressed(int row) = 0;

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool OnIcon(const QModelIndex& index, const QPoint& pos) const;

    const int m_maxRows;
    const int m_iconColumn;
    int m_hoverIconRow = -1;
    QVector<QRect> m_iconRects;
};
