#pragma once

#include <QWidget>

namespace Ui {
class VideoSpeed;
}

// The control bar's speed pop-up: a slider of five positions, 1x to 16x.
class VideoSpeed : public QWidget
{
    Q_OBJECT
public:
    explicit VideoSpeed(QWidget* parent);
    ~VideoSpeed() override;

    // Moves the slider; a position it already has picks nothing.
    void SetSpeedIndex(int position);
    QString SpeedText() const;

    // The play speed value of a slider position, and the position of a speed (-1 for none).
    static int SpeedOfPosition(int position);
    static int PositionOfSpeed(int speed);

signals:
    void setPlaySpeed(int speed);

private slots:
    void on_verticalSlider_valueChanged(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::VideoSpeed* ui; // owned
};
