/*
 * Holds what every configuration page shares: its record id and kind, the saved and failed
 * messages, a confirmed reset to defaults, and helpers that move an int between a record and a
 * combo box or button group. RestoreDefaults calls the page's own LoadConfig, so the widgets and
 * the page's stored copy both follow the reset record.
 */
#include "config/sys_config_page.h"

#include "common/pop_info.h"
#include "config/sys_config_rules.h"
#include "video/pane_prompts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QListView>

SysConfigPage::SysConfigPage(int configId, Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_configId(configId)
    , m_kind(kind)
{
}

QString SysConfigPage::SavedText(Kind kind)
{
    return kind == SystemKind ? tr("System configurations saved successfully.")
                              : tr("Client configurations saved successfully.");
}

QString SysConfigPage::FailedText(Kind kind)
{
    return kind == SystemKind ? tr("Failed to save system configurations.")
                              : tr("Failed to save client configurations.");
}

bool SysConfigPage::RestoreDefaults()
{
    // Any answer other than 1 from the prompt counts as no, and nothing is reset.
    if (PanePrompts::Ask(1, tr("Restore values to the defaults?")) != 1)
        return false;
    if (Svc()->ResetSysConfig(m_configId) != 0) {
        PopInfo::Show(1, FailedText(m_kind));
        return false;
    }
    // Reloading after the reset also refreshes the page's stored copy, so a later save compares
    // against the defaults.
    LoadConfig();
    PopInfo::Show(1, SavedText(m_kind));
    return true;
}

void SysConfigPage::AddItems(QComboBox* box, const QList<QPair<QString, int>>& items)
{
    // A list view of its own, so that the style sheet reaches the pop-up.
    box->setView(new QListView(box));
    for (const auto& [text, value] : items)
        box->addItem(text, value);
}

void SysConfigPage::SelectData(QComboBox* box, int value)
{
    // findData gives -1 for a value with no item, which clears the selection.
    box->setCurrentIndex(box->findData(value));
}

int SysConfigPage::DataOf(const QComboBox* box, int stored)
{
    const bool has = box->currentIndex() >= 0;
    // With no selection the stored value wins; for example, a stored 7 with no matching item is
    // saved again as 7.
    return SysConfigRules::ChoiceValue(has, has ? box->currentData().toInt() : 0, stored);
}

void SysConfigPage::SelectId(QButtonGroup* group, int value)
{
    if (QAbstractButton* button = group->button(value)) {
        button->setChecked(true);
        return;
    }
    // No button for the value: none is checked, so a save keeps it.
    if (QAbstractButton* checked = group->checkedButton()) {
        // Exclusivity is switched off for a moment because an exclusive group does not let its
        // checked button be unchecked.
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

int SysConfigPage::IdOf(const QButtonGroup* group, int stored)
{
    const int id = group->checkedId();
    // checkedId is -1 when no button is checked, and the stored value is then kept.
    return SysConfigRules::ChoiceValue(id != -1, id, stored);
}
