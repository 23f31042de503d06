#pragma once

#include <QWidget>

namespace Ui {
class WallPatrolProgress;
}

// Dims the wall panel while a sequence runs over the whole wall, with pause/resume and stop.
// It only relays the requests; the operation form shows and hides it.
class WallPatrolProgress : public QWidget
{
    Q_OBJECT
public:
    // parent: the widget to cover, not null.
    explicit WallPatrolProgress(QWidget* parent);
    ~WallPatrolProgress() override;

    void setPaused(bool paused);
    void setPauseDisabled(bool disabled);

signals:
    void pause_patrol(bool pause);
    void stop_patrol();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_covered; // the parent
    Ui::WallPatrolProgress* ui; // owned
};
