#pragma once

#include "access_records.h"

#include <QString>
#include <QVariantList>

#include <list>

class QSqlDatabase;
class QSqlQuery;

namespace omnilo::svc {

class Store;

// Appends one door event; false when the store fails.
bool InsertAcsLog(QSqlQuery& q, const CAcsLog& log);

// The events that match the WHERE clause, newest first (the row id orders one second), from
// start, at most count, and the number of all matches, read under one lock so the two agree.
// False when the store fails; the lists are written only on success.
bool SelectAcsLogs(Store& store,
                   const QString& where,
                   const QVariantList& binds,
                   int start,
                   int count,
                   std::list<CAcsLog>& logs,
                   int& total);

// The demo site's 450 events of its doors over the 90 days before now; the fixture's 36 at
// fixed times in May 2024.
bool SeedDemoAcsLogs(QSqlDatabase& db, qint64 now);
bool SeedFixtureAcsLogs(QSqlDatabase& db);

} // namespace omnilo::svc
