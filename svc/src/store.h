#pragma once

#include <QMap>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>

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

private:
    bool createSchema(QSqlDatabase& db);
    void dropConnections();

    QMutex m_mutex{QMutex::Recursive};
    QString m_path;
    bool m_open = false;
    int m_generation = 0;
    QMap<QString, QThread*> m_connections;
};

} // namespace omnilo::svc
