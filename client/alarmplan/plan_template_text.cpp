#include "alarmplan/plan_template_text.h"

QString PlanTemplateText::Name(long long templateId, const std::string& stored)
{
    // Ids 1 and 2 are the library's fixed templates, stored under their English names.
    if (templateId == 1)
        return tr("All Day");
    if (templateId == 2)
        return tr("Work Day");
    return QString::fromUtf8(stored.c_str());
}
