#pragma once

#include "wall/page/wall_ctrl_rules.h"

#include "play_records.h"
#include "record_records.h"
#include "svc_types.h"

#include <QWidget>

namespace Ui {
class WallCtrlWindow;
}
class PlayCtrlLayout;
class WallPane;

// The control bar's page for the selected pane and its window: layouts, stacking, lock, full
// screen, decoding, playback speed, the timeline and what the pane shows. It emits; the bar
// acts.
class WallCtrlWindow : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlWindow(QWidget* parent = nullptr);
    ~WallCtrlWindow() override;

    void setCurPane(WallPane* pane);
    void setCtrlVisible(bool fullScreen, bool windowButtons, int mode);
    void setPlayTime(N_TIME_T time);
    int playState() const { return m_nPlayState; }

signals:
    void set_layout(VIDEO_LAYOUT_E layout);
    void set_bottom();
    void set_lock();
    void pause_play(bool pause);
    void stop_play();
    void live_view();
    void play_back();
    void speed_play(PLAYBACK_SPEED_E speed);
    void close_wnd();
    void maximize();
    void play_record(N_TIME_T time, RECORD_SRC_E source);
    void get_play_time();

public slots:
    void on_btn1_clicked();
    void on_btn4_clicked();
    void on_btn9_clicked();
    void on_btn16_clicked();
    void on_btnLayout_clicked();
    void on_btnPlay_clicked();
    void on_btnBottom_clicked();
    void on_btnLock_clicked();
    void OnSpeedChanged(int value);
    void OnChangeStream(void* pane, int stream);
    void OnChangePreset(void* pane, CHN_ID channel, int preset);
    void OnDeleteAll(void* pane);

private:
    void refreshWndButtons(WallPane* pane);
    void refreshPaneState(WallPane* pane);
    void refreshPlayTip();
    void refreshLockTip();

    Ui::WallCtrlWindow* ui;     // owned
    PlayCtrlLayout* m_pLayout;  // child, hidden until "More Layout"
    int m_nMode = 1;
    int m_nPlayState = 0;
};
