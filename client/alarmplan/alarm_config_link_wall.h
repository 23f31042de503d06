#pragma once

#include "alarm_plan_records.h"

#include <QWidget>

#include <list>

// The "Alarm to Video Wall" tab of the trigger actions step. It edits nothing yet: it gives
// back the wall actions it was given, so that saving a plan keeps them.
class AlarmConfigLinkWall : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkWall(QWidget* parent = nullptr);

    void SetLinkActions(const std::list<CLinkWallBean>& actions) { m_actions = actions; }
    void GetLinkActions(std::list<CLinkWallBean>& actions) const { actions = m_actions; }

signals:
    void link_wall_changed(qint32& lOtherActionCount);

private:
    std::list<CLinkWallBean> m_actions;
};
