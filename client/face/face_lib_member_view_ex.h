#pragma once

#include "common/table_view_ex.h"

#include <QList>
#include <QRect>
#include <QVector>

// The member table's view: follows which icon of the Operation column is under the mouse
// and reports clicks on the icons.
class FaceLibMemberViewEx : public TableViewEx
{
    Q_OBJECT

public:
    // A page never holds more than 32 members.
    static const int kMaxRows = 32;

    explicit FaceLibMemberViewEx(QWidget* parent = nullptr);

    int HoverState(int row) const { return row >= 0 && row < kMaxRows ? hoverStates[row] : 0; }
    // The delegate writes where it painted a row's Operation cell.
    void SetOperationRect(int row, const QRect& rect);
    QRect OperationRect(int row) const;

signals:
    void signalEdit(int row);
    void signalDel(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ClearHover();

    QVector<int> hoverStates; // 0 none, 1 edit icon, 2 delete icon
    QList<QRect> operationRects;
    int hoverRow = -1;
};
