#pragma once

#include <QFrame>
#include <QRect>

// The frame of the area outline: paints its own border as four white lines and no panel.
class WallCustomGrid : public QFrame
{
    Q_OBJECT

public:
    explicit WallCustomGrid(QWidget* parent);

    QRect paintedRect() const { return m_rect; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_rect;
};
