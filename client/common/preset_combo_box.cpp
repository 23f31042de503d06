#include "common/preset_combo_box.h"

#include "service_manager.h"

PresetComboBox::PresetComboBox(CHN_ID channelId, QWidget* parent)
    : QComboBox(parent)
    , m_channelId(channelId)
{
}

void PresetComboBox::showPopup()
{
    FillPresets();
    QComboBox::showPopup();
}

// Whatever the library hands back is shown; a failed query leaves the blank item alone. The
// preset current before the refill stays current when it is listed, so that opening the list
// and closing it without a choice keeps it.
void PresetComboBox::FillPresets()
{
    const QVariant kept = currentData();
    clear();
    std::list<CResourceBean> presets;
    CServiceManager::GetInstance()->PtzGetPresetList(m_channelId, presets);
    addItem(ItemText(0, QString()), 0);
    for (const CResourceBean& preset : presets) {
        const int number = static_cast<int>(preset.m_nNo);
        const QString name = QString::fromUtf8(preset.m_strName.data(),
                                               static_cast<int>(preset.m_strName.size()));
        addItem(ItemText(number, name), number);
    }
    const int at = kept.isValid() ? findData(kept) : -1;
    setCurrentIndex(at >= 0 ? at : 0);
}

QString PresetComboBox::ItemText(int number, const QString& name)
{
    if (number == 0)
        return QStringLiteral(" ");
    return QStringLiteral("%1[%2]").arg(QString::number(number), name);
}
