#pragma once

#include "alarm_plan_records.h"

#include <QWidget>

#include <list>

class AlarmTaskPanel;

namespace Ui {
class AlarmConfigLinkWall;
}

// The "Alarm to Video Wall" tab of the trigger actions step: the walls with their tasks, one
// chosen task a wall, and the seconds every chosen task of the source stays on its wall.
class AlarmConfigLinkWall : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkWall(QWidget* parent = nullptr);
    ~AlarmConfigLinkWall() override;

    // Shows a source's wall actions; the last record's play time is shown, and an empty list
    // keeps the time shown before.
    void SetLinkActions(const std::list<CLinkWallBean>& actions);
    // One record a wall with a chosen task, in ascending wall id, all with the shown play time.
    void GetLinkActions(std::list<CLinkWallBean>& actions) const;

    AlarmTaskPanel* taskPanel() const;

signals:
    void link_wall_changed(qint32& lOtherActionCount);

private:
    Ui::AlarmConfigLinkWall* ui; // owned
};
