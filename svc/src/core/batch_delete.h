#pragma once

#include "batch_records.h"


#include <QStringList>

#include <list>

namespace omnilo::svc {

class SvcCore;

// Deletes the listed rows of `table` by id in one transaction. Each item gets its own result:
// a forced item fault, 8 for a row that is not there, or 0; `dependents` are the statements that
// remove the rows hanging off a deleted one, each binding its id. The ids deleted are appended to
// `removed`. Returns 0, or the code that rolled the whole batch back.
int DeleteRowsById(SvcCore& core, const char* op, std::list<CBatchTaskResult>& items,
                   const QString& table, const QStringList& dependents,
                   std::list<long long>& removed);

} // namespace omnilo::svc
