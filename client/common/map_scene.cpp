/*
 * Empty drag handlers replace the base scene's, which would pass drag events on to items.
 */
#include "map_scene.h"

MapScene::MapScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

void MapScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    Q_UNUSED(event)
}

void MapScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    Q_UNUSED(event)
}

void MapScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    Q_UNUSED(event)
}
