#pragma once

#include "wall_records.h"

#include <QWidget>

class QMovie;
class QTimer;

namespace Ui {
class WallContral;
}

// The power panel of one wall's screens: its serial port and protocol, daily switching,
// switching all screens now or after a delay. Reads the wall's settings once, when built.
class WallContral : public QWidget
{
    Q_OBJECT

public:
    WallContral(WALL_ID wallId, QWidget* parent);
    ~WallContral() override;

    WALL_ID wallId() const { return m_wallId; }
    const QTimer* delayTimer() const { return m_delayTimer; }

public slots:
    void OnTimingOnChkChanged();
    void OnTimingOffChkChanged();
    void OnDelayChkChanged();
    void OnSaveConfig();
    void OnSwitchOnAll();
    void OnSwitchOffAll();
    void OnCanelSwitchOff();
    void OnDelayTimeOut();

private:
    void initControls();
    void loadConfig();
    // Shows the outcome of a switch or a cancel; a success may end the delay's pop-up.
    void finishSwitch(int result, bool endsDelay);

    Ui::WallContral* ui; // owned
    WALL_ID m_wallId;
    CVideoWallScreenCtrlInfo m_ctrlInfo;
    QTimer* m_delayTimer; // owned, no parent
    QMovie* m_movie;      // owned, no parent
};
