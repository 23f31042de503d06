#pragma once

#include "observer.h"

#include <QDialog>

#include <atomic>

class PopAlarmList;
class PopInfoList;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace Ui {
class FramePop;
}

// The panel docked above the main window's status bar: page 0 the latest alarms, page 1
// the message history. Carries the alarm sound switch and the "Display Link Video" choice,
// and observes the library's alarm sound switch.
class FramePop : public QDialog, public IObserver<int>
{
    Q_OBJECT
public:
    explicit FramePop(QWidget* parent);
    ~FramePop() override;

    // The main window hosts the linked-video previews that the alarm list opens.
    void setMainFrame(QWidget* frame);
    void clearAlarmList();
    // The user has the panel open; survives hiding by the main window.
    bool isPopShown() const { return m_shown; }
    bool isLinkView() const { return m_linkView; }
    bool isAlarmSoundOn() const { return m_alarmSound; }

    PopAlarmList* AlarmList() const { return m_alarmList; }
    PopInfoList* InfoList() const { return m_infoList; }
    int CurrentPage() const;

    // Library thread: the stored alarm sound switch.
    void Update(int* on) override;

    // The two style sheets of the sound button.
    static QString SoundStyle(bool on);

signals:
    void show_alarm_record();
    void alarmSound_changed();
    void showViewSig(bool on);

public slots:
    void showAlarmWin_slot();
    void showInfoWin_slot();
    void OnShowHistoryMsg();
    void HiddenAlarmForm();
    void showAlarmRecord();
    void UpdateAlarmSound();
    void on_pushButton_clicked();
    void on_btnAlarmSound_clicked();
    void showLinkView(bool on);

private:
    // 0 the alarms, 1 the messages, any other value hides the panel.
    void showWin(int page);
    void TogglePage(int page);

    Ui::FramePop* ui;              // owned
    PopAlarmList* m_alarmList;     // child, page 0
    PopInfoList* m_infoList;       // child, page 1
    bool m_linkView = false;
    std::atomic<bool> m_alarmSound{false}; // written by the library thread too
    bool m_shown = false;
};
