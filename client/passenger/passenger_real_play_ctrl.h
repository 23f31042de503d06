#pragma once

#include <QWidget>

class PlayCtrlLayout;
class QPushButton;

namespace Ui {
class PassengerRealPlayCtrl;
}

// The bar under the real-time view's grid: the layout picker, close all panes, full screen.
class PassengerRealPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerRealPlayCtrl(QWidget* parent = nullptr);
    ~PassengerRealPlayCtrl() override;

    // The button shows the view's state, whichever way the change was asked for.
    void SetFullScreenState(bool full);
    void SetFullScreenToolTip(bool full);

    PlayCtrlLayout* LayoutPopup() const { return m_layout; }
    QPushButton* LayoutButton() const;
    QPushButton* FullScreenButton() const;

signals:
    void sig_closeall();
    void sig_fullscreen();

public slots:
    void OnBtnLayoutClicked();

private:
    Ui::PassengerRealPlayCtrl* ui; // owned
    PlayCtrlLayout* m_layout;      // owned by the bar
};
