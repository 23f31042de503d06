#pragma once

#include "service_manager.h"

#include <QDialog>

class VideoPlay;

namespace Ui {
class VideoPlayDlg;
}

// The pop-up player: one pane filling a frameless dialog, playing a channel live on its
// sub stream or given recordings with the seek bar. Nothing can be dropped on it.
class VideoPlayDlg : public QDialog
{
    Q_OBJECT
public:
    VideoPlayDlg(bool live, QWidget* parent = nullptr);
    ~VideoPlayDlg() override;

    void PlayLive(CHN_ID channel);
    void PlayRecord(CHN_ID channel, N_TIME_T begin, N_TIME_T end, const RECORD_LIST& records);
    VideoPlay* GetPane() const { return m_pane; }

signals:
    // For the window that holds the dialog.
    void closePlayView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::VideoPlayDlg* ui; // owned
    VideoPlay* m_pane;    // owned
};
