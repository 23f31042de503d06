/*
 * A button whose click runs its child menu modally, just below its lower-left corner.
 */
#include "cloud/dev_batch_menu.h"

#include <QMenu>

DevBatchMenu::DevBatchMenu(QWidget* parent)
    : QPushButton(parent)
    , m_menu(new QMenu(this))
{
    connect(this, &QPushButton::clicked, this, &DevBatchMenu::popupMenu);
}

void DevBatchMenu::popupMenu()
{
    m_menu->exec(mapToGlobal(QPoint(0, height())));
}
