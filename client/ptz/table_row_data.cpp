/*
 * Builds the widgets of one route row and fills its preset box from the service. The constructor
 * connects the box's list-opening signal to getPresetList. That slot clears the box, asks the
 * service for the presets of channel and shows any nonzero result as a pop-up. It then passes
 * whatever list came back to FillPresets.
 */
#include "ptz/table_row_data.h"

#include "common/custom_edit.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "ptz/preset_cmb_in_tab_wgt.h"
#include "ptz/ptz_rules.h"
#include "service_manager.h"

#include <QCheckBox>
#include <QListView>

TableRowData::TableRowData()
    : checkBox(new QCheckBox)
    , presetCmb(new PresetCmbInTabWgt)
    , dwellEdit(new CustomEdit)
    , operationWidget(new QWidget)
{
    presetCmb->setView(new QListView(presetCmb));
    connect(presetCmb, &PresetCmbInTabWgt::showPresetList, this, &TableRowData::getPresetList);
    presetCmb->setEnabled(true);
    dwellEdit->SetNumberRange(1800, 5, nullptr);
    dwellEdit->setText(QStringLiteral("10"));
}

void TableRowData::FillPresets(std::list<CResourceBean> presets)
{
    for (const CResourceBean& p : presets) {
        const int number = static_cast<int>(p.m_nNo);
        presetCmb->addItem(PtzRules::ItemText(number, QString::fromUtf8(p.m_strName.c_str())), number);
    }
    // No entry is selected after a fill, so the box stays blank until the user picks one.
    presetCmb->setCurrentIndex(-1);
}

void TableRowData::getPresetList()
{
    presetCmb->clear();
    std::list<CResourceBean> presets;
    if (const int rc = CServiceManager::GetInstance()->PtzGetPresetList(channel, presets))
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc), "", -1, ""));
    FillPresets(presets);
}
