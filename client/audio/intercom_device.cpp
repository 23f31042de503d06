/*
 * Stands in the pane area as a centred label drawn by the style sheet. It accepts only drags of
 * audio nodes from the tree and, on a drop, emits play_audio with the dropped channel id.
 */
#include "audio/intercom_device.h"

#include "audio/intercom_rules.h"

#include "ui_intercom_device.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>

IntercomDevice::IntercomDevice(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IntercomDevice)
{
    ui->setupUi(this);
    auto* layout = new QHBoxLayout(ui->VideoFrame);
    auto* picture = new QLabel(ui->VideoFrame);
    picture->setObjectName(QStringLiteral("IntercomDevice")); // the style sheet draws it
    layout->addWidget(picture, 0, Qt::AlignCenter);
    setAcceptDrops(true);
}

IntercomDevice::~IntercomDevice()
{
    delete ui;
}

void IntercomDevice::dragEnterEvent(QDragEnterEvent* event)
{
    // The move action is set on every drag, but only audio node drags are accepted, so other drags
    // show no drop.
    event->setDropAction(Qt::MoveAction);
    if (IntercomRules::IsAudioNodeDrag(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void IntercomDevice::dropEvent(QDropEvent* event)
{
    // Checks the data again, so a drop that is not an audio node emits nothing.
    if (IntercomRules::IsAudioNodeDrag(event->mimeData()))
        emit play_audio(IntercomRules::DraggedChannel(event->mimeData()));
}
