#pragma once

#include "common/no_focus_delegate.h"

// Draws the plate picture of the alarm table's column 0, 100 wide and centred in its cell.
class VehicleAlarmRecordDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    using NoFocusDelegate::NoFocusDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
