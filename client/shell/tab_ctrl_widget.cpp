/*
 * Accepts only drags whose mime data has an int property "type" equal to kTabDragType. On a drop
 * it emits the page given by the int in the "id" property.
 */
#include "shell/tab_ctrl_widget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {
bool isTabDrag(const QMimeData* mime)
{
    const QVariant type = mime ? mime->property("type") : QVariant();
    // The type must be stored as an int; a string "1003" or a missing property fails the test.
    return type.userType() == QMetaType::Int && type.toInt() == TabCtrlWidget::kTabDragType;
}
} // namespace

TabCtrlWidget::TabCtrlWidget(QWidget* parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
}

void TabCtrlWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (isTabDrag(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void TabCtrlWidget::dropEvent(QDropEvent* event)
{
    // The drop is checked again, so a drag that was not a tab emits nothing.
    if (isTabDrag(event->mimeData()))
        emit drop_enter(static_cast<TAB_PAGE_E>(event->mimeData()->property("id").toInt()));
}
