/*
 * Keeps the site's data in one SQLite file under DataDir(), with one named Qt connection per
 * thread and per open generation, plus a cache of prepared queries for each connection. open()
 * creates the schema and seeds the demo site on a new file; reset() deletes the file and seeds the
 * chosen data. close() removes every connection and deletes its cached queries. The recursive
 * mutex is taken by open, close and reset, while callers of db() and prepared() hold it
 * themselves.
 */
#include "store.h"

#include "data_paths.h"
#include "seed.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace omnilo::svc {

namespace {

// createSchema runs these in order on every open and reset; each uses IF NOT EXISTS, so an
// existing file keeps its tables and rows.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS org (id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, name TEXT NOT NULL, order_no INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS device (id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL DEFAULT 0,"
    " org_id INTEGER NOT NULL, dev_class INTEGER NOT NULL, dev_type INTEGER NOT NULL,"
    " state INTEGER NOT NULL, name TEXT NOT NULL, ip TEXT, port INTEGER, user_name TEXT,"
    " password TEXT, model TEXT, serial TEXT, version TEXT, order_no INTEGER NOT NULL DEFAULT 0,"
    " update_flag INTEGER NOT NULL DEFAULT 0, cap_flags INTEGER NOT NULL DEFAULT 0,"
    " owner_key INTEGER NOT NULL DEFAULT 1)",
    "CREATE TABLE IF NOT EXISTS channel (id INTEGER PRIMARY KEY, dev_id INTEGER NOT NULL,"
    " chn_index INTEGER NOT NULL, chn_type INTEGER NOT NULL, state INTEGER NOT NULL,"
    " name TEXT NOT NULL, ptz INTEGER NOT NULL DEFAULT 0, audio_kind INTEGER NOT NULL DEFAULT 0,"
    " order_no INTEGER NOT NULL DEFAULT 0, smart_search INTEGER NOT NULL DEFAULT 0,"
    " cap_flags INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS channel_dev ON channel(dev_id)",
    "CREATE INDEX IF NOT EXISTS channel_dev_type ON channel(dev_id, chn_type, chn_index)",
    "CREATE TABLE IF NOT EXISTS logic_group (id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, name TEXT NOT NULL, order_no INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS logic_group_channel (group_id INTEGER NOT NULL,"
    " chn_id INTEGER NOT NULL, order_no INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (group_id, chn_id))",
    "CREATE TABLE IF NOT EXISTS usr (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
    " password TEXT NOT NULL, is_admin INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS user_permission (user_id INTEGER NOT NULL,"
    " permission INTEGER NOT NULL, PRIMARY KEY (user_id, permission))",
    "CREATE TABLE IF NOT EXISTS config (id INTEGER PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS cloud_account (name TEXT PRIMARY KEY, password TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS cloud_device (account TEXT NOT NULL, order_no INTEGER NOT NULL,"
    " cloud_id TEXT NOT NULL, dev_key TEXT NOT NULL, name TEXT NOT NULL, address TEXT NOT NULL,"
    " version TEXT NOT NULL, add_time INTEGER NOT NULL, last_seen INTEGER NOT NULL,"
    " state INTEGER NOT NULL, user_name TEXT NOT NULL, PRIMARY KEY (account, order_no))",
    "CREATE TABLE IF NOT EXISTS ptz_preset (chn_id INTEGER NOT NULL, no INTEGER NOT NULL,"
    " name TEXT NOT NULL, PRIMARY KEY (chn_id, no))",
    "CREATE TABLE IF NOT EXISTS recording_state (code TEXT PRIMARY KEY,"
    " recording INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS decode_output_mode (chn_id INTEGER NOT NULL,"
    " mode INTEGER NOT NULL, PRIMARY KEY (chn_id, mode))",
    "CREATE TABLE IF NOT EXISTS adu_capability (dev_id INTEGER PRIMARY KEY,"
    " max_wall_num INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS video_wall (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL,"
    " dev_id INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS video_wall_bind (wall_id INTEGER NOT NULL,"
    " screen_no INTEGER NOT NULL, chn_id INTEGER NOT NULL, PRIMARY KEY (wall_id, screen_no))",
    "CREATE TABLE IF NOT EXISTS alarm_link (src_id INTEGER NOT NULL, alarm_type INTEGER NOT NULL,"
    " input_name TEXT NOT NULL, cfg TEXT NOT NULL, PRIMARY KEY (src_id, alarm_type, input_name))",
    "CREATE TABLE IF NOT EXISTS rec_plan (chn_id INTEGER PRIMARY KEY, plan TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS download_task (id INTEGER PRIMARY KEY, progress INTEGER NOT NULL,"
    " state INTEGER NOT NULL, chn_id INTEGER NOT NULL, start_time INTEGER NOT NULL,"
    " end_time INTEGER NOT NULL, folder TEXT NOT NULL, file_name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS alarm_sub_type (grp INTEGER NOT NULL, order_no INTEGER NOT NULL,"
    " type INTEGER NOT NULL, PRIMARY KEY (grp, order_no))",
    "CREATE TABLE IF NOT EXISTS play_history (order_no INTEGER PRIMARY KEY AUTOINCREMENT,"
    " chn_id INTEGER NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS patrol (id INTEGER PRIMARY KEY, enable INTEGER NOT NULL,"
    " interval INTEGER NOT NULL, name TEXT NOT NULL, remarks TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS patrol_res (patrol_id INTEGER NOT NULL, order_no INTEGER NOT NULL,"
    " chn_id INTEGER NOT NULL, stream INTEGER NOT NULL, preset INTEGER NOT NULL,"
    " dev_key TEXT NOT NULL DEFAULT '', PRIMARY KEY (patrol_id, order_no))",
    "CREATE TABLE IF NOT EXISTS screen_state (user_name TEXT NOT NULL, screen INTEGER NOT NULL,"
    " layout INTEGER NOT NULL, view INTEGER NOT NULL, PRIMARY KEY (user_name, screen))",
};

// Appended to DataDir() with no separator added.
const char kFileName[] = "omnilo.db";

} // namespace

Store::Store() = default;

Store::~Store()
{
    close();
}

bool Store::isOpen() const
{
    return m_open;
}

QSqlDatabase Store::db()
{
    QThread* thread = QThread::currentThread();
    // The name joins the generation and the thread object's address, so each thread gets its own
    // connection, and a new generation never matches a name from before.
    const QString name = QStringLiteral("omnilo_store_%1_%2")
                             .arg(m_generation)
                             .arg(reinterpret_cast<quintptr>(thread));
    auto found = m_connections.find(name);
    // Known name: return the existing connection without opening it again.
    if (found != m_connections.end() && found.value() == thread)
        return QSqlDatabase::database(name, false);
    if (found != m_connections.end()) {
        // A thread object at a re-used address: drop the stale connection.
        dropPrepared(name);
        QSqlDatabase::removeDatabase(name);
        m_connections.erase(found);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(m_path);
    // An open failure is not reported here; open() and reset() test isOpen() on the returned
    // handle.
    db.open();
    QSqlQuery pragma(db);
    // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    // A write-ahead log with normal sync: a crash may lose the last commit, never the file.
    pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    m_connections.insert(name, thread);
    return db;
}

bool Store::open()
{
    QMutexLocker lock(&m_mutex);
    // A second open() does nothing, seeding included.
    if (m_open)
        return true;
    const QString dir = DataDir();
    QDir().mkpath(dir);
    m_path = dir + QLatin1String(kFileName);
    // A new generation, so this open builds fresh connections rather than reusing names of an
    // earlier one.
    ++m_generation;
    QSqlDatabase conn = db();
    if (!conn.isOpen())
        return false;
    if (!createSchema(conn))
        return false;
    QSqlQuery q(conn);
    q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'seeded'"));
    // No 'seeded' row means a new or unseeded file: demo rows and the marker go in one
    // transaction, so a failed seed leaves neither and the next open() seeds again.
    if (!q.next()) {
        conn.transaction();
        bool ok = SeedDemoSite(conn);
        QSqlQuery mark(conn);
        ok = ok && mark.exec(QStringLiteral("INSERT INTO meta(key, value) VALUES('seeded', '1')"));
        if (!ok || !conn.commit()) {
            conn.rollback();
            return false;
        }
    }
    // m_open is set only after schema and seed succeed; on any false return it stays false.
    m_open = true;
    return true;
}

bool Store::createSchema(QSqlDatabase& conn)
{
    QSqlQuery q(conn);
    for (const char* statement : kSchema) {
        if (!q.exec(QLatin1String(statement)))
            return false;
    }
    return true;
}

QSqlQuery& Store::prepared(const QString& sql)
{
    QSqlDatabase conn = db();
    // operator[] makes a null entry on first use, so each text gets one query per connection,
    // created and prepared once; later calls return the same object with its last bindings.
    QSqlQuery*& query = m_prepared[conn.connectionName()][sql];
    if (!query) {
        query = new QSqlQuery(conn);
        // Forward-only lets rows be read in one pass without the driver keeping earlier ones.
        query->setForwardOnly(true);
        query->prepare(sql);
    }
    return *query;
}

void Store::dropPrepared(const QString& connection)
{
    // take removes the connection's inner hash and qDeleteAll deletes the queries it owned; an
    // unknown name yields an empty hash.
    qDeleteAll(m_prepared.take(connection));
}

void Store::dropConnections()
{
    // Names are copied and the map cleared first; each connection's cached queries are deleted
    // before removeDatabase removes it.
    const auto names = m_connections.keys();
    m_connections.clear();
    for (const QString& name : names) {
        dropPrepared(name);
        QSqlDatabase::removeDatabase(name);
    }
}

void Store::close()
{
    QMutexLocker lock(&m_mutex);
    // Also run by the destructor; after it db() makes new connections under the same generation.
    dropConnections();
    m_open = false;
}

bool Store::reset(Seed seed)
{
    QMutexLocker lock(&m_mutex);
    // close() re-locks the recursive mutex and drops every connection, so none holds the old file
    // while it is deleted.
    close();
    const QString dir = DataDir();
    QDir().mkpath(dir);
    m_path = dir + QLatin1String(kFileName);
    // Removes the database file with its WAL and shared-memory files, so the seed starts from an
    // empty file.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(m_path + QLatin1String(suffix));
    ++m_generation;
    QSqlDatabase conn = db();
    if (!conn.isOpen() || !createSchema(conn))
        return false;
    conn.transaction();
    // DemoSite takes the demo data; any other value takes the fixture.
    bool ok = seed == DemoSite ? SeedDemoSite(conn) : SeedFixture(conn);
    QSqlQuery mark(conn);
    // The marker stops a later open() from seeding the file again.
    ok = ok && mark.exec(QStringLiteral("INSERT INTO meta(key, value) VALUES('seeded', '1')"));
    if (!ok || !conn.commit()) {
        conn.rollback();
        return false;
    }
    m_open = true;
    return true;
}

int Store::seedCount() const
{
    // Reports 1 while open and 0 otherwise; it counts no rows.
    return m_open ? 1 : 0;
}

} // namespace omnilo::svc
