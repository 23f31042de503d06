#pragma once

#include "common/no_focus_delegate.h"

class DecodeManagerViewEx;

// Paints a device table: the status colour on selected rows and, in the operation column,
// the four operation buttons, remembering where they were drawn for the view's hit test.
class DecodeDelegate : public NoFocusDelegate
{
    Q_OBJECT

public:
    explicit DecodeDelegate(DecodeManagerViewEx* view, int operationColumn = 7);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The top of the buttons in a cell from top to bottom (inclusive).
    static int ButtonTop(int top, int bottom) { return top + (bottom - top - 23) / 2; }

private:
    DecodeManagerViewEx* m_view; // not owned
    int m_operationColumn;
};
