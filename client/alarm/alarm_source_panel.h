#pragma once

#include "alarm/alarm_source_rules.h"
#include "tree/device_panel.h"

#include <utility>

// What the alarm source panels add to their tree panel: a device filter, check boxes on
// request, the ids of one node type, and the clicked source. The subclass sets its tree
// mode in its own constructor, so that the first rebuild already runs its overrides.
template<class Base> class AlarmSourcePanel : public Base
{
public:
    AlarmSourcePanel(int nodeType, QWidget* parent)
        : Base(parent)
        , m_nodeType(nodeType)
    {
        // Every change of a check box also reports a selection change.
        QObject::connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    }

    // Check boxes and drags are off until a caller turns them on here.
    void SetTreeModeAndFilter(bool checkable,
                              bool dragEnable,
                              bool dragOffline,
                              bool dragParent,
                              AlarmDeviceFilter filter)
    {
        m_filter = std::move(filter);
        this->SetTreeMode(checkable, dragEnable, dragOffline, dragParent);
    }

    // The checked sources in tree order, each once, the source being copied left out.
    QList<qlonglong> GetCheckedWithout(qlonglong source) const
    {
        return AlarmSourceRules::CheckedIdsWithout(this->GetModel(), m_nodeType, source);
    }

    void onTreeItemLeftClicked(long buttonId, QModelIndex& index) override
    {
        Base::onTreeItemLeftClicked(buttonId, index);
        qlonglong id = -1;
        if (AlarmSourceRules::ClickedSource(this->GetModel(), index, m_nodeType, id))
            EmitSource(id);
    }

protected:
    // Every source node of the tree, checked or not, hidden by the keyword or not.
    void AppendSourceIds(std::list<qlonglong>& out) const
    {
        AlarmSourceRules::AppendIds(this->GetModel(), m_nodeType, out);
    }
    bool Accepts(const CDeviceBean& device) const { return !m_filter || m_filter(device); }
    virtual void EmitSource(qlonglong id) = 0;

private:
    const int m_nodeType;
    AlarmDeviceFilter m_filter;
};
