#include "core/store_migration.h"

#include "core/password_cipher.h"
#include "core/password_hash.h"
#include "core/user_rights.h"

#include "recplan/plan_store.h"

#include <QAtomicInt>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace omnilo::svc {

// How to add a step: docs/service-operations.md, "Store versions".
const std::vector<StoreMigration::Step>& StoreMigration::Steps()
{
    static const std::vector<Step> steps = {
        &StoreMigration::addDeclared, // 1: the tables of the first versioned store
        &StoreMigration::addDeclared, // 2: sequences, screen states, recording tags and locks
        &StoreMigration::addDeclared, // 3: the channels' frame step flag; wall sizes, capabilities,
                                      //    scenes, windows, LEDs; the alarms of the site; device
                                      //    texts and address mode, names within groups
        &StoreMigration::addDeclared, // 4: the index of the alarm searches; saved views and panes;
                                      //    maps, their pictures and current alarms
        &StoreMigration::addDeclared, // 5: the users' levels
        &StoreMigration::addDeclared, // 6: the channels' picture settings
        &StoreMigration::addDeclared, // 7: the channels' PTZ speed and track capability, the
                                      //    presets' poses, patrol routes, tracks and guards
        &StoreMigration::addDeclared, // 8: the alarm outputs' states, the alarm inputs' settings
        &StoreMigration::addDeclared, // 9: the walls' serial ports, screen control and daily
                                      //    switching; the LEDs' automatic font size
        &StoreMigration::addDeclared, // 10: the download tasks' storage, type, speed and result
        &StoreMigration::addDeclared, // 11: the decoders' input kinds
        &StoreMigration::encipherPasswords, // 12: passwords of devices and of records 100
                                            //     and 202 enciphered; no table changes
        &StoreMigration::addDeclared, // 13: face libraries, their members, the custom
                                      //    attributes and the face monitoring tasks
        &StoreMigration::addRecordSchedules, // 14: plan templates, the cameras' plan changes
                                             //     and the day recordings follow the plans
        &StoreMigration::addDeclared, // 15: the video channel linked to an audio channel
        &StoreMigration::addDeclared, // 16: the doors' states, the alarm points' kinds and
                                      //     states
        &StoreMigration::addDeclared, // 17: the devices' face capability bits
        &StoreMigration::addDeclared, // 18: the cameras' people-counting flag
        &StoreMigration::hashUserPasswords, // 19: users' passwords salted and hashed, their
                                            //     rights stored per menu and resource in place
                                            //     of user_permission
        &StoreMigration::addDeclared, // 20: the network keyboard's numbers of cameras and walls
        &StoreMigration::addDeclared, // 21: face captures and face alarms
        &StoreMigration::addDeclared, // 22: the access control persons and their cards
        &StoreMigration::addDeclared, // 23: alarm plans with their rules and actions, and the
                                      //     alarm-to-wall tasks with their windows and panes
        &StoreMigration::addDeclared, // 24: the video channels' image, stream and OSD settings
        &StoreMigration::addDeclared, // 25: the operation log and its indexes
        &StoreMigration::addDeclared, // 26: the cloud accounts' own devices, local names and
                                      //     register codes
        &StoreMigration::addDeclared, // 27: the bell channels' kinds
        &StoreMigration::addDeclared, // 28: the doors' events
        &StoreMigration::addDeclared, // 29: the face record searches' indexes
        &StoreMigration::addDeclared, // 30: plate captures and vehicle monitoring tasks
        &StoreMigration::addDeclared, // 31: the cloud devices' shares and their permission
                                      //     choices
        &StoreMigration::addDeclared, // 32: the indexes the vehicle counts and the operation
                                      //     log's searches read
        &StoreMigration::addDeclared, // 33: the wall capabilities' layout source and own
                                      //     pane layouts
        &StoreMigration::addDeclared, // 34: the index of the members' ID numbers
    };
    return steps;
}

namespace {

struct Column
{
    QString name;
    QString type;
    bool notNull = false;
    QVariant defaultValue; // the default's SQL text; null when there is none
    bool key = false;
};

using Tables = QMap<QString, QList<Column>>;

QString quoted(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

bool readTables(QSqlDatabase& db, Tables& tables)
{
    QSqlQuery names(db);
    if (!names.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")))
        return false;
    while (names.next()) {
        const QString table = names.value(0).toString();
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table))))
            return false;
        QList<Column>& columns = tables[table];
        while (info.next()) {
            columns.append({info.value(1).toString(),
                            info.value(2).toString(),
                            info.value(3).toInt() != 0,
                            info.value(4),
                            info.value(5).toInt() != 0});
        }
    }
    return true;
}

// The declaration's tables, read back from a database in memory built from it.
bool declaredTables(const QStringList& statements, Tables& tables, QString& error)
{
    static QAtomicInt serial;
    const QString name = QStringLiteral("omnilo_declared_%1").arg(serial.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase memory = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        memory.setDatabaseName(QStringLiteral(":memory:"));
        ok = memory.open();
        QSqlQuery q(memory);
        for (const QString& statement : statements) {
            if (!ok)
                break;
            ok = q.exec(statement);
        }
        ok = ok && readTables(memory, tables);
        if (!ok)
            error = memory.lastError().text() + q.lastError().text();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool hasColumn(const QList<Column>& columns, const QString& name)
{
    return std::any_of(columns.begin(), columns.end(), [&name](const Column& c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QString addColumnStatement(const QString& table, const Column& column)
{
    QString sql =
        QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table), quoted(column.name));
    if (!column.type.isEmpty())
        sql += QLatin1Char(' ') + column.type;
    if (column.notNull)
        sql += QLatin1String(" NOT NULL");
    if (!column.defaultValue.isNull())
        sql += QLatin1String(" DEFAULT ") + column.defaultValue.toString();
    return sql;
}

} // namespace

StoreMigration::StoreMigration(QStringList declared)
    : m_declared(std::move(declared))
{
}

int StoreMigration::LatestVersion()
{
    return int(Steps().size());
}

bool StoreMigration::create(QSqlDatabase& db)
{
    return execDeclared(db) && writeVersion(db, LatestVersion());
}

bool StoreMigration::upgrade(QSqlDatabase& db, int from)
{
    for (int version = from + 1; version <= LatestVersion(); ++version) {
        if (!(this->*Steps()[version - 1])(db))
            return false;
    }
    return writeVersion(db, LatestVersion());
}

bool StoreMigration::addDeclared(QSqlDatabase& db)
{
    Tables declared;
    QString cause;
    if (!declaredTables(m_declared, declared, cause))
        return fail(QStringLiteral("the declared schema"), cause);
    Tables present;
    if (!readTables(db, present))
        return fail(QStringLiteral("reading the tables"), db.lastError().text());
    QSqlQuery q(db);
    for (auto table = declared.cbegin(); table != declared.cend(); ++table) {
        const auto found = present.constFind(table.key());
        if (found == present.cend())
            continue; // created below with the rest of the declaration
        for (const Column& column : table.value()) {
            if (hasColumn(found.value(), column.name))
                continue;
            const QString what = table.key() + QLatin1Char('.') + column.name;
            if (column.key)
                return fail(what, QStringLiteral("a key column cannot be added"));
            if (!q.exec(addColumnStatement(table.key(), column)))
                return fail(what, q.lastError().text());
        }
    }
    return execDeclared(db);
}

// Only values in clear are enciphered, so running it twice changes nothing. Old pages are
// overwritten as they are freed; the store compacts the file once the step has committed.
bool StoreMigration::encipherPasswords(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA secure_delete = ON")))
        return fail(QStringLiteral("secure delete"), q.lastError().text());
    QList<QPair<qlonglong, std::string>> devices;
    if (!q.exec(QStringLiteral("SELECT id, password FROM device WHERE password <> ''")))
        return fail(QStringLiteral("reading device passwords"), q.lastError().text());
    while (q.next())
        devices.append({q.value(0).toLongLong(), q.value(1).toString().toStdString()});
    for (auto& [id, password] : devices) {
        if (PasswordCipher::IsEnciphered(password))
            continue;
        if (!PasswordCipher::EncipherInPlace(password))
            return fail(QStringLiteral("device %1").arg(id), QStringLiteral("no key"));
        q.prepare(QStringLiteral("UPDATE device SET password = ? WHERE id = ?"));
        q.addBindValue(QString::fromStdString(password));
        q.addBindValue(id);
        if (!q.exec())
            return fail(QStringLiteral("device %1").arg(id), q.lastError().text());
    }
    const QList<QPair<int, QStringList>> records = {
        {100, {QStringLiteral("password"), QStringLiteral("cloudPassword"),
               QStringLiteral("sysPassword")}},
        {202, {QStringLiteral("password")}},
    };
    for (const auto& [id, keys] : records) {
        q.prepare(QStringLiteral("SELECT value FROM config WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec())
            return fail(QStringLiteral("record %1").arg(id), q.lastError().text());
        if (!q.next())
            continue;
        QJsonObject value = QJsonDocument::fromJson(q.value(0).toString().toUtf8()).object();
        q.finish();
        bool changed = false;
        for (const QString& key : keys) {
            if (!value.value(key).isString())
                continue;
            const std::string clear = value.value(key).toString().toStdString();
            std::string password = clear;
            if (!PasswordCipher::EncipherInPlace(password))
                return fail(QStringLiteral("record %1").arg(id), QStringLiteral("no key"));
            changed = changed || password != clear;
            value.insert(key, QString::fromStdString(password));
        }
        if (!changed)
            continue;
        q.prepare(QStringLiteral("UPDATE config SET value = ? WHERE id = ?"));
        q.addBindValue(QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)));
        q.addBindValue(id);
        if (!q.exec())
            return fail(QStringLiteral("record %1").arg(id), q.lastError().text());
    }
    return true;
}

// A row whose hash is set already is left alone, so running it twice changes nothing.
bool StoreMigration::hashUserPasswords(QSqlDatabase& db)
{
    if (!addDeclared(db))
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA secure_delete = ON")))
        return fail(QStringLiteral("secure delete"), q.lastError().text());
    struct User
    {
        qlonglong id;
        std::string password;
        bool admin;
        int level;
        bool hashed;
    };
    QList<User> users;
    if (!q.exec(QStringLiteral("SELECT id, password, is_admin, level, pw_iterations FROM usr")))
        return fail(QStringLiteral("reading users"), q.lastError().text());
    while (q.next()) {
        users.append({q.value(0).toLongLong(), q.value(1).toString().toStdString(),
                      q.value(2).toInt() != 0, q.value(3).toInt(), q.value(4).toInt() > 0});
    }
    const bool oldRights = db.tables().contains(QStringLiteral("user_permission"));
    for (User& u : users) {
        const QString what = QStringLiteral("user %1").arg(u.id);
        if (!u.hashed) {
            const StoredPassword h = PasswordHash::Make(PasswordHash::Encrypt(u.password));
            q.prepare(QStringLiteral(
                "UPDATE usr SET password = ?, pw_salt = ?, pw_iterations = ? WHERE id = ?"));
            q.addBindValue(h.hash);
            q.addBindValue(h.salt);
            q.addBindValue(h.iterations);
            q.addBindValue(u.id);
            if (!q.exec())
                return fail(what, q.lastError().text());
        }
        if (!oldRights)
            continue;
        // Level 0 now holds every right: a user there without the administrator's flag
        // moves to level 1, where his rights are what he held.
        if (!u.admin && u.level == 0) {
            u.level = 1;
            q.prepare(QStringLiteral("UPDATE usr SET level = 1 WHERE id = ?"));
            q.addBindValue(u.id);
            if (!q.exec())
                return fail(what, q.lastError().text());
        }
        std::vector<int> numbers;
        if (u.admin) {
            for (int n = 0; n < 64; ++n)
                numbers.push_back(n);
        } else {
            q.prepare(QStringLiteral("SELECT permission FROM user_permission WHERE user_id = ?"));
            q.addBindValue(u.id);
            if (!q.exec())
                return fail(what, q.lastError().text());
            while (q.next())
                numbers.push_back(q.value(0).toInt());
        }
        if (!UserRights::GrantNumbers(db, u.id, u.level, numbers))
            return fail(what, QStringLiteral("rights"));
    }
    QList<QPair<QString, std::string>> accounts;
    if (!q.exec(QStringLiteral("SELECT name, password FROM cloud_account WHERE pw_iterations = 0")))
        return fail(QStringLiteral("reading cloud accounts"), q.lastError().text());
    while (q.next())
        accounts.append({q.value(0).toString(), q.value(1).toString().toStdString()});
    for (const auto& [name, password] : accounts) {
        const StoredPassword h = PasswordHash::Make(PasswordHash::Encrypt(password));
        q.prepare(QStringLiteral("UPDATE cloud_account SET password = ?, pw_salt = ?,"
                                 " pw_iterations = ? WHERE name = ?"));
        q.addBindValue(h.hash);
        q.addBindValue(h.salt);
        q.addBindValue(h.iterations);
        q.addBindValue(name);
        if (!q.exec())
            return fail(QStringLiteral("cloud account"), q.lastError().text());
    }
    if (oldRights && !q.exec(QStringLiteral("DROP TABLE user_permission")))
        return fail(QStringLiteral("user_permission"), q.lastError().text());
    return true;
}

bool StoreMigration::addRecordSchedules(QSqlDatabase& db)
{
    if (!addDeclared(db))
        return false;
    return MigrateRecPlans(db) || fail(QStringLiteral("the recording plans"), QString());
}

bool StoreMigration::execDeclared(QSqlDatabase& db)
{
    QSqlQuery q(db);
    for (const QString& statement : qAsConst(m_declared)) {
        if (!q.exec(statement))
            return fail(statement, q.lastError().text());
    }
    return true;
}

bool StoreMigration::writeVersion(QSqlDatabase& db, int version)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
        return fail(QStringLiteral("writing version %1").arg(version), q.lastError().text());
    return true;
}

bool StoreMigration::fail(const QString& what, const QString& cause)
{
    m_error = what + QLatin1String(": ") + cause;
    return false;
}

} // namespace omnilo::svc
