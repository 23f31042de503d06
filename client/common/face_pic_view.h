#pragma once

#include <QGraphicsView>

class MapScene;

// A picture shown at its own size on a scene that ignores drags and drops; scroll bars when
// it is larger than the view.
class FacePicView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit FacePicView(QWidget* parent = nullptr);
    ~FacePicView() override;

    // Replaces whatever the scene held by the picture, its top-left at the scene's origin.
    void setPixmap(const QPixmap& picture);

private:
    MapScene* m_scene; // owned
};
