/*
 * Constructs the manager as a plain child of its parent.
 */
#include "video/action_manager.h"

ActionManager::ActionManager(QObject* parent)
    : QObject(parent)
{
}
