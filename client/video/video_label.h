#pragma once

#include <QLabel>

// The label over a pane's picture; it reports pointer moves to its pane, which has no
// mouse tracking of its own over the picture.
class VideoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VideoLabel(QWidget* parent = nullptr);

signals:
    void mouse_move_in_pane();
    void mouseMoveSig(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
