/*
 * The base delegate draws each alarm history cell, then the level column gets the shared level
 * drawing from the page's records and the preview column gets one of three picture icons. The view
 * is told each preview cell's rect and supplies the hovered row.
 */
#include "alarm/alarm_history_delegate.h"

#include "alarm/alarm_delegate.h"
#include "alarm/alarm_history_model_ex.h"
#include "alarm/alarm_history_view_ex.h"

#include <QPainter>
#include <QPixmap>

AlarmHistoryDelegate::AlarmHistoryDelegate(QObject* parent, AlarmRecordHistoryViewEx* view,
                                           QList<CAlarmBean>* pageRecords)
    : NoFocusDelegate(parent)
    , m_view(view)
    , m_records(pageRecords)
{
}

void AlarmHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    const QRect r = option.rect;
    const int row = index.row();
    if (index.column() == ALarmHistoryModelEx::HColLevel && m_records
        && row < m_records->size()) {
        const QColor text = index.data(Qt::ForegroundRole).value<QColor>();
        // When the model gives no valid foreground colour, the palette's text colour is used
        // instead.
        AlarmDelegate::PaintLevel(painter, r, m_records->at(row).level,
                                  text.isValid() ? text : option.palette.color(QPalette::Text));
    } else if (index.column() == ALarmHistoryModelEx::HColPreview && m_view) {
        m_view->SetIconCellRect(index, r);
        QString icon = QStringLiteral(":/pic/button/picture_normal.png");
        // The model's UserRole marks an alarm without a picture, and that icon takes precedence
        // over the hover icon.
        if (index.data(Qt::UserRole).toBool())
            icon = QStringLiteral(":/pic/button/nopicture.png");
        else if (m_view->HoverIconRow() == row)
            icon = QStringLiteral(":/pic/button/picture_active.png");
        painter->drawPixmap(r.left(), r.top() + (r.bottom() - r.top() - 15) / 2, QPixmap(icon));
    }
}
