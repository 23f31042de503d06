#pragma once

#include "svc_types.h"

#include <QWidget>

class QTimer;

namespace Ui {
class VideoCameraInfo;
}

// A grid's pop-up with what its selected pane receives: frame rate, resolution, bit rate,
// compression and packet loss, read again every 2 s while it shows.
class VideoCameraInfo : public QWidget
{
    Q_OBJECT
public:
    explicit VideoCameraInfo(QWidget* parent = nullptr);
    ~VideoCameraInfo() override;

    // Does nothing while hidden.
    void UpdateCameraInfo(CHN_ID channel, N_HWND window, int pane, int playType);

    // "%1x%2"; the text stays as it was when the query fails. Returns the query's result.
    static int GetResolutionText(N_HWND window, QString& text);
    static int GetBitRateText(N_HWND window, QString& text);
    // One shared text, overwritten by every call: "MJPEG", "H.264", "H.265" or empty.
    static const QString& GetEncodeTypeText(int type);

    Ui::VideoCameraInfo* ui; // owned

signals:
    void wdtClosed();

public slots:
    void closeWdtSlot();
    void OnUpdateTimeout();

private slots:
    void on_btnResetPLR_clicked();
    void on_btnCloseDlg_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    N_HWND m_window = 0;
    CHN_ID m_channel = 0;
    int m_pane = 0;
    int m_playType = 0;
    QTimer* m_timer; // owned, a child
};
