/*
 * Each cell of the latest alarms table is first drawn by the styled delegate, then drawn over: a
 * dark line along its bottom, and in the level and preview columns extra drawing taken from the
 * record list and the view. The list is indexed by model row, so a row past its end gets no level.
 * PaintLevel is static and needs only a painter and a cell, so other alarm tables reuse it.
 */
#include "alarm/alarm_delegate.h"

#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_model_ex.h"
#include "alarm/alarmrecord_view_ex.h"

#include <QPainter>
#include <QPixmap>

AlarmDelegate::AlarmDelegate(QObject* parent, AlarmRecordViewEx* view, QList<CAlarmBean>* list)
    : QStyledItemDelegate(parent)
    , m_view(view)
    , m_list(list)
{
}

void AlarmDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    // Dropping the focus state removes the focus frame, and setting HighlightedText to the row's
    // foreground keeps selected rows in their own text colour.
    opt.state &= ~QStyle::State_HasFocus;
    const QBrush text(index.data(Qt::ForegroundRole).value<QColor>());
    opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, text);
    QStyledItemDelegate::paint(painter, opt, index);

    const QRect r = option.rect;
    const QPen pen = painter->pen();
    painter->setPen(QColor(0x26, 0x30, 0x40));
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->setPen(pen);

    const int row = index.row();
    if (index.column() == ALarmRecordModelEx::ColLevel && m_list && row < m_list->size()) {
        PaintLevel(painter, r, m_list->at(row).level, text.color());
    } else if (index.column() == ALarmRecordModelEx::ColPreview && m_view) {
        m_view->SetPlayCellRect(index, r);
        const QPixmap icon(m_view->HoveredPlayRow() == row
                               ? QStringLiteral(":/pic/minibtn/play_recording_hl.png")
                               : QStringLiteral(":/pic/minibtn/play_recording.png"));
        // The icon is placed as if 15 px high: a cell from y 0 to 29 puts it at y 7.
        painter->drawPixmap(r.left() + 26, r.top() + (r.bottom() - r.top() - 15) / 2, icon);
    }
}

void AlarmDelegate::PaintLevel(QPainter* painter, const QRect& r, int level, const QColor& text)
{
    const QPen pen = painter->pen();
    const QString levelText = AlarmRecordForm::AlarmLevelText(level);
    const int w = AlarmRecordForm::TextPixelWidth(painter, levelText);
    // The 12 px square is centred on cx and the text ends 11 px left of it; for a cell from y 0 to
    // 29, d is 9, so the square spans y 9 to 21 and the text baseline sits at y 20.
    const int cx = (r.left() + r.right()) / 2;
    const int d = (r.bottom() - r.top() - 11) / 2;
    painter->setPen(text);
    painter->drawText(QPoint(cx - w - 11, r.top() + d + 11), levelText);
    painter->setPen(Qt::white);
    painter->setBrush(AlarmRecordForm::AlarmLevelColor(level));
    painter->drawRoundedRect(QRect(cx - 6, r.top() + d, 12, 12), 2, 2);
    painter->setPen(pen);
}
