/*
 * Gives RecordCheckModel the plan's id and the text of each column.
 */
#include "alarmplan/alarm_config_plan_model.h"

#include "alarmplan/plan_template_text.h"
#include "base/svc.h"

AlarmConfigPlanModel::AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo>* plans,
                                           QObject* parent)
    : RecordCheckModel(view, plans, parent)
{
    m_headerTexts =
        QStringList{QStringLiteral("√"), tr("Name"), tr("Time Template"), tr("Status")};
}

int AlarmConfigPlanModel::RecordId(const CAlarmPlanInfo& plan) const
{
    // Plan ids are narrowed to int for the check keys.
    return static_cast<int>(plan.id);
}

QVariant AlarmConfigPlanModel::CellText(const CAlarmPlanInfo& plan, int column) const
{
    switch (column) {
    case 1: return QString::fromUtf8(plan.name.c_str());
    case 2: {
        CPlanTemplateInfo tmpl;
        // A failed template read leaves the cell blank.
        if (Svc()->TempGetInfo(plan.templateId, tmpl) != 0)
            return QString();
        return PlanTemplateText::Name(plan.templateId, tmpl.name);
    }
    case 3: return plan.enable != 0 ? tr("Enabled") : tr("Disabled");
    // Column 0 and any other column get no text here.
    default: return {};
    }
}
