// Configuration records as the library keeps them: defaults, records of the previous version,
// the operations of the dialog, passwords at rest and the keep of the alarm log.
#include "common_util.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QtSql>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <thread>

namespace svc_tst_config_records {

namespace {

// The alarm record's defaults: the kinds' tones in Sound/ of the data folder.
CAlarmParam DefaultAlarm()
{
    // The expected alarm record: a default CAlarmParam with each kind's tone in Sound/ of the data
    // folder. DataDir() is joined without a separator here, as in StorePath, so it is taken to end
    // in one.
    CAlarmParam alarm;
    const auto tone = [](const char* name) {
        return QString(TestSupport::DataDir() + QStringLiteral("Sound/") + QLatin1String(name))
            .toStdString();
    };
    alarm.alarmInputSound = tone("AlarmInput.wav");
    alarm.deviceOfflineSound = tone("DeviceOffline.wav");
    alarm.tamperingSound = tone("Tampering.wav");
    alarm.motionSound = tone("MotionDetection.wav");
    alarm.otherAlarmSound = tone("OtherAlarm.wav");
    return alarm;
}

// Name of the test's own store connection; it is removed after each Exec so the next Exec can add
// it again.
const char kPeek[] = "tst_config_records_peek";

using WriteOp = std::function<int()>;

// Fetched on each call because Restart and several tests delete the instance.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QString StorePath()
{
    return TestSupport::DataDir() + QStringLiteral("omnilo.db");
}

// Runs statements on the store file through a connection of the test's own.
bool Exec(const QStringList& statements)
{
    // If the store does not open, no statement runs and false is returned. Otherwise the
    // statements run in order and stop at the first failure, which is printed with the driver's
    // error.
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kPeek));
        db.setDatabaseName(StorePath());
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& statement : statements) {
            if (ok && !q.exec(statement)) {
                qWarning() << statement << q.lastError().text();
                ok = false;
            }
        }
    }
    // Called after the inner block so that db and q are destroyed first; Qt keeps the connection,
    // with a warning, while a QSqlDatabase copy is still alive.
    QSqlDatabase::removeDatabase(QLatin1String(kPeek));
    return ok;
}

QString SetConfigJson(int id, const QString& json)
{
    // The JSON is placed between single quotes as it is, so it must contain no single quote.
    // INSERT OR REPLACE overwrites any record already stored under the id.
    return QStringLiteral("INSERT OR REPLACE INTO config(id, value) VALUES(%1, '%2')").arg(id).arg(json);
}

// Everything the store keeps on disk: the file and its write-ahead log.
QByteArray StoreBytes()
{
    // The write-ahead log is read too, because a value written but not yet checkpointed exists
    // only there; a missing file adds nothing.
    QByteArray all;
    for (const char* suffix : {"", "-wal"}) {
        QFile file(StorePath() + QLatin1String(suffix));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

// Cleans up, deletes the instance and starts again as a new program would, then logs in again, so
// reads come from the store.
void Restart()
{
    svc()->CleanupService();
    CServiceManager::DelInstance();
    QCOMPARE(svc()->StartupService(), 0);
    QCOMPARE(TestSupport::LogIn(), 0);
}

// Notifications may arrive on the library's threads, so values is guarded by the mutex; each call
// appends the switch value it is given.
class SoundObserver : public IObserver<int>
{
public:
    void Update(int* on) override
    {
        QMutexLocker lock(&mutex);
        values.append(*on);
    }
    QMutex mutex;
    QList<int> values;
};

// An alarm of type 501 from the lobby camera, dated at noon of the day that lies days before the
// library's current date. Noon keeps each age a whole number of days away from any midnight.
CAlarmBean AlarmDaysAgo(long long id, int days)
{
    CAlarmBean alarm;
    alarm.alarmId = id;
    alarm.alarmType = 501;
    alarm.sourceId = 1;
    alarm.sourceName = "Lobby Camera";
    const QDate today = QDateTime::fromSecsSinceEpoch(CCommonUtil::GetCurTime()).date();
    alarm.alarmTime = QDateTime(today.addDays(-days), QTime(12, 0))
                          .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          .toStdString();
    return alarm;
}

} // namespace

} // namespace svc_tst_config_records

// Declared at global scope, outside the namespace, so that WriteOp can serve as a QTest data
// column.
Q_DECLARE_METATYPE(svc_tst_config_records::WriteOp)

namespace svc_tst_config_records {

class TstConfigRecords : public QObject
{
    Q_OBJECT
private slots:
    // A fresh fixture site and an admin session for each test.
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
    }
    // The started library's threads end before the application does.
    void cleanupTestCase()
    {
        // Stops the library's threads while the application is still running.
        svc()->CleanupService();
        CServiceManager::DelInstance();
    }

    void defaultsOfEveryRecord();
    void previousVersionRecordsKeepTheirValues();
    void newRecordsRoundTripAndRefuseOtherIds();
    void valuesNoPageOffersAreRefused_data();
    void valuesNoPageOffersAreRefused();
    void aStoreThatCannotWriteRefusesTheWrite();
    void aWriteIsReadAtOnceOnEveryThread();
    void resetStoresDefaultsAndTellsTheSoundSwitch();
    void gpuModeReportsTheAbility();
    void passwordsRestEnciphered();
    void migrationEnciphersStoredPasswords();
    void undecipherablePasswordReadsEmpty();
    void settingsFileCipher();
    void alarmsPastTheKeepAreRemoved_data();
    void alarmsPastTheKeepAreRemoved();
};

// Reads each record on a fresh site and checks its starting values; the default paths are folders
// inside the data folder.
void TstConfigRecords::defaultsOfEveryRecord()
{
    CAudioParam audio;
    QCOMPARE(svc()->GetSysConfig(CFG_AUDIO, audio), 0);
    QCOMPARE(audio.audioCompression, 2);
    QCOMPARE(audio.sampleRate, 0);

    CSnapshotParam snap;
    QCOMPARE(svc()->GetSysConfig(CFG_SNAPSHOT, snap), 0);
    QCOMPARE(snap.snapFormat, 1);
    QCOMPARE(snap.snapNumber, 3);
    QCOMPARE(snap.snapInterval, 2);
    QCOMPARE(snap.snapMode, 0);
    QCOMPARE(QString::fromUtf8(snap.imgPath.c_str()), TestSupport::DataDir() + QStringLiteral("Snapshot/"));

    CRecordParam rec;
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, rec), 0);
    QCOMPARE(rec.localFormat, 1);
    QCOMPARE(rec.localFormatMirror, 1);
    QCOMPARE(rec.downloadFormat, 1);
    QCOMPARE(rec.downloadFormatMirror, 1);
    QCOMPARE(QString::fromUtf8(rec.localRecordPath.c_str()), TestSupport::DataDir() + QStringLiteral("Record/"));
    QCOMPARE(QString::fromUtf8(rec.downloadPath.c_str()), TestSupport::DataDir() + QStringLiteral("Download/"));

    CStartupParam start;
    QCOMPARE(svc()->GetSysConfig(CFG_STARTUP, start), 0);
    QCOMPARE(start.sysAutoLogin, 0);
    QVERIFY(start.sysUserName.empty() && start.sysPassword.empty());

    CCommParam comm;
    QCOMPARE(svc()->GetSysConfig(CFG_COMM, comm), 0);
    // Fields in declaration order: -1, 9600, 8 and 0.
    QVERIFY(comm == (CCommParam{-1, 9600, 8, 0}));

    CLogParam log;
    QCOMPARE(svc()->GetSysConfig(CFG_LOG, log), 0);
    QCOMPARE(log.operationLogKeep, 2);
    QCOMPARE(log.alarmLogKeep, 2);

    CAlarmParam alarm;
    QCOMPARE(svc()->GetSysConfig(CFG_ALARM, alarm), 0);
    QCOMPARE(alarm.alarmSound, 1);
    QCOMPARE(alarm.playBefore, 10);
    QCOMPARE(alarm.playAfter, 20);
    QCOMPARE(alarm.soundType, 0);
    QCOMPARE(alarm.repeatTimes, 1);

    CServiceParam service;
    QCOMPARE(svc()->GetSysConfig(CFG_SERVICE, service), 0);
    QCOMPARE(service.autoTimeSync, 0);
    QCOMPARE(service.syncInterval, 60);
}

// Records are written in the previous version's JSON with its own field names. Each value must
// reach the current record's field that took its place, and fields the old record lacked take
// their defaults.
void TstConfigRecords::previousVersionRecordsKeepTheirValues()
{
    QVERIFY(Exec({SetConfigJson(CFG_SNAPSHOT, QStringLiteral(
                      R"({"format":0,"count":5,"interval":4,"mode":1,"path":"/pics/"})")),
                  SetConfigJson(CFG_RECORD, QStringLiteral(
                      R"({"path":"/rec/","downloadSpeed":2,"downloadPath":"/down/"})")),
                  SetConfigJson(CFG_ALARM, QStringLiteral(
                      R"({"enableSound":0,"soundMode":1,"soundFile":"a.wav","repeatTimes":3,"playBefore":7,"playAfter":9})"))}));
    CSnapshotParam snap;
    QCOMPARE(svc()->GetSysConfig(CFG_SNAPSHOT, snap), 0);
    // In declaration order: format 0, count 5, interval 4, mode 1 and path /pics/.
    QVERIFY(snap == (CSnapshotParam{0, 5, 4, 1, "/pics/"}));
    CRecordParam rec;
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, rec), 0);
    QCOMPARE(rec.localRecordPath, std::string("/rec/"));
    QCOMPARE(rec.downloadPath, std::string("/down/"));
    QCOMPARE(rec.m_nDownloadSpeed, 2);
    QCOMPARE(rec.localFormat, 1); // not stored before: its default
    CAlarmParam alarm;
    QCOMPARE(svc()->GetSysConfig(CFG_ALARM, alarm), 0);
    QCOMPARE(alarm.alarmSound, 0);
    QCOMPARE(alarm.soundType, 1);
    QCOMPARE(alarm.soundFile, std::string("a.wav"));
    QCOMPARE(alarm.repeatTimes, 3);
    QCOMPARE(alarm.playBefore, 7);
    QCOMPARE(alarm.playAfter, 9);
}

// Four records are written, read back after a restart and compared whole. A record written or read
// under another record's id, and a reset of CFG_CUSTOMIZED, return SVC_ERR_INVALID_PARAM.
void TstConfigRecords::newRecordsRoundTripAndRefuseOtherIds()
{
    const CAudioParam audio{6, 1};
    const CCommParam comm{1, 19200, 7, 1};
    const CLogParam log{0, 3};
    const CServiceParam service{1, 15, 7, "a", "b", "c", "数据"};
    QCOMPARE(svc()->SetSysConfig(CFG_AUDIO, audio), 0);
    QCOMPARE(svc()->SetSysConfig(CFG_COMM, comm), 0);
    QCOMPARE(svc()->SetSysConfig(CFG_LOG, log), 0);
    QCOMPARE(svc()->SetSysConfig(CFG_SERVICE, service), 0);
    Restart();
    CAudioParam audioBack;
    CCommParam commBack;
    CLogParam logBack;
    CServiceParam serviceBack;
    QCOMPARE(svc()->GetSysConfig(CFG_AUDIO, audioBack), 0);
    QCOMPARE(svc()->GetSysConfig(CFG_COMM, commBack), 0);
    QCOMPARE(svc()->GetSysConfig(CFG_LOG, logBack), 0);
    QCOMPARE(svc()->GetSysConfig(CFG_SERVICE, serviceBack), 0);
    QVERIFY(audioBack == audio);
    QVERIFY(commBack == comm);
    QVERIFY(logBack == log);
    QVERIFY(serviceBack == service);

    QCOMPARE(svc()->SetSysConfig(CFG_COMM, audio), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc()->GetSysConfig(CFG_AUDIO, logBack), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc()->ResetSysConfig(CFG_CUSTOMIZED), int(SVC_ERR_INVALID_PARAM));
}

// One value per row that no page offers: 2, and nothing stored; the edges the pages offer
// are taken.
void TstConfigRecords::valuesNoPageOffersAreRefused_data()
{
    // Each row carries a write as a closure together with its expected code. The factories capture
    // their arguments by value, so each row keeps its own values after the factory returns.
    QTest::addColumn<WriteOp>("write");
    QTest::addColumn<int>("expected");
    const auto video = [](int processMode) {
        return [processMode] {
            CVideoParam p;
            p.processMode = processMode;
            return svc()->SetSysConfig(CFG_VIDEO, p);
        };
    };
    const auto alarm = [](int playBefore, int repeat) {
        return [playBefore, repeat] {
            CAlarmParam p;
            p.playBefore = playBefore;
            p.repeatTimes = repeat;
            return svc()->SetSysConfig(CFG_ALARM, p);
        };
    };
    const auto mail = [](const std::string& sender) {
        return [sender] {
            CEmailParam p;
            p.sender = sender;
            return svc()->SetSysConfig(CFG_EMAIL, p);
        };
    };
    const auto snapshot = [](int count, int interval) {
        return [count, interval] {
            CSnapshotParam p;
            p.snapNumber = count;
            p.snapInterval = interval;
            return svc()->SetSysConfig(CFG_SNAPSHOT, p);
        };
    };
    // Processing mode 3 is taken and 2 is refused, as the archive rows also refuse it.
    QTest::newRow("processing mode 3") << WriteOp(video(3)) << 0;
    QTest::newRow("processing mode 2") << WriteOp(video(2)) << 2;
    // 86400 seconds is one day; played that long before, with ten repeats, is taken. One second
    // more, or eleven repeats, returns 2.
    QTest::newRow("a day before, ten repeats") << WriteOp(alarm(86400, 10)) << 0;
    QTest::newRow("a second more") << WriteOp(alarm(86401, 1)) << 2;
    QTest::newRow("eleven repeats") << WriteOp(alarm(10, 11)) << 2;
    // A sender of 32 characters is taken. One of 33 or 10,000 characters is refused, and so is one
    // carrying CR LF followed by a second SMTP command.
    QTest::newRow("sender of 32") << WriteOp(mail(std::string(32, 's'))) << 0;
    QTest::newRow("sender of 33") << WriteOp(mail(std::string(33, 's'))) << 2;
    QTest::newRow("sender of 10,000") << WriteOp(mail(std::string(10000, 's')))
                                      << 2;
    QTest::newRow("CR LF in the sender")
        << WriteOp(mail("a@b.org\r\nRCPT TO:<c@d.org>")) << 2;
    // Ten pictures a second apart are taken; a single picture is refused.
    QTest::newRow("ten pictures a second apart") << WriteOp(snapshot(10, 1)) << 0;
    QTest::newRow("one picture") << WriteOp(snapshot(1, 1)) << 2;
    // Keep code 4 is refused; alarmsPastTheKeepAreRemoved uses 0, 2 and 3.
    QTest::newRow("log keep 4") << WriteOp([] {
        return svc()->SetSysConfig(CFG_LOG, CLogParam{4, 2});
    }) << 2;
    // The default interval is 60; 7 is refused.
    QTest::newRow("sync every 7 minutes") << WriteOp([] {
        CServiceParam p;
        p.syncInterval = 7;
        return svc()->SetSysConfig(CFG_SERVICE, p);
    }) << 2;
    // One past the largest 16-bit port.
    QTest::newRow("port 65536") << WriteOp([] {
        CStartupParam p;
        p.port = 65536;
        return svc()->SetSysConfig(CFG_STARTUP, p);
    }) << 2;
    // A language code that holds a path is refused, as it is in the archive rows.
    QTest::newRow("language naming a folder")
        << WriteOp([] { return svc()->SetSysConfig(CFG_LANGUAGE, "../x"); }) << 2;
}

// After a refused write, the alarm and mail records are read again and compared with the reads
// made before. A write that is taken is not compared, since it may change them.
void TstConfigRecords::valuesNoPageOffersAreRefused()
{
    QFETCH(WriteOp, write);
    QFETCH(int, expected);
    CAlarmParam alarm;
    CEmailParam mail;
    QCOMPARE(svc()->GetSysConfig(CFG_ALARM, alarm), 0);
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, mail), 0);
    QCOMPARE(write(), expected);
    if (expected != 0) {
        CAlarmParam alarmAfter;
        CEmailParam mailAfter;
        QCOMPARE(svc()->GetSysConfig(CFG_ALARM, alarmAfter), 0);
        QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, mailAfter), 0);
        QVERIFY(alarmAfter == alarm);
        QVERIFY(mailAfter == mail);
    }
}

// The test control fails every write of the store, a configuration record's too.
void TstConfigRecords::aStoreThatCannotWriteRefusesTheWrite()
{
    // Keeps alarmLogKeep and flips operationLogKeep between 0 and 1, so the write would change the
    // stored record.
    CLogParam log;
    QCOMPARE(svc()->GetSysConfig(CFG_LOG, log), 0);
    const CLogParam changed{log.operationLogKeep == 0 ? 1 : 0, log.alarmLogKeep};
    // While the store fails every write, a record write, a language write and a reset each return
    // SVC_ERR_DB_OPERATE.
    SvcTest::SetStoreWritable(false);
    QCOMPARE(svc()->SetSysConfig(CFG_LOG, changed), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(svc()->SetSysConfig(CFG_LANGUAGE, std::string("Chs")), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(svc()->ResetSysConfig(CFG_VIDEO), int(SVC_ERR_DB_OPERATE));
    SvcTest::SetStoreWritable(true);
    CLogParam read;
    QCOMPARE(svc()->GetSysConfig(CFG_LOG, read), 0);
    // The failed write left the record as it was read before; once the store writes again, the
    // same write succeeds.
    QVERIFY(read == log);
    QCOMPARE(svc()->SetSysConfig(CFG_LOG, changed), 0);
}

// What was read is kept for the panes, which read the video record at every status change:
// a write of another thread, and a reset, show in the next read.
void TstConfigRecords::aWriteIsReadAtOnceOnEveryThread()
{
    CVideoParam video;
    QCOMPARE(svc()->GetSysConfig(CFG_VIDEO, video), 0);
    QCOMPARE(video.shortPtz, 1);
    int written = -1;
    // The writer thread gets its own copy of video, and the main thread joins it before reading,
    // so the read comes after the write.
    std::thread writer([video, &written]() mutable {
        video.shortPtz = 0;
        written = CServiceManager::GetInstance()->SetSysConfig(CFG_VIDEO, video);
    });
    writer.join();
    QCOMPARE(written, 0);
    CVideoParam read;
    QCOMPARE(svc()->GetSysConfig(CFG_VIDEO, read), 0);
    QCOMPARE(read.shortPtz, 0);
    QCOMPARE(svc()->ResetSysConfig(CFG_VIDEO), 0);
    QCOMPARE(svc()->GetSysConfig(CFG_VIDEO, read), 0);
    // The reset brings back the values read at first, which were the fresh site's defaults.
    QVERIFY(read == video);
}

void TstConfigRecords::resetStoresDefaultsAndTellsTheSoundSwitch()
{
    CAlarmParam alarm;
    alarm.alarmSound = 0;
    alarm.playBefore = 99;
    QCOMPARE(svc()->SetSysConfig(CFG_ALARM, alarm), 0);
    CRecordParam rec;
    rec.localFormat = 0;
    rec.localRecordPath = "/elsewhere/";
    QCOMPARE(svc()->SetSysConfig(CFG_RECORD, rec), 0);
    // Events from the writes above are delivered before the observer attaches, so it sees only the
    // events of the resets.
    SvcTest::FlushEvents();

    SoundObserver sound;
    QCOMPARE(svc()->AlarmSoundAttachEvent(&sound), 0);
    // The sound switch goes from 0 back to 1, giving one call with 1. The second reset finds the
    // defaults already stored, and the record reset leaves the switch alone, so values stays {1}.
    QCOMPARE(svc()->ResetSysConfig(CFG_ALARM), 0);
    QCOMPARE(svc()->ResetSysConfig(CFG_ALARM), 0); // unchanged: no second call
    QCOMPARE(svc()->ResetSysConfig(CFG_RECORD), 0);
    SvcTest::FlushEvents();
    QCOMPARE(sound.values, QList<int>({1}));
    QCOMPARE(svc()->AlarmSoundDetachEvent(&sound), 0);

    QCOMPARE(svc()->GetSysConfig(CFG_ALARM, alarm), 0);
    // DefaultAlarm also carries each kind's tone path, so the reset must restore those too.
    QVERIFY(alarm == DefaultAlarm());
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, rec), 0);
    QCOMPARE(rec.localFormat, 1);
    QCOMPARE(QString::fromUtf8(rec.localRecordPath.c_str()), TestSupport::DataDir() + QStringLiteral("Record/"));
}

void TstConfigRecords::gpuModeReportsTheAbility()
{
    tagGpuAbleState ability;
    QCOMPARE(svc()->SetGpuMode(1, ability), 0);
    QCOMPARE(ability.h264Able, 1); // the demo's GPU: H.264 only
    QCOMPARE(ability.h265Able, 0);
    // After this, the test control reports H.265 and no H.264, and the next call must return
    // exactly that.
    SvcTest::SetGpuAbility(0, 1);
    QCOMPARE(svc()->SetGpuMode(1, ability), 0);
    QCOMPARE(ability.h264Able, 0);
    QCOMPARE(ability.h265Able, 1);
    QCOMPARE(svc()->SetGpuMode(5, ability), int(SVC_ERR_INVALID_PARAM));
}

// Five passwords across the startup, mail and device records are stored and read back whole after
// a restart. None may appear in clear text in the store or its log, in the call log or in the
// system log.
void TstConfigRecords::passwordsRestEnciphered()
{
    CStartupParam start;
    start.userName = "admin";
    start.password = "Start-Pass-1";
    start.cloudPassword = "Cloud-Pass-2";
    start.sysUserName = "me";
    start.sysPassword = "Sys-Pass-3";
    QCOMPARE(svc()->SetSysConfig(CFG_STARTUP, start), 0);
    CEmailParam mail;
    mail.password = "Mail-Pass-4";
    QCOMPARE(svc()->SetSysConfig(CFG_EMAIL, mail), 0);
    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(1, device), 0);
    device.password = "Dev-Pass-5";
    QCOMPARE(svc()->DevModifyElement(device), 0);
    Restart();

    CStartupParam startBack;
    QCOMPARE(svc()->GetSysConfig(CFG_STARTUP, startBack), 0);
    QVERIFY(startBack == start);
    CEmailParam mailBack;
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, mailBack), 0);
    QCOMPARE(mailBack.password, mail.password);
    // A password typed with the mark is still the operator's own text.
    mail.password = "OMX2:typed";
    // Stored values carry the OMX2: mark, so a password typed with that mark must still read back
    // exactly as typed.
    QCOMPARE(svc()->SetSysConfig(CFG_EMAIL, mail), 0);
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, mailBack), 0);
    QCOMPARE(mailBack.password, mail.password);
    QCOMPARE(svc()->DevGetElement(1, device), 0);
    QCOMPARE(device.password, std::string("Dev-Pass-5"));

    // The instance is deleted first so the store's file is released before its bytes are scanned.
    CServiceManager::DelInstance();
    const QByteArray stored = StoreBytes();
    for (const char* clear : {"Start-Pass-1", "Cloud-Pass-2", "Sys-Pass-3", "Mail-Pass-4", "Dev-Pass-5"})
        QVERIFY2(!stored.contains(clear), clear);
    struct stat info {};
    // The key file in the data folder must be readable and writable by its owner only (0600) and
    // 32 bytes long.
    QCOMPARE(::stat(QFile::encodeName(TestSupport::DataDir() + QStringLiteral("secret.key")).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);
    QCOMPARE(int(info.st_size), 32);
    // No password reaches the call log or the system log.
    QCOMPARE(svc()->StartupService(), 0);
    // Written once more after the restart, so the call log and system log hold this write's lines.
    QCOMPARE(svc()->SetSysConfig(CFG_STARTUP, start), 0);
    for (const SvcTest::Call& call : SvcTest::Calls())
        QVERIFY(call.args.find("Start-Pass-1") == std::string::npos);
    for (const SvcTest::LogLine& line : SvcTest::LogLines())
        QVERIFY(line.text.find("Start-Pass-1") == std::string::npos);
}

void TstConfigRecords::migrationEnciphersStoredPasswords()
{
    // A store of the previous version, its passwords in clear.
    CServiceManager::DelInstance();
    // The store is rewritten as the previous version, with clear passwords and user_version 11.
    // The next start must encipher every password while reads still return the clear text.
    QVERIFY(Exec({SetConfigJson(CFG_STARTUP, QStringLiteral(
                      R"({"userName":"admin","password":"Start-Pass-1","cloudPassword":"Cloud-Pass-2","sysPassword":"Sys-Pass-3"})")),
                  SetConfigJson(CFG_EMAIL, QStringLiteral(R"({"password":"Mail-Pass-4"})")),
                  QStringLiteral("UPDATE device SET password = 'Dev-Pass-5' WHERE id = 1"),
                  // Passwords were enciphered from version 12 on.
                  QStringLiteral("PRAGMA user_version = 11")}));
    // The clear text is on disk before the start, so its absence afterwards comes from the
    // migration.
    QVERIFY(StoreBytes().contains("Dev-Pass-5"));
    QCOMPARE(svc()->StartupService(), 0);

    CStartupParam start;
    QCOMPARE(svc()->GetSysConfig(CFG_STARTUP, start), 0);
    QCOMPARE(start.password, std::string("Start-Pass-1"));
    QCOMPARE(start.cloudPassword, std::string("Cloud-Pass-2"));
    QCOMPARE(start.sysPassword, std::string("Sys-Pass-3"));
    QCOMPARE(start.userName, std::string("admin"));
    CEmailParam mail;
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, mail), 0);
    QCOMPARE(mail.password, std::string("Mail-Pass-4"));
    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(1, device), 0);
    QCOMPARE(device.password, std::string("Dev-Pass-5"));

    // Neither the file nor its log keeps them, also before the library lets go of the file.
    const QByteArray stored = StoreBytes();
    // Scanned while the instance still holds the store open, so every migration write must already
    // have reached the file or its write-ahead log.
    for (const char* clear : {"Start-Pass-1", "Cloud-Pass-2", "Sys-Pass-3", "Mail-Pass-4", "Dev-Pass-5"})
        QVERIFY2(!stored.contains(clear), clear);
}

void TstConfigRecords::undecipherablePasswordReadsEmpty()
{
    CServiceManager::DelInstance();
    // A value that carries the mark but does not decipher.
    QVERIFY(Exec({SetConfigJson(CFG_EMAIL, QStringLiteral(
                      R"({"userName":"mailer","password":"OMX2:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"})"))}));
    QCOMPARE(svc()->StartupService(), 0);
    CEmailParam mail;
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, mail), 0);
    QCOMPARE(mail.userName, std::string("mailer"));
    // The other fields still read normally; the password reads empty rather than as its stored
    // text.
    QVERIFY(mail.password.empty());
}

// ClearTextEncrypt hides the text and gives a new result on each call, and ClearTextDecrypt brings
// the text back. Values with the earlier mark still decipher, unmarked text passes through, and a
// damaged value reads empty.
void TstConfigRecords::settingsFileCipher()
{
    std::string sealed;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("设备-pass", sealed), 0);
    // The Latin part of the input appears nowhere in the sealed form.
    QVERIFY(sealed.find("pass") == std::string::npos);
    std::string again;
    QCOMPARE(CCommonUtil::ClearTextEncrypt("设备-pass", again), 0);
    QVERIFY(again != sealed); // a fresh nonce each time
    std::string clear;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, clear), 0);
    QCOMPARE(QString::fromUtf8(clear.c_str()), QStringLiteral("设备-pass"));
    // The earlier form still reads; a text without a mark reads as it is.
    QCOMPARE(CCommonUtil::ClearTextDecrypt("OMX1:AQQiGWCV5M4=", clear), 0);
    QCOMPARE(clear, std::string("nvr-pass"));
    QCOMPARE(CCommonUtil::ClearTextDecrypt("plain", clear), 0);
    QCOMPARE(clear, std::string("plain"));
    // A damaged value never comes back as its stored text.
    sealed[sealed.size() - 3] = sealed[sealed.size() - 3] == 'A' ? 'B' : 'A';
    // The character three from the end is flipped between A and B, so it always changes; the call
    // still returns 0 but gives an empty text.
    QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, clear), 0);
    QVERIFY(clear.empty());
}

void TstConfigRecords::alarmsPastTheKeepAreRemoved_data()
{
    // keep is the stored alarmLogKeep code; the two flags say whether the 40-day-old and the
    // 9-day-old alarm survive a start.
    QTest::addColumn<int>("keep");
    QTest::addColumn<bool>("oldKept");
    QTest::addColumn<bool>("edgeKept");
    // The edge alarm is 9 days old: inside 10 days, counted from today's start.
    QTest::newRow("10 days") << 0 << false << true;
    QTest::newRow("60 days") << 2 << true << true;
    QTest::newRow("permanent") << 3 << true << true;
    // 7 matches no keep code, and nothing is removed.
    QTest::newRow("a code no entry has removes nothing") << 7 << true << true;
}

void TstConfigRecords::alarmsPastTheKeepAreRemoved()
{
    QFETCH(int, keep);
    QFETCH(bool, oldKept);
    QFETCH(bool, edgeKept);
    // Days counted by the library's clock, pinned so that no midnight passes meanwhile.
    SvcTest::SetCurTime(QDateTime(QDate(2024, 3, 11), QTime(15, 0)).toSecsSinceEpoch());
    // Written as it is: the library refuses a keep the page does not offer, while one stored
    // before may still stand.
    QVERIFY(SvcTest::StoreConfigJson(CFG_LOG,
                                     QStringLiteral(R"({"alarmLogKeep":%1})").arg(keep)));
    // Stored with the library's clock already pinned. The ages are 40, 9 and 0 days, and the alarm
    // from today must survive every row.
    SvcTest::StoreAlarms({AlarmDaysAgo(9001, 40), AlarmDaysAgo(9002, 9), AlarmDaysAgo(9003, 0)});
    // Alarms past the keep are removed when the service starts.
    Restart();
    CAlarmBean alarm;
    QCOMPARE(SvcTest::StoredAlarm(9001, alarm), oldKept);
    QCOMPARE(SvcTest::StoredAlarm(9002, alarm), edgeKept);
    QVERIFY(SvcTest::StoredAlarm(9003, alarm));

    // A shorter keep takes effect when it is stored.
    CLogParam log;
    // Stored through SetSysConfig, keep 0 removes the 40-day-old alarm at once and keeps the
    // 9-day-old one.
    log.alarmLogKeep = 0;
    QCOMPARE(svc()->SetSysConfig(CFG_LOG, log), 0);
    QVERIFY(!SvcTest::StoredAlarm(9001, alarm));
    QVERIFY(SvcTest::StoredAlarm(9002, alarm));
}

} // namespace svc_tst_config_records

OMNILO_TEST_MAIN(svc_tst_config_records::TstConfigRecords)
#include "tst_config_records.moc"
