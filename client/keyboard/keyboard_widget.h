#pragma once

#include <QWidget>

// The network keyboard page of the device management page. Empty until its subsystem is
// built.
class KeyboardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardWidget(QWidget* parent)
        : QWidget(parent)
    {
    }
};
