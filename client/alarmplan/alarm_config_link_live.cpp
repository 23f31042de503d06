/*
 * Live view tab of the trigger actions step. Each row carries a combo box of play times in seconds
 * that defaults to 30. The tab reads its rows back into CLinkLiveBean records with the chosen
 * time.
 */
#include "alarmplan/alarm_config_link_live.h"

#include "alarmplan/link_live_panel.h"

#include <QComboBox>
#include <QListView>
#include <QTableWidget>

namespace {
const int kLiveDefaultSeconds = 30;
} // namespace

AlarmConfigLinkLive::AlarmConfigLinkLive(QWidget* parent)
    : AlarmConfigLinkTab(QStringLiteral("AlarmConfigLinkLive"),
                         {{tr("Channel"), tr("Play Time")}, 95, false}, new LinkLivePanel,
                         parent)
{
    resize(577, 394);
}

void AlarmConfigLinkLive::AddRowEditor(int row, CHN_ID, int)
{
    auto* box = new QComboBox(table());
    box->setView(new QListView(box));
    // Item data is the time in seconds; only these seven values can be chosen.
    box->addItem(tr("%1 Second(s)").arg(10), 10);
    box->addItem(tr("%1 Second(s)").arg(30), 30);
    box->addItem(tr("%1 Minute(s)").arg(1), 60);
    box->addItem(tr("%1 Minute(s)").arg(5), 300);
    box->addItem(tr("%1 Minute(s)").arg(15), 900);
    box->addItem(tr("%1 Minute(s)").arg(30), 1800);
    box->addItem(tr("%1 Minute(s)").arg(60), 3600);
    box->setCurrentIndex(box->findData(kLiveDefaultSeconds));
    table()->setCellWidget(row, 2, box);
}

qint32 AlarmConfigLinkLive::AskOtherActionCount()
{
    qint32 count = 0;
    // Receivers connected to the signal write the other sources' count into count; with none
    // connected it stays 0.
    emit link_live_changed(count);
    return count;
}

void AlarmConfigLinkLive::SetLinkActions(const std::list<CLinkLiveBean>& actions)
{
    ClearRows();
    for (const CLinkLiveBean& action : actions) {
        AppendActionRow(action.chnId, 0);
        // -1 keeps the row's default of 30 seconds.
        if (action.playTime == -1)
            continue;
        // The last row has no combo box when its channel info could not be read, so the cast may
        // yield null. A play time outside the list, such as 45, makes findData return -1 and
        // leaves no selection, which GetLinkActions reads back as 30.
        if (auto* box = qobject_cast<QComboBox*>(table()->cellWidget(table()->rowCount() - 1, 2)))
            box->setCurrentIndex(box->findData(action.playTime));
    }
}

void AlarmConfigLinkLive::GetLinkActions(std::list<CLinkLiveBean>& actions) const
{
    actions.clear();
    for (int row = 0; row < table()->rowCount(); ++row) {
        CLinkLiveBean action;
        if (!RowChannel(row, action.chnId))
            continue;
        auto* box = qobject_cast<QComboBox*>(table()->cellWidget(row, 2));
        action.playTime = box && box->currentIndex() >= 0 ? box->currentData().toInt()
                                                          : kLiveDefaultSeconds;
        actions.push_back(action);
    }
}
