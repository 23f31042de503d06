#pragma once

#include "user_records.h"

#include <QDateTime>
#include <QString>

#include <list>

// The six conditions of the operation log page, as its inputs hold them when a query runs.
struct LogConditions
{
    bool typeOn = false;
    int type = 0;
    bool moduleOn = false;
    int module = 0;
    bool userOn = false;
    QString user;
    bool resultOn = false;
    bool succeeded = true;
    bool devNameOn = false;
    QString devName;
    bool timeOn = false;
    QDateTime start;
    QDateTime end;

    // The filter text of the ticked conditions, in the page's fixed order.
    QString Text() const;

    // The text with the logged-in user's level restriction last: nothing for a super
    // administrator, his own name for an operator, and for an administrator the names of
    // himself and of every operator in the list's order; his own name stands in that list
    // even when the list lacks him, so that it is never empty.
    static QString WithLevel(const QString& text,
                             const CUserBean& me,
                             const std::list<CUserBean>& users);
};
