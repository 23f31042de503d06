#pragma once

#include <QWidget>

class QMovie;
class QPushButton;

namespace Ui {
class WallPaneStatus;
}

// The strip of status icons and the close control in a pane's top right corner. Its owner
// connects the close control, sets the status icon's style and shows the parts it needs.
class WallPaneStatus : public QWidget
{
    Q_OBJECT

public:
    explicit WallPaneStatus(QWidget* parent);
    ~WallPaneStatus() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows the close control, the status icon and the alarm animation after the flags and
    // sizes the strip to 16 pixels an item shown (1 when none); the count shown.
    int showItems(bool close, bool status, bool alarming);
    QPushButton* closeButton() const;
    // Hides the alarm icon and its animation, for panes that never alarm.
    void hideAlarm();

    Ui::WallPaneStatus* ui; // owned

private:
    QMovie* m_pMovie; // owned
};
