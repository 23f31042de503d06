/*
 * Shows a pixmap on a MapScene that the view creates without a parent and deletes itself;
 * setPixmap clears the scene before adding the new picture.
 */
#include "common/face_pic_view.h"

#include "common/map_scene.h"

#include <QGraphicsPixmapItem>

FacePicView::FacePicView(QWidget* parent)
    : QGraphicsView(parent)
    , m_scene(new MapScene(nullptr))
{
    setScene(m_scene);
}

FacePicView::~FacePicView()
{
    // The view drops the scene before deleting it, so it never keeps a deleted scene.
    setScene(nullptr);
    delete m_scene;
}

void FacePicView::setPixmap(const QPixmap& picture)
{
    m_scene->clear();
    m_scene->addPixmap(picture)->setPos(0, 0);
}
