#pragma once

#include "wall/scene/c_ini_flie_cfg_base.h"

#include "wall_records.h"

#include <map>

// The window of a wall that an alarm takes over, and what it showed before, kept across
// restarts in "AlarmLinkDx.ini" of the data folder. One for the whole client; its values are
// read and written on the UI thread, the file under a lock.
class CAlarmDXWallIni : public CIniFlieCfgBase
{
public:
    // Parts of the file for Save and Load.
    enum Part {
        PartAlarm = 0,
        PartWallInfo = 1,
        PartPatrol = 2,
        PartPanes = 3,
        PartAll = 4,
    };

    static CAlarmDXWallIni* GetInstance();

    // A holder of the file at this path: loads it when it exists, then writes it whole.
    explicit CAlarmDXWallIni(const QString& filePath);
    ~CAlarmDXWallIni();

    void Save(int part) override;
    void Load(int part) override;
    void Reset();

    bool m_bAlarming = false;
    int m_nTaskNo = -1;
    CXWWndIniInfo m_wndInfo;
    int m_nGroupId = -1; // the sequence the window ran before the takeover; 0 or less none
    std::map<int, CVideoWallSceneSubWndInfo> m_paneMap; // by pane index

private:
    void saveAlarm();
    void saveWallInfo();
    void savePatrol();
    void savePanes();
    void loadAlarm();
    void loadWallInfo();
    void loadPatrol();
    void loadPanes();
};
