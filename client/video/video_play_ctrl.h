#pragma once

#include "svc_types.h"

#include <QWidget>

namespace Ui {
class VideoPlayCtrl;
}

// The bar of buttons over the bottom of a pane's picture. So far it holds what the pane
// itself uses: its speed button and whether it takes room.
class VideoPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    VideoPlayCtrl(N_HWND handle, QWidget* parent);
    ~VideoPlayCtrl() override;

    void ShowBar();
    void HideBar();
    // True from construction and after HideBar: the bar takes no room over the picture.
    bool IsBarHidden() const { return m_barHidden; }

    Ui::VideoPlayCtrl* ui; // owned

signals:
    void setPlaySpeed(int speed);

private:
    N_HWND m_handle;
    bool m_barHidden = true;
};
