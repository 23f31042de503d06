/*
 * Preset tab of the trigger actions step. Each row carries a PresetComboBox for its channel,
 * seeded with the row's preset number. The tab reads its rows back into CLinkPresetBean records.
 */
#include "alarmplan/alarm_config_link_preset.h"

#include "alarmplan/link_preset_panel.h"
#include "common/preset_combo_box.h"

#include <QListView>
#include <QTableWidget>

AlarmConfigLinkPreset::AlarmConfigLinkPreset(QWidget* parent)
    : AlarmConfigLinkTab(QStringLiteral("AlarmConfigLinkPreset"),
                         {{tr("Channel"), tr("Preset")}, 95, true}, new LinkPresetPanel, parent)
{
    resize(556, 300);
}

void AlarmConfigLinkPreset::AddRowEditor(int row, CHN_ID channel, int value)
{
    auto* box = new PresetComboBox(channel, table());
    box->setView(new QListView(box));
    // Only the row's own preset is added; 0 shows as a blank and keeps 0 as its data.
    box->addItem(value == 0 ? QStringLiteral(" ") : QString::number(value), value);
    box->setCurrentIndex(0);
    table()->setCellWidget(row, 2, box);
}

qint32 AlarmConfigLinkPreset::AskOtherActionCount()
{
    qint32 count = 0;
    emit link_preset_changed(count);
    return count;
}

void AlarmConfigLinkPreset::SetLinkActions(const std::list<CLinkPresetBean>& actions)
{
    ClearRows();
    // The preset number becomes the row's initial combo box value.
    for (const CLinkPresetBean& action : actions)
        AppendActionRow(action.chnId, action.presetNo);
}

void AlarmConfigLinkPreset::GetLinkActions(std::list<CLinkPresetBean>& actions) const
{
    actions.clear();
    for (int row = 0; row < table()->rowCount(); ++row) {
        CLinkPresetBean action;
        if (!RowChannel(row, action.chnId))
            continue;
        auto* box = qobject_cast<PresetComboBox*>(table()->cellWidget(row, 2));
        // No combo box, or no selection, reads as preset 0.
        action.presetNo = box && box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
        actions.push_back(action);
    }
}
