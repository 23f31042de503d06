#pragma once

#include <QWidget>

// The cloud device page of the device management page. Empty until its subsystem is built.
class DevCloud : public QWidget
{
    Q_OBJECT
public:
    explicit DevCloud(QWidget* parent)
        : QWidget(parent)
    {
    }

    void updateRights() {}
};
