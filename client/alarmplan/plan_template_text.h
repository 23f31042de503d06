#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

// The name an alarm plan shows for its time template: the two fixed templates in the
// operator's language, the others as stored.
class PlanTemplateText
{
    Q_DECLARE_TR_FUNCTIONS(PlanTemplateText)
public:
    static QString Name(long long templateId, const std::string& stored);
};
