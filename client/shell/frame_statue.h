#pragma once

#include <QWidget>

class MultiDownloadWindow;
class QMovie;
class QPushButton;
class TaskWindow;

namespace Ui {
class FrameStatue;
}

// The strip across the bottom of the main window: the alarm panel's button, the task
// window's button (or the downloading animation in its place), the multi-channel
// download window's button and the logged-in user's name. Owns both windows.
class FrameStatue : public QWidget
{
    Q_OBJECT
public:
    explicit FrameStatue(QWidget* parent);
    ~FrameStatue() override;

    // Shows the name of the logged-in user.
    void UpdateUserName();

    TaskWindow* GetTaskWindow() const { return m_taskWindow; }
    MultiDownloadWindow* GetMultiDownloadWindow() const { return m_multiDownload; }
    // "FrameAlarm"; the main window connects it to the pop-up panel.
    QPushButton* AlarmButton() const;

signals:
    // A task or download window was brought up; the pop-up panel makes way.
    void hide_frame_pop();

public slots:
    void showDownLoadWin_slot();
    void showMultiDownLoadWin_slot();
    void OnShowTask(int page);
    void OnUpdateDownloadStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToggleWindow(QWidget* window);
    void BringUp(QWidget* window);

    Ui::FrameStatue* ui;                   // owned
    TaskWindow* m_taskWindow;              // owned, a window of its own
    QMovie* m_downloading;                 // owned
    MultiDownloadWindow* m_multiDownload;  // owned, a window of its own
};
