#pragma once

#include <QWidget>

namespace Ui {
class WallScreenStatus;
}

// The title strip of a wall window: its coordinates and its edit, lock and close controls.
// The window reaches into the form to connect, fill and show its parts; the style sheet
// tells the buttons apart by their object names.
class WallScreenStatus : public QWidget
{
    Q_OBJECT

public:
    explicit WallScreenStatus(QWidget* parent);
    ~WallScreenStatus() override;

    Ui::WallScreenStatus* ui; // owned
};
