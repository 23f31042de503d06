#pragma once

#include <string>

struct sqlite3_stmt;

namespace omnilo::svc {

class Store;

// One SELECT on the calling thread's connection, read straight through SQLite: for reads of
// the whole site, where a QVariant and a QString a value cost more than the query. The
// caller holds the store's lock while the rows live.
class SqliteRows
{
public:
    SqliteRows(Store& store, const char* sql);
    ~SqliteRows();
    SqliteRows(const SqliteRows&) = delete;
    SqliteRows& operator=(const SqliteRows&) = delete;

    // Steps to the next row; false at the end or on a failure, which ok() tells apart.
    bool next();
    bool ok() const { return m_ok; }

    bool isNull(int column) const;
    long long integer(int column) const;
    std::string text(int column) const; // UTF-8

private:
    sqlite3_stmt* m_stmt = nullptr; // owned
    bool m_ok = false;
};

} // namespace omnilo::svc
