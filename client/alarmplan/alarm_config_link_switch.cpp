/*
 * Alarm output tab: a single centred column of output names, 200 wide, with no editor column, so
 * each row is only its channel, read back into CLinkSwitchBean records.
 */
#include "alarmplan/alarm_config_link_switch.h"

#include "alarmplan/link_switch_panel.h"

#include <QTableWidget>

AlarmConfigLinkSwitch::AlarmConfigLinkSwitch(QWidget* parent)
    : AlarmConfigLinkTab(QStringLiteral("AlarmConfigLinkSwitch"), {{tr("Alarm Output")}, 200, true},
                         new LinkSwitchPanel, parent)
{
    resize(556, 300);
}

qint32 AlarmConfigLinkSwitch::AskOtherActionCount()
{
    qint32 count = 0;
    emit link_switch_changed(count);
    return count;
}

void AlarmConfigLinkSwitch::SetLinkActions(const std::list<CLinkSwitchBean>& actions)
{
    ClearRows();
    for (const CLinkSwitchBean& action : actions)
        AppendActionRow(action.chnId, 0);
}

void AlarmConfigLinkSwitch::GetLinkActions(std::list<CLinkSwitchBean>& actions) const
{
    actions.clear();
    for (int row = 0; row < table()->rowCount(); ++row) {
        CLinkSwitchBean action;
        // Rows whose channel could not be read are left out.
        if (RowChannel(row, action.chnId))
            actions.push_back(action);
    }
}
