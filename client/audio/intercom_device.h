#pragma once

#include "svc_types.h"

#include <QWidget>

namespace Ui {
class IntercomDevice;
}

// Stands in the video pane's place while the talking channel has no camera of its own; an
// audio channel dropped on it starts two-way audio.
class IntercomDevice : public QWidget
{
    Q_OBJECT

public:
    explicit IntercomDevice(QWidget* parent = nullptr);
    ~IntercomDevice() override;

signals:
    void play_audio(CHN_ID channel);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Ui::IntercomDevice* ui; // owned
};
