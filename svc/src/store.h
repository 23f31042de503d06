#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;
class QThread;

namespace omnilo::svc {

// The site's store: one SQLite file in the data folder, reached through one connection
// per thread. Every use holds the store's lock, so operations are serialised.
class Store
{
public:
    enum Seed { DemoSite, Fixture };

    Store();
    ~Store();

    // Opens the file in the data folder, creating and seeding it when it is new.
    bool open();
    void close();
    bool isOpen() const;
    // Drops the file and seeds it again.
    bool reset(Seed seed);

    QMutex& mutex() { return m_mutex; }
    // A connection for the calling thread; the caller holds mutex().
    QSqlDatabase db();
    QString path() const { return m_path; }
    int seedCount() const;
    // A query of the calling thread's connection, prepared once and kept for the
    // connection's life; the caller holds mutex(), binds every value before each exec and
    // calls finish() when done.
    QSqlQuery& prepared(const QString& sql);

private:
    bool createSchema(QSqlDatabase& db);
    void dropConnections();

    mutable QMutex m_mutex{QMutex::Recursive};
    QString m_path;
    bool m_open = false;
    int m_generation = 0;
    QMap<QString, QThread*> m_connections;
    QHash<QString, QHash<QString, QSqlQuery*>> m_prepared; // by connection, by text; owned
    void dropPrepared(const QString& connection);
};

} // namespace omnilo::svc
