/*
 * Runs one statement straight on the sqlite3 handle behind the calling thread's Qt connection to
 * the store. A statement that does not prepare leaves m_ok false, so next() returns false at once
 * and ok() reports the failure.
 */
#include "core/sqlite_rows.h"

#include "core/store.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace omnilo::svc {

namespace {
sqlite3* connectionOf(Store& store)
{
    const QSqlDatabase db = store.db();
    if (!db.isOpen())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver's handle is taken only when Qt reports it as a sqlite3 pointer.
    if (std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}
} // namespace

SqliteRows::SqliteRows(Store& store, const char* sql)
{
    sqlite3* connection = connectionOf(store);
    m_ok = connection && sqlite3_prepare_v2(connection, sql, -1, &m_stmt, nullptr) == SQLITE_OK;
}

SqliteRows::~SqliteRows()
{
    sqlite3_finalize(m_stmt);
}

bool SqliteRows::next()
{
    if (!m_ok)
        return false;
    const int rc = sqlite3_step(m_stmt);
    // A step error clears m_ok, so later calls return false without stepping.
    m_ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    return rc == SQLITE_ROW;
}

bool SqliteRows::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

long long SqliteRows::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

std::string SqliteRows::text(int column) const
{
    // The length is read after the text, as SQLite asks, so embedded NULs survive.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(m_stmt, column))) : std::string();
}

} // namespace omnilo::svc
