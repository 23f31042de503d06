/*
 * Accepts every drag entering the frame and, on drop, reads the dragged button's area name and id
 * from dynamic properties of the mime data. A drop back onto its own area asks for a position
 * change, and a drop coming from one of the two known areas asks for the button to be added.
 */
#include "shell/drop_frame.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {
const char kCommonArea[] = "NormalCentralFrameBg";
const char kBasicArea[] = "BaseCentralFrameBg";
} // namespace

DropFrame::DropFrame(QWidget* parent)
    : QFrame(parent)
{
    setAcceptDrops(true);
}

void DropFrame::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void DropFrame::dropEvent(QDropEvent* event)
{
    const QVariant type = event->mimeData()->property("type");
    // Only a module button's drag names its area as a text.
    if (type.userType() != QMetaType::QString)
        return;
    const QString area = type.toString();
    const auto id = static_cast<PAGE_BTN_E>(event->mimeData()->property("id").toInt());
    if (area == objectName())
        emit drop_start_changepos(id);
    else if (area == QLatin1String(kCommonArea) || area == QLatin1String(kBasicArea))
        emit drop_start(id);
    else
        return;
    // Reached only after one of the two signals was emitted; every other drop returns earlier and
    // stays unaccepted.
    event->acceptProposedAction();
}
