#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

class QSqlQuery;

namespace omnilo::svc {

class SvcCore;

// 1 when the query's first row has a non-zero first column, 0 when not, -1 on failure.
int QueryFlag(QSqlQuery& q, const QString& sql, const QVariantList& binds);

// One change of the site's groups in a transaction (InTransaction); once it is committed the
// observers of event group 0 hear of it as eventType.
int ChangeAndNotify(SvcCore& core, int eventType, const std::function<int(QSqlQuery&)>& body);

} // namespace omnilo::svc
