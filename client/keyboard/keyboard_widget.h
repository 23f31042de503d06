#pragma once

#include <QWidget>

namespace Ui {
class KeyboardWidget;
}

// The network keyboard page of the device management page: the numbered cameras above the
// numbered video walls.
class KeyboardWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardWidget(QWidget* parent);
    ~KeyboardWidget() override;

private:
    Ui::KeyboardWidget* ui; // owned
};
