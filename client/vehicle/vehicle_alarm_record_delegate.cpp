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
