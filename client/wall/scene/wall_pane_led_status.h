#pragma once

#include <QWidget>

namespace Ui {
class WallPaneLedStatus;
}

// The bar at an LED pane's top right corner: disable, edit and close, or the coordinates.
class WallPaneLedStatus : public QWidget
{
    Q_OBJECT

public:
    explicit WallPaneLedStatus(QWidget* parent);
    ~WallPaneLedStatus() override;

    Ui::WallPaneLedStatus* ui; // owned; the pane reaches the widgets directly
};
