#include "vehicle/vehicle_alarm_record_delegate.h"

#include "vehicle/vehicle_pic_frame.h"

#include <QPainter>

void VehicleAlarmRecordDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != 0)
        return;
    // Null bytes, and bytes that do not decode, draw the unidentified plate.
    const QPixmap picture = VehiclePicFrame::Thumbnail(index.data(Qt::DisplayRole).toByteArray());
    const QRect cell = option.rect;
    const int x = cell.left() + (cell.width() - picture.width()) / 2;
    const int y = cell.top() + (cell.height() - picture.height()) / 2;
    painter->drawPixmap(x, y, picture);
}

void VehicleAlarmRecordDelegate::initStyleOption(QStyleOptionViewItem* option,
                                                 const QModelIndex& index) const
{
    NoFocusDelegate::initStyleOption(option, index);
    // Column 0's display value is the picture's bytes: the cell shows the picture, not them.
    if (index.column() == 0) {
        option->text.clear();
        option->features &= ~QStyleOptionViewItem::HasDisplay;
    }
}
