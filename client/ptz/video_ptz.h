#pragma once

#include "service_manager.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <list>

namespace Ui {
class VideoPtz;
}

// The panel that steers the PTZ camera of one pane: the pad, lens, speed, auxiliary switches
// and 3D positioning, and on its right the preset and patrol pages. Its owner binds it to a
// pane, shows, places and hides it; every command goes straight to the library.
class VideoPtz : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit VideoPtz(QWidget* parent = nullptr);
    ~VideoPtz() override;

    void SetPtzChannel(const QString& title, CHN_ID channelId, int wndId, N_HWND handle);
    // The patrol events of the channel; runs on a library thread.
    void Update(CEventBean* event) override;

    // A control by its form name; the style names replace the object names.
    QWidget* FormWidget(const QString& formName) const { return m_formWidgets.value(formName); }

    bool bShow = false;
    int lWndId = 0;

signals:
    void ptzClosed();
    void setDigitalOffSig(int);
    void sizeChanged();
    void report_event();
    void lStopPreview(int);

public slots:
    void on_btnClose_clicked();
    void on_btnAddPreset_clicked();
    void on_btnW_pressed();
    void on_btnNW_pressed();
    void on_btnN_pressed();
    void on_btnNE_pressed();
    void on_btnE_pressed();
    void on_btnSE_pressed();
    void on_btnS_pressed();
    void on_btnSW_pressed();
    void OnBtnReleased();
    void on_btnZoomPlus_pressed();
    void on_btnZoomSub_pressed();
    void on_btnFocusPlus_pressed();
    void on_btnFocusSub_pressed();
    void on_btnIROn_2_clicked();
    void on_btnIROff_2_clicked();
    void on_btnWiperOn_2_clicked();
    void on_btnWiperOff_2_clicked();
    void on_btnHeatOn_2_clicked();
    void on_btnHeatOff_2_clicked();
    void on_btnLightOn_2_clicked();
    void on_btnLightOff_2_clicked();
    void on_btnSnowOn_2_clicked();
    void on_btnSnowOff_2_clicked();
    void on_btnGotoPreset_clicked();
    void on_btnDelPreset_clicked();
    void OnSetSpeed(int value);
    void on_btnAddPatrol_clicked();
    void on_btnStartPatrol_clicked();
    void on_btnDelPatrol_clicked();
    void on_btnRec_clicked();
    void on_btnStop_clicked();
    void on_stopRecordBtn_clicked();
    void on_stopBtn_clicked();
    void getCurrentInfo(int);
    void OnSetInfoTimeOut();
    void on_btn3DOff_clicked();
    void on_btn3D_clicked();
    void on_btnPatrolEdit_clicked();
    void set3DOffSlot(int lWndId);
    void OnGetPresetList();
    void OnGetPatrolList();
    void on_btnShowPtz_clicked();
    void on_btnHidePtz_clicked();
    void on_btnPreset_clicked();
    void on_btnPatrol_clicked();
    void on_btnWatch_clicked();
    void OnClosePatrolRoute();
    void OnNewPreset(QWidget* qWidget);
    void OnGotoPreset(int lResId, bool bIndexVal);
    N_BOOL OnStartPatrol(int lCurrentCruiseId);
    void OnStopPatrol(int lCurrentCruiseId, bool bPreview);
    void OnStopPatrol(int lCurrentCruiseId);
    void OnDelPatrol(int);
    void updateCruiseStatus();
    void OnSetCruiseInfo(int);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitButtonMasks();
    void SendPtzCommand(int code);
    void PressLens(int& flag, const QString& button);
    void SwapAux(QWidget* clicked, QWidget* other);
    void ShowAuxOff();
    void Refresh3DButtons();
    void Stop3DPosition();
    void RefreshPtzPage();
    void ShowPage(bool patrol);
    void SetPatrolControlsEnabled(bool enabled);
    void SetPtzControlsDisabled(bool disabled);
    void ApplyPatrolState(int state);
    void SelectPatrolByData(int number);
    void ChooseRecordedPatrol();
    void OpenPatrolRoute(bool edit);
    void ShowError(int code);

    Ui::VideoPtz* ui; // owned
    QHash<QString, QWidget*> m_formWidgets; // by the form's object names
    CHN_ID lChnId = -1;
    QPoint m_pressPoint;
    N_HWND hWnd = 0;
    int bTrackSupport = 0;
    int bFocusPressed = 0;
    int bZoomPressed = 0;

    std::list<CCruiseBean> cruiseList;
    int lCurCruiseId = -1;
    QString strCurCruiseName;
    int lRunCruiseId = -1;
    QPointer<QWidget> pPatrolRoute; // the open route editor
    CTrackCruiseBean trackCruise;
    std::atomic<int> bPatrolPage{0};
    int bReloadPatrol = 0;
    std::atomic<int> bCruiseEvent{0};
    int bStartByPanel = 0;
};
