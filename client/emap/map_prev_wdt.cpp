/*
 * Draws the map overview and turns drags on it into scroll requests. The view pushes the visible
 * rectangle in through drawRectSlot and the thumbnail size through setThumbSize. A drag moves the
 * rectangle, repaints, and emits moveMapSig with coordinates made relative to the thumbnail.
 */
#include "map_prev_wdt.h"
#include "ui_map_prev_wdt.h"

#include "common_util.h"
#include "emap/map_math.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOption>

MapPrevWdt::MapPrevWdt(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapPrevWdt)
{
    ui->setupUi(this);
    setAutoFillBackground(true);
}

MapPrevWdt::~MapPrevWdt()
{
    delete ui;
}

void MapPrevWdt::drawRectSlot(double x, double y, double w, double h)
{
    m_visibleRect = QRectF(x, y, w, h);
    update();
}

void MapPrevWdt::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Drawing PE_Widget lets a style sheet paint this widget's background.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    // Read on every paint: the view rewrites the file with each map it loads.
    const QImage thumb(QString::fromStdString(CCommonUtil::GetPicTempDir()) + QStringLiteral("/temp.jpg"));
    if (!thumb.isNull())
        painter.drawImage((width() - thumb.width()) / 2, (height() - thumb.height()) / 2, thumb);

    const QRectF& r = m_visibleRect;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(Qt::lightGray));
    painter.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
    painter.fillRect(MapMath::OverviewFillRect(r, m_thumbSize), QBrush(QColor(0xf7, 0xff, 0x57), Qt::Dense4Pattern));
}

void MapPrevWdt::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = event->localPos().toPoint();
}

void MapPrevWdt::mouseMoveEvent(QMouseEvent* event)
{
    // With mouse tracking off, Qt sends move events only while a button is held, so this runs only
    // during a drag. Only the movement since the previous event is applied, because m_lastPos is
    // moved to each new position at the end.
    const QPoint pos = event->localPos().toPoint();
    m_visibleRect = MapMath::OverviewDragRect(m_visibleRect, pos - m_lastPos, m_thumbSize);
    update();
    const QPointF origin = MapMath::OverviewThumbOrigin(m_thumbSize);
    emit moveMapSig(m_visibleRect.x() - origin.x(), m_visibleRect.y() - origin.y(), m_visibleRect.width(),
                    m_visibleRect.height());
    QWidget::mouseMoveEvent(event);
    m_lastPos = pos;
}
