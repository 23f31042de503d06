#pragma once

#include <QSlider>

// The seek bar over a pane's picture: a release seeks to where it happened, and showing it
// changes how much of the picture the overlays cover.
class CustomSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CustomSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void moveToPos(int value); // 0 to 1000
    void setCtrlPanel();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
