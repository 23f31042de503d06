#pragma once

#include "play_records.h"

#include <QWidget>

class PlayCtrlLayout;

namespace Ui {
class PlaybackPlayctrl;
}

// The control bar under the playback panes. It decides nothing itself: its buttons ask the
// page, and the page tells it the playback type (which controls show) and the selected
// pane's state (which are enabled).
class PlaybackPlayctrl : public QWidget
{
    Q_OBJECT

public:
    // The widgets of the bar whose visibility follows the playback type.
    enum BarPart {
        PartLayoutSnap, // btnLayout, btnSnapAll
        PartCloseAll,
        PartLockTag, // btnLock, btnTag, btnTagDetail
        PartSmart,   // smart_frame
        PartSync,
        PartSteps,   // btnStepBack, btnStepForward
        PartPlay,
        PartStop,
        PartSpeed,   // sldSpeed, label_speed
        PartDownload,
        PartDividers,
        PartCount
    };
    enum Visibility { Hidden = 0, Shown = 1, Unchanged = 2 };
    // The visibility of each part for a playback type; false for a type the bar does not
    // adapt to.
    static bool VisibilityOf(int type, Visibility (&parts)[PartCount]);

    // What UpdatePlayState enables, from the pane's state.
    struct PlayInput
    {
        int type = 0;
        bool syncMode = false;
        int playSource = 0;
        bool noRecords = false;
        bool playing = false;
        bool paused = false;
        bool stepAllowed = false;
    };
    struct EnableState
    {
        bool lock = false;
        bool tags = false;
        bool play = false;
        bool stopAndSpeed = false;
        bool steps = false;
        bool smartEdit = false;   // type 300: btnSmartEdit
        bool smartSearch = false; // type 300: btnSmartSearch and sldSmart
    };
    // False for a type UpdatePlayState does not handle.
    static bool EnableRules(const PlayInput& in, EnableState& out);

    explicit PlaybackPlayctrl(QWidget* parent = nullptr);
    ~PlaybackPlayctrl() override;

    void SetPlaybackType(int type);
    void UpdatePlayState(bool syncMode, int playSource, bool noRecords,
                         const CPlayStatusBean& status, bool lockActive);
    void SetFullScreenButton(bool fullScreen);
    bool IsCursorInside() const;
    // Strictly inside the bar's rectangle, placed at `origin` plus its position in the parent.
    static bool IsCursorInside(const QRect& bar, const QPoint& origin, const QPoint& cursor);
    int GetSensitivity() const;
    PlayCtrlLayout* layoutPicker() const { return m_picker; }
    int playbackType() const { return m_type; }
    // The bar's buttons, for the page that answers them.
    Ui::PlaybackPlayctrl* form() const { return m_ui; }

signals:
    void play_record(bool play);
    void changePlaySpeed(PLAYBACK_SPEED_E speed);
    void sync_play(bool sync);
    void download_event();
    void smart_area(bool on);
    void clear_all_area(bool full);
    void samrtrecord_search(bool on);
    void rec_lock(bool on);

public slots:
    void OnBtnPlayClicked();
    void OnBtnSyncClicked();
    void OnSpeedChanged(int index);
    void on_btnLayout_clicked();
    void OnBtnDownLoad();
    void OnBtnSmartCusotm(bool on);
    void OnBtnSmartAll();
    void OnBtnSmartClear();
    void OnSamrtRecordSearch();
    void OnBtnLockRecord(bool on);
    void OnSetBtnLockStatus(bool on);

private:
    void nameWidgets();
    void connectWidgets();
    void bindSpeeds(const PLAYBACK_SPEED_E* values, const QString* labels, int count);
    void SelectSpeed(int speed);
    void SetSyncMode(bool sync);
    void ShowPlayState(bool idle);
    void ShowSyncState(bool sync);
    void ShowSmartEditTip();
    void EnableSmartAreaButtons();
    void ShowLockTip();
    QList<QWidget*> partWidgets(BarPart part) const;

    Ui::PlaybackPlayctrl* m_ui; // owned
    PlayCtrlLayout* m_picker;   // owned by the bar
    int m_type = 0;
    const PLAYBACK_SPEED_E* m_speedList = nullptr; // not owned: a static table
    const QString* m_speedShow = nullptr;          // not owned: a static table
    int m_speedCount = 0;
};
