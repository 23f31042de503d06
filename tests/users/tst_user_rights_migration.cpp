// A store whose rights are permission numbers: after opening, every user keeps the modules
// he had, and the channels list the rights he had on them.
#include "shell/frame.h"

#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QtSql>
#include <QtTest>

namespace users_tst_user_rights_migration {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The store version whose next step brought the rights tables.
const int kBeforeRightsTables = 18;

// Turns the fixture into a store of the version before the rights tables, with the numbers
// the users held then.
bool WriteNumbersStore()
{
    CServiceManager::DelInstance();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(TestSupport::DataDir() + QStringLiteral("omnilo.db"));
        ok = db.open();
        QSqlQuery q(db);
        const QStringList statements = {
            QStringLiteral("DELETE FROM user_menu_right"),
            QStringLiteral("DELETE FROM user_resource_right"),
            QStringLiteral("CREATE TABLE user_permission (user_id INTEGER NOT NULL,"
                           " permission INTEGER NOT NULL, PRIMARY KEY (user_id, permission))"),
            // The operator's numbers as the demo seeded them.
            QStringLiteral("INSERT INTO user_permission VALUES (2, 0), (2, 1), (2, 3), (2, 5),"
                           " (2, 9), (2, 11), (2, 13), (2, 33)"),
            QStringLiteral("PRAGMA user_version = %1").arg(kBeforeRightsTables),
        };
        for (const QString& sql : statements)
            ok = ok && q.exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    return ok;
}

} // namespace

class TstUserRightsMigration : public QObject
{
    Q_OBJECT
private slots:
    void operatorKeepsHisModules();
};

void TstUserRightsMigration::operatorKeepsHisModules()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QVERIFY(WriteNumbersStore());
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    QList<int> allowed;
    for (int id = 0; id <= 15; ++id) {
        if (Frame::IsModuleAllowed(PAGE_BTN_E(id)))
            allowed << id;
    }
    // Control panel, live view, playback, e-map, view, alarm records, sequences, audio,
    // people counting, recording schedule and operation log; not the wall, alarm
    // configuration, client configuration, devices or users.
    QCOMPARE(allowed, (QList<int>{0, 1, 2, 3, 5, 7, 9, 10, 11, 14, 15}));
    // Every camera keeps what the site's own flags allow.
    std::list<CChannelBean> cameras;
    QCOMPARE(Svc()->DevGetChannelList(2, CHN_VIDEO, 0, cameras), 0);
    QCOMPARE(int(cameras.size()), 4);
    for (const CChannelBean& c : cameras)
        QCOMPARE(c.capFlags & 0x7, CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD);
    // The 0xFFFFFFFF use lists every camera of the device, offline ones included.
    QVERIFY(SvcTest::SetDeviceState(2, 2005));
    std::list<CChannelBean> every;
    QCOMPARE(Svc()->DevGetChannelList(2, CHN_VIDEO, 0xFFFFFFFFu, every), 0);
    QCOMPARE(int(every.size()), 4);
}

} // namespace users_tst_user_rights_migration

OMNILO_TEST_MAIN(users_tst_user_rights_migration::TstUserRightsMigration)
#include "tst_user_rights_migration.moc"
