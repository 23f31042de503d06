/*
 * Shows FrameSlots pictures in widgets found by native handle, with OSD text over them. Calls from
 * any thread only record their request under m_mutex and post one event. The handlers run on the
 * presenter's thread, where watch finds the widget, filters its events and reports its size and
 * visibility to FrameSlots. Paint draws the slot's picture and then the OSD areas. Widget
 * destruction and the destructor make FrameSlots forget the area.
 */
#include "stream/frame_presenter.h"

#include "stream/frame_slots.h"
#include "channel_cfg_records.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace omnilo::svc {

namespace {

QEvent::Type requestsEvent()
{
    // Registered once on first use, so requests and frames each keep one distinct type for as long
    // as the program runs.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type framesEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

FramePresenter::FramePresenter(FrameSlots& frameSlots)
    : m_slots(frameSlots)
{
}

FramePresenter::~FramePresenter()
{
    // Entries whose widget is null are only forgotten in FrameSlots; live widgets also stop being
    // filtered.
    for (const auto& [handle, area] : m_areas) {
        if (area)
            area->removeEventFilter(this);
        m_slots.forgetArea(handle);
    }
}

void FramePresenter::bind(N_HWND handle)
{
    {
        QMutexLocker lock(&m_mutex);
        m_toBind.insert(handle);
    }
    // exchange posts an event only when none is pending; later requests join the sets and are
    // served by that same event.
    if (!m_requestsPosted.exchange(true))
        QCoreApplication::postEvent(this, new QEvent(requestsEvent()));
}

void FramePresenter::refresh(N_HWND handle)
{
    {
        QMutexLocker lock(&m_mutex);
        m_toRefresh.insert(handle);
    }
    if (!m_requestsPosted.exchange(true))
        QCoreApplication::postEvent(this, new QEvent(requestsEvent()));
}

void FramePresenter::setOsdAreas(N_HWND handle, COSDArea* areas)
{
    {
        QMutexLocker lock(&m_mutex);
        if (areas)
            m_osd[handle] = areas;
        else
            m_osd.erase(handle);
    }
    // Binding is needed only while there is text to draw; the refresh repaints either way, so
    // cleared text disappears.
    if (areas)
        bind(handle);
    refresh(handle);
}

void FramePresenter::drawOsd(QWidget* area, N_HWND handle)
{
    COSDArea* areas = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_osd.find(handle);
        if (it != m_osd.end())
            areas = it->second;
    }
    if (!areas)
        return;
    QPainter painter(area);
    QFont font = painter.font();
    font.setPixelSize(qMax(10, area->height() / 14));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // The array given to setOsdAreas is read as eight entries and written here, so it must stay
    // valid until it is replaced or cleared.
    for (int i = 0; i < 8; ++i) {
        COSDArea& osd = areas[i];
        if (!osd.nShow || osd.strText.isEmpty())
            continue;
        // The client sets only the corner: the text gives the area its extent, so that a
        // press on the text picks the area.
        const QPoint corner = osd.rcArea.topLeft();
        osd.rcArea.setSize(metrics.size(Qt::TextSingleLine, osd.strText));
        const QPoint baseline(corner.x(), corner.y() + metrics.ascent());
        painter.setPen(Qt::black);
        painter.drawText(baseline + QPoint(1, 1), osd.strText);
        painter.setPen(Qt::white);
        painter.drawText(baseline, osd.strText);
    }
}

void FramePresenter::framesReady()
{
    // One event at a time: a GUI thread that falls behind sees only the newest pictures.
    if (!m_framesPosted.exchange(true))
        QCoreApplication::postEvent(this, new QEvent(framesEvent()));
}

bool FramePresenter::event(QEvent* event)
{
    if (event->type() == requestsEvent()) {
        handleRequests();
        return true;
    }
    if (event->type() == framesEvent()) {
        showFrames();
        return true;
    }
    return QObject::event(event);
}

void FramePresenter::handleRequests()
{
    // Cleared before the sets are taken: a request added after the swap posts a new event instead
    // of waiting unseen.
    m_requestsPosted = false;
    std::set<N_HWND> toBind;
    std::set<N_HWND> toRefresh;
    {
        QMutexLocker lock(&m_mutex);
        toBind.swap(m_toBind);
        toRefresh.swap(m_toRefresh);
    }
    for (N_HWND handle : toBind)
        watch(handle);
    for (N_HWND handle : toRefresh) {
        auto it = m_areas.find(handle);
        if (it != m_areas.end() && it->second)
            it->second->update();
    }
}

void FramePresenter::watch(N_HWND handle)
{
    auto known = m_areas.find(handle);
    if (known != m_areas.end() && known->second)
        return;
    // A handle with no widget yet is dropped; a later bind of it tries again.
    QWidget* area = QWidget::find(static_cast<WId>(handle));
    if (!area)
        return;
    m_areas[handle] = area;
    m_handles[area] = handle;
    area->installEventFilter(this);
    // The entries are removed when the widget dies, so later lookups by handle or by object miss
    // it.
    connect(area, &QObject::destroyed, this, [this, handle](QObject* gone) {
        m_handles.erase(gone);
        m_areas.erase(handle);
        {
            QMutexLocker lock(&m_mutex);
            m_osd.erase(handle);
        }
        m_slots.forgetArea(handle);
    });
    noteArea(handle, area, area->isVisible());
}

void FramePresenter::noteArea(N_HWND handle, QWidget* area, bool visible)
{
    FrameSlots::Area info;
    info.ratio = area->devicePixelRatioF();
    // In device pixels, the size FrameSlots renders at: a 400x300 widget at ratio 2 asks for
    // 800x600.
    info.size = area->size() * info.ratio;
    info.visible = visible;
    m_slots.setArea(handle, info);
}

void FramePresenter::showFrames()
{
    // Cleared first, so frames arriving while these areas repaint post a fresh event.
    m_framesPosted = false;
    for (N_HWND handle : m_slots.unshown()) {
        auto it = m_areas.find(handle);
        if (it != m_areas.end() && it->second)
            it->second->update();
    }
}

bool FramePresenter::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = m_handles.find(watched);
    if (it == m_handles.end())
        return false;
    auto* area = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Resize:
        // These cases return false, so the widget still handles the event itself.
        noteArea(it->second, area, area->isVisible());
        return false;
    case QEvent::Show:
        noteArea(it->second, area, true);
        return false;
    case QEvent::Hide:
        noteArea(it->second, area, false);
        return false;
    case QEvent::Paint: {
        QImage picture;
        if (!m_slots.paintable(it->second, picture)) {
            if (area->testAttribute(Qt::WA_OpaquePaintEvent)) {
                // No picture now: Qt did not clear the area for this paint, so its background
                // is laid here, and Qt clears it itself from the next paint on.
                area->setAttribute(Qt::WA_OpaquePaintEvent, false);
                QPainter background(area);
                background.fillRect(area->rect(), area->palette().brush(area->backgroundRole()));
            }
            return false;
        }
        // The picture covers the area: Qt need not clear it first at every frame.
        area->setAttribute(Qt::WA_OpaquePaintEvent, picture.size() == area->size() * area->devicePixelRatioF());
        // Drawn as rendered: the picture is already at the area's size and format.
        {
            QPainter painter(area);
            painter.drawImage(0, 0, picture);
        }
        drawOsd(area, it->second);
        // Returning true keeps the widget's own paint handler from drawing over the picture.
        return true;
    }
    default:
        return false;
    }
}

} // namespace omnilo::svc
