#pragma once

#include "base/page_form.h"
#include "event_records.h"
#include "service_manager.h"
#include "observer.h"
#include "svc_types.h"

#include <QPoint>

#include <atomic>
#include <list>

class MapRelation;
class MapTreeWdt;
class MapWidget;
class QButtonGroup;
class QPushButton;
class WidgetForm;

namespace Ui {
class MapForm;
}

// The e-map page: the map resource tree and the channel tree beside the map view, in review
// ("Map") or edit ("Edit Map") mode as the user's rights allow. It turns the library's map
// and device events into coalesced refresh requests of its children.
class MapForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent);
    ~MapForm() override;

    void initPage() override;
    void onPageClosed() override;
    // Called on the library's thread: copies what it needs and queues it.
    void Update(CEventBean* event) override;

    // True when the channel was found on a map and shown there.
    bool locateChnOnMap(CHN_ID channel);

    bool reviewMode() const { return m_review; }
    MapWidget* mapWidget() const;
    MapRelation* mapRelation() const;
    MapTreeWdt* mapTreeWdt() const;
    QPushButton* reviewMapBtn() const;
    QPushButton* editMapBtn() const;
    QWidget* editPanel() const;
    QWidget* previewPanel() const;

signals:
    void closeAllLiveWdt();
    void close_playback();
    void report_event(int type, qint64 param1, qint64 param2);
    void sel_map(COMMON_ID map);
    void find_point(COMMON_ID point);

public slots:
    void openVideoSlot(WidgetForm* window, QPoint p);
    void reviewClicked();
    void editClicked();
    void OnReportEvent(int type, qint64 param1, qint64 param2);
    void setBtnState(bool rootExists);
    void on_btnPicManage_clicked();
    void OnUpdateCloseAllStatus(bool anyOpen);
    void OnSetBtnVisible(bool visible);
    void OnSelChecked(bool checked);
    void OnAlarmCheck(bool checked);
    void OnDoorCheck(bool checked);
    void OnVideoCheck(bool checked);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void connectChildren();
    void setUpLooks();

    Ui::MapForm* ui; // owned
    QButtonGroup* m_modes; // owned, no parent
    bool m_review = false;
    bool m_noRootMap = true;
    std::atomic_bool m_shown{false};
    const std::list<int> m_groups{EVT_GROUP_EMAP, EVT_GROUP_DEVICE};
};
