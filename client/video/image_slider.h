#pragma once

#include <QSlider>

// A picture-setting slider that the mouse wheel never moves.
class ImageSlider : public QSlider
{
    Q_OBJECT
public:
    explicit ImageSlider(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
