#pragma once

#include "base/dialog_ex.h"
#include "ptz_records.h"
#include "svc_types.h"

#include <QString>

#include <list>

class QButtonGroup;

namespace Ui {
class LiveWatchDlg;
}

// Edits the automatic guard of a PTZ channel: on or off, and the preset, route or recorded
// patrol the camera takes after an idle time.
class LiveWatchDlg : public DialogEx
{
    Q_OBJECT

public:
    LiveWatchDlg(CHN_ID channel, QWidget* parent);
    ~LiveWatchDlg() override;

    void LoadGuardInfo();

    // The stored mode and target of a chosen mode (0 preset, 1 patrol) and target: the
    // recorded patrol, listed as 16, is mode 2.
    static void GuardOfChoice(int modeChoice, int target, int& mode, int& storedTarget);
    // The number and text under which the dialog lists a route; the recorded patrol, which the
    // library lists as 0 or 16, is 16.
    static int PatrolItemNumber(int routeId);

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnGetPresetList();
    void OnGetCruiseList();
    void OnGetModeStatus(int);

private:
    void FillPresetItems();
    void FillCruiseItems();
    void ShowTargets(int rc, void (LiveWatchDlg::*fill)());
    void SelectFirstPreset();
    void SelectFirstCruise();
    void SelectTarget(int data);
    void ShowError(const QString& text);

    Ui::LiveWatchDlg* ui; // owned
    QButtonGroup* m_radios;
    CHN_ID m_channel;
    int m_selectedTarget = 0;
    std::list<CCruiseBean> m_patrols;
    std::list<CResourceBean> m_presets;
    int m_selectedIndex = -1;
};
