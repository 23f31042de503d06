#pragma once

#include "base/page_form.h"
#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QPoint>

class MapWidget;
class WidgetForm;

// The e-map page: for now the map view alone, in review mode, following the library's map
// events.
class MapForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent);
    ~MapForm() override;

    void initPage() override;
    void onPageOpened() override;
    void Update(CEventBean* event) override;

    MapWidget* mapWidget() const { return m_view; }

    // True when the channel was found on a map and shown there.
    bool locateChnOnMap(qint64 channel);

signals:
    void sel_map(COMMON_ID map);
    void find_point(COMMON_ID point);
    void report_event(int type, qint64 param1, qint64 param2);

public slots:
    void openVideoSlot(WidgetForm* window, QPoint p);
    void OnReportEvent(int type, qint64 param1, qint64 param2);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MapWidget* m_view = nullptr;
    bool m_shown = false;
};
