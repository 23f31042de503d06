#pragma once

#include "common/no_focus_delegate.h"

class FaceLibMemberViewEx;

// Paints the member table's cells and the Operation column's edit and delete icons,
// highlighted while hovered.
class FaceLibMemberDelegate : public NoFocusDelegate
{
    Q_OBJECT

public:
    FaceLibMemberDelegate(FaceLibMemberViewEx* view, QObject* parent);

    void paint(QPainter* painter,
               const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    FaceLibMemberViewEx* m_view; // not owned
};
