#pragma once

#include <QWidget>

// The decoding device page. Empty until the decoder list is built.
class DevDecoder : public QWidget
{
    Q_OBJECT
public:
    explicit DevDecoder(QWidget* parent)
        : QWidget(parent)
    {
    }

    void updateRights() {}
};
