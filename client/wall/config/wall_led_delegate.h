#pragma once

#include "common/no_focus_delegate.h"

// Paints the LED list's cells: no focus frame, the model's text colour kept when
// highlighted, a #3e3e3e line along each cell's bottom edge.
class WallLedDelegate : public NoFocusDelegate
{
    Q_OBJECT

public:
    using NoFocusDelegate::NoFocusDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
