#include "alarmplan/alarm_config_link_wall.h"

AlarmConfigLinkWall::AlarmConfigLinkWall(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("oLinkWall"));
}
