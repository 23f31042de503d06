#include "alarmplan/alarm_config_wall.h"

AlarmConfigWall::AlarmConfigWall(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigWall"));
}

void AlarmConfigWall::LoadTasks()
{
    ++m_loads;
}
