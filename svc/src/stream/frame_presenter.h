#pragma once

#include "svc_types.h"

struct COSDArea;

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <map>
#include <set>

class QWidget;

namespace omnilo::svc {

class FrameSlots;

// Shows the handles' pictures on the GUI thread. It filters the events of each area widget
// (QWidget::find of the handle): a paint event draws the handle's slot at 1:1 when it holds
// a picture, and lets the widget paint itself otherwise; resizes, shows and hides tell the
// slots what to render. Requests from other threads arrive as posted events.
class FramePresenter : public QObject
{
public:
    explicit FramePresenter(FrameSlots& frameSlots);
    ~FramePresenter() override;

    // Any thread. Watches the handle's widget from now on (once per widget).
    void bind(N_HWND handle);
    // Any thread. New pictures wait in the slots: one posted event repaints their areas.
    void framesReady();
    // Any thread. The handle's area repaints itself (its picture was dropped).
    void refresh(N_HWND handle);
    // Any thread. The eight overlay areas drawn over the handle's picture from now on (null:
    // none). The array is its owner's: it is read only here, on the GUI thread, where its
    // owner changes it. Drawing gives each shown area's rectangle the extent of its text.
    void setOsdAreas(N_HWND handle, COSDArea* areas);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handleRequests();
    void watch(N_HWND handle);
    void noteArea(N_HWND handle, QWidget* area, bool visible);
    void showFrames();
    void drawOsd(QWidget* area, N_HWND handle);

    FrameSlots& m_slots;
    QMutex m_mutex; // guards the two request sets
    std::set<N_HWND> m_toBind;
    std::set<N_HWND> m_toRefresh;
    std::map<N_HWND, COSDArea*> m_osd; // not owned
    std::atomic<bool> m_requestsPosted{false};
    std::atomic<bool> m_framesPosted{false};
    // GUI thread only.
    std::map<N_HWND, QPointer<QWidget>> m_areas;
    std::map<const QObject*, N_HWND> m_handles;
};

} // namespace omnilo::svc
