#pragma once

#include <QWidget>

// The encoding device page. Empty until the encoder list is built.
class DevEncode : public QWidget
{
    Q_OBJECT
public:
    explicit DevEncode(QWidget* parent)
        : QWidget(parent)
    {
    }

    void updateRights() {}
};
