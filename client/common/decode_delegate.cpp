/*
 * Paints each cell as the base delegate does, then, in the operation column, hands the cell rect
 * to the view and draws four pictures 32 pixels apart, each chosen by the view for its hover
 * state.
 */
#include "common/decode_delegate.h"

#include "common/decode_manager_view_ex.h"

#include <QPainter>

DecodeDelegate::DecodeDelegate(DecodeManagerViewEx* view, int operationColumn)
    : NoFocusDelegate(view)
    , m_view(view)
    , m_operationColumn(operationColumn)
{
}

void DecodeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != m_operationColumn || !m_view)
        return;
    const QRect& rect = option.rect;
    // The rect is stored before drawing, so the view's hit tests use the cell as last painted.
    m_view->setRowButtonRect(rect, index);
    // Centres the 23-pixel-high pictures, e.g. top 100 and bottom 131 give 100 + (31 - 23) / 2 =
    // 104.
    const int top = ButtonTop(rect.top(), rect.bottom());
    for (int button = 0; button < 4; ++button) {
        const QImage picture(m_view->getOperatorIcon(index.row(), button));
        painter->drawPixmap(rect.left() + button * 32, top, QPixmap::fromImage(picture));
    }
}
