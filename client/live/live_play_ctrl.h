#pragma once

#include <QWidget>

class PlayCtrlLayout;
class QPushButton;

namespace Ui {
class LivePlayCtrl;
}

// The bar under the live grid. It only shows buttons and keeps their look: the page
// connects their clicks and tells the bar which sequence buttons apply and whether the
// page is full screen.
class LivePlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit LivePlayCtrl(QWidget* parent = nullptr);
    ~LivePlayCtrl() override;

    void SetFullScreenState(bool on);
    void UpdateSeqButtons(bool enabled, bool paused);

    PlayCtrlLayout* LayoutPicker() const { return m_picker; }
    bool IsPickerShown() const;
    QPushButton* Button(const char* name) const;

public slots:
    void on_btnLayout_clicked();
    void on_btnPause_clicked();
    void on_btnResume_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowPaused(bool paused);

    Ui::LivePlayCtrl* ui; // owned
    PlayCtrlLayout* m_picker; // owned
};
