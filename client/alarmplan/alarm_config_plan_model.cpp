#include "alarmplan/alarm_config_plan_model.h"

#include "base/svc.h"

AlarmConfigPlanModel::AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo>* plans,
                                           QObject* parent)
    : IdCheckModel(view, parent)
    , m_plans(plans)
{
    m_headerTexts =
        QStringList{QStringLiteral("√"), tr("Name"), tr("Time Template"), tr("Status")};
}

int AlarmConfigPlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_plans ? 0 : m_plans->size();
}

int AlarmConfigPlanModel::columnCount(const QModelIndex&) const
{
    return 4;
}

QVariant AlarmConfigPlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::CheckStateRole)
        return CheckData(index, role);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CAlarmPlanInfo& plan = m_plans->at(index.row());
    switch (index.column()) {
    case 1: return QString::fromUtf8(plan.name.c_str());
    case 2: {
        CPlanTemplateInfo tmpl;
        if (Svc()->TempGetInfo(plan.templateId, tmpl) != 0)
            return QString();
        return QString::fromUtf8(tmpl.name.c_str());
    }
    case 3: return plan.enable != 0 ? tr("Enabled") : tr("Disabled");
    case 0: return QString();
    default: return {};
    }
}

void AlarmConfigPlanModel::SetPlans(const QList<CAlarmPlanInfo>& plans)
{
    ReloadList(m_plans, plans);
}

int AlarmConfigPlanModel::IdAt(int row) const
{
    return static_cast<int>(m_plans->at(row).id);
}

void AlarmConfigPlanModel::SwapRows(int a, int b)
{
    m_plans->swapItemsAt(a, b);
}
