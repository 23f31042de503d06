#pragma once

#include "base/page_types.h"

#include "traffic_records.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

class CustomPlotReal;
class DevicePanel;
class LiveVideoManager;
class PassengerRealChnPanel;
class PassengerRealPlayCtrl;
class QTimer;

namespace Ui {
class PassengerReal;
}

// The "Realtime Statistics" tab: ticked counting cameras of one device are searched for the
// people entered, left and remaining since midnight, again every 30 s, and charted over the
// last seven results; any camera plays in the grid, which goes full screen.
class PassengerReal : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 30000;
    static constexpr int kProgressMs = 1000;

    explicit PassengerReal(QWidget* parent = nullptr);
    ~PassengerReal() override;

    // Which panes of screen 7 play which channel; the channel panel of the view built last
    // is rebuilt after each change.
    static void addPlayingWnd(CHN_ID channel, N_HWND wnd);
    static void removePlayingWnd(N_HWND wnd);
    static bool hasPlayingWnd(CHN_ID channel);

    void InitReal();
    void CloseReal();

    // For the page and the tests.
    bool IsFullScreen() const { return m_fullScreen; }
    bool IsSearching() const;
    bool IsCounting() const;
    const CTrafficStatisticsCond& Condition() const { return m_cond; }
    QSet<CHN_ID> CountedSet() const { return m_counted; }
    qint64 CurrentDevice() const { return m_currentDevice; }
    PassengerRealChnPanel* ChannelPanel() const;
    LiveVideoManager* Grid() const;
    PassengerRealPlayCtrl* PlayCtrl() const;
    CustomPlotReal* Chart() const;
    QWidget* ChannelColumn() const;
    // Entered, left and remaining, as shown.
    QStringList CountTexts() const;
    // The chart's first and last time, its zero and its top, as shown.
    QStringList AxisTexts() const;
    QTimer* RefreshTimer() const { return m_refreshTimer; }
    QTimer* ProgressTimer() const { return m_progressTimer; }

signals:
    void real_full_screen(TAB_PAGE_E page, bool full);

public slots:
    void OnFullScreen();
    void OnFullScreenTimeout();
    void OnSelChanged();
    void OnGetSearchProgress();
    void OnSearchPassengerReal();
    void OnStopSearchData();
    void OnSearchTimeout();
    void OnUpdateXYlabels(QString xBegin, QString xEnd, uint yMin, uint yMax);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void StopSearch();
    void FillCondition();
    void AdvanceDay();
    CPassengerRealData SumTrafficData(const std::list<CTrafficStatisticsData>& rows) const;
    void ShowCounts(const CPassengerRealData& sample);
    void ResetCounts();
    void SetRunTimeNames();
    void Connect();
    static void LinkRegistry();

    Ui::PassengerReal* ui; // owned
    QSet<CHN_ID> m_counted;
    qint64 m_currentDevice = -1;
    CTrafficStatisticsCond m_cond;
    long long m_handle = 0;
    QTimer* m_refreshTimer;  // owned by the view
    QTimer* m_progressTimer; // owned by the view
    bool m_fullScreen = false;

    static QPointer<DevicePanel> s_registryPanel;
};
