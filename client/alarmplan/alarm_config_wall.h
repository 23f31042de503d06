#pragma once

#include <QWidget>

// The list of alarm-to-wall tasks of the alarm plan page; it lists nothing yet.
class AlarmConfigWall : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigWall(QWidget* parent);

    // Reads the tasks again.
    void LoadTasks();
    // How often the tasks were read, for the page's tests.
    int loadCount() const { return m_loads; }

private:
    int m_loads = 0;
};
