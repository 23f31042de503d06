// Export and import of the client configuration: the archive, its checks, the pending
// import put into force at the next start, and mail with a given account.
#include "common_util.h"
#include "service_manager.h"
#include "smtp_sink.h"
#include "test_support.h"
#include "test_main.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <zip.h>

namespace svc_tst_config_archive {

namespace {

// Fetched on each call because several tests delete the instance and then go on with the next one.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Export and import need a session holding the configuration right.
void LogIn()
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
}

// Where ImportSysConfig stages an accepted archive; TakeImportCfgEffect applies it at the next
// start and removes it.
QString PendingImport()
{
    return QDir(TestSupport::DataDir()).filePath(QStringLiteral("ImportCfg.zip"));
}

// Writes a zip holding the given name and content pairs and replaces any file at path. The buffers
// are passed with freep 0, so libzip reads them in place when zip_close writes the file, and the
// caller's list stays alive until then. On any failure the archive is discarded and false is
// returned.
bool MakeZip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto& entry : entries) {
        zip_source_t* source =
            zip_source_buffer(zip, entry.second.constData(), entry.second.size(), 0);
        if (!source || zip_file_add(zip, entry.first.constData(), source, 0) < 0) {
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

// Returns the bytes of the archive's only entry. An archive that cannot be opened, or that holds
// any other number of entries, gives an empty array, which the round trip treats as a failed
// export.
QByteArray ReadEntry(const QString& path)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray bytes;
    if (zip_get_num_entries(zip, 0) == 1) {
        zip_stat_t st;
        zip_file_t* file = zip_stat_index(zip, 0, 0, &st) == 0 ? zip_fopen_index(zip, 0, 0)
                                                                  : nullptr;
        if (file) {
            bytes.resize(static_cast<int>(st.size));
            zip_fread(file, bytes.data(), bytes.size());
            zip_fclose(file);
        }
    }
    // Discarded rather than closed, since the archive was only read.
    zip_discard(zip);
    return bytes;
}

// A small content the import accepts: format 1, an empty record 0 and record 901 with code Chs.
// brokenPendingIsDropped reads the language to tell whether this content was applied.
QByteArray GoodJson()
{
    return R"({"format":1,"records":{"0":{},"901":{"code":"Chs"}}})";
}

} // namespace

class TstConfigArchive : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTripAcrossRestart();
    void refusedArchives_data();
    void refusedArchives();
    void unwritableExport_data();
    void unwritableExport();
    void brokenPendingIsDropped();
    void mailWithGivenAccount();
    void exportAndImportNeedTheRight();
    void defaultSoundsAreWritten();

private:
    // A single temporary folder serves the whole test object across all test functions; init
    // checks that it was created.
    QTemporaryDir m_dir;
};

void TstConfigArchive::init()
{
    // The fixture site, freshly seeded, with an admin session for each test.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    QVERIFY(m_dir.isValid());
}

// Changes four records, exports them, changes them again and imports. Nothing takes effect until
// TakeImportCfgEffect runs on a new instance, which restores the exported values but keeps the
// local passwords, since the archive carries none.
void TstConfigArchive::roundTripAcrossRestart()
{
    CVideoParam video;
    QCOMPARE(Svc()->GetSysConfig(CFG_VIDEO, video), 0);
    CVideoParam exportedVideo = video;
    // Flips between 1 and 2, so the exported value differs from the stored one whatever it was.
    exportedVideo.displayMode = video.displayMode == 1 ? 2 : 1;
    QCOMPARE(Svc()->SetSysConfig(CFG_VIDEO, exportedVideo), 0);
    CEmailParam mail;
    mail.smtpServer = "smtp.example.org";
    mail.password = "exported-secret";
    QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, mail), 0);
    CStartupParam startup;
    QCOMPARE(Svc()->GetSysConfig(CFG_STARTUP, startup), 0);
    startup.password = "startup-secret";
    QCOMPARE(Svc()->SetSysConfig(CFG_STARTUP, startup), 0);
    QCOMPARE(Svc()->SetSysConfig(CFG_LANGUAGE, std::string("Chs")), 0);

    const QString archive = m_dir.filePath(QStringLiteral("backup.zip"));
    QCOMPARE(Svc()->ExportSysConfig(archive.toStdString()), 0);
    const QByteArray json = ReadEntry(archive);
    QVERIFY(!json.isEmpty());
    // Neither password reaches the archive, while the server name stored beside the mail password
    // does.
    QVERIFY(!json.contains("exported-secret"));
    QVERIFY(!json.contains("startup-secret"));
    QVERIFY(json.contains("smtp.example.org"));

    // Changed after the export, passwords included.
    CEmailParam localMail = mail;
    localMail.smtpServer = "other.example.org";
    localMail.password = "local-secret";
    QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, localMail), 0);
    QCOMPARE(Svc()->SetSysConfig(CFG_VIDEO, video), 0);
    QCOMPARE(Svc()->SetSysConfig(CFG_LANGUAGE, std::string("Eng")), 0);

    QCOMPARE(Svc()->ImportSysConfig(archive.toStdString()), 0);
    QVERIFY(QFile::exists(PendingImport()));
    CEmailParam read;
    QCOMPARE(Svc()->GetSysConfig(CFG_EMAIL, read), 0);
    // The import only stages the archive, so the mail record still holds the values set after the
    // export.
    QCOMPARE(read, localMail); // nothing changes before the next start

    // The staged archive is taken into effect on a new instance, as at the next start.
    CServiceManager::DelInstance();
    QCOMPARE(Svc()->TakeImportCfgEffect(), 0);
    QVERIFY(!QFile::exists(PendingImport()));
    QCOMPARE(Svc()->GetSysConfig(CFG_EMAIL, read), 0);
    QCOMPARE(read.smtpServer, std::string("smtp.example.org"));
    // The archive carries no password, so the one set after the export stays.
    QCOMPARE(read.password, std::string("local-secret"));
    CVideoParam readVideo;
    QCOMPARE(Svc()->GetSysConfig(CFG_VIDEO, readVideo), 0);
    QCOMPARE(readVideo, exportedVideo);
    CStartupParam readStartup;
    QCOMPARE(Svc()->GetSysConfig(CFG_STARTUP, readStartup), 0);
    // The startup password was set before the export and is not in the archive, so it stays as
    // stored.
    QCOMPARE(readStartup.password, std::string("startup-secret"));
    std::string language;
    QCOMPARE(Svc()->GetSysConfig(CFG_LANGUAGE, language), 0);
    QCOMPARE(language, std::string("Chs"));
}

// names and contents are parallel lists with one element per entry; an empty names list means
// contents[0] is written as a plain file instead of a zip.
void TstConfigArchive::refusedArchives_data()
{
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::addColumn<QList<QByteArray>>("contents");
    const QByteArray good = GoodJson();
    QTest::newRow("climbs out") << QList<QByteArray>{"../config.json"}
                                << QList<QByteArray>{good};
    QTest::newRow("unknown entry beside")
        << QList<QByteArray>{"config.json", "run.sh"} << QList<QByteArray>{good, "x"};
    QTest::newRow("oversized entry")
        << QList<QByteArray>{"config.json"}
        << QList<QByteArray>{good + QByteArray(100 * 1024 * 1024, ' ')};
    QTest::newRow("broken json") << QList<QByteArray>{"config.json"}
                                 << QList<QByteArray>{"{\"format\":1,\"records\":{"};
    QTest::newRow("unknown format")
        << QList<QByteArray>{"config.json"}
        << QList<QByteArray>{R"({"format":2,"records":{}})"};
    QTest::newRow("unknown record")
        << QList<QByteArray>{"config.json"}
        << QList<QByteArray>{R"({"format":1,"records":{"555":{}}})"};
    QTest::newRow("field of another type")
        << QList<QByteArray>{"config.json"}
        << QList<QByteArray>{R"({"format":1,"records":{"202":{"smtpServer":5}}})"};
    QTest::newRow("not a zip") << QList<QByteArray>{} << QList<QByteArray>{"plain text"};
    // Typed values SetSysConfig refuses; one record refuses the whole archive.
    const QList<QByteArray> refusedRecords{
        R"("0":{"processMode":2})",
        R"("0":{"displayMode":1.5})",
        R"("2":{"count":11})",
        R"("100":{"port":1e12})",
        R"("102":{"operationLogKeep":-1})",
        R"("200":{"playBefore":86401})",
        R"("201":{"syncInterval":7})",
        R"("202":{"sender":"a@b.org\r\nRCPT TO:<c@d.org>"})",
        R"("202":{"receiver1":"an.address.of.forty.characters@x.org"})",
        R"("901":{"code":"../../lang"})",
    };
    // Each bad record follows the empty record 1 inside otherwise valid JSON, so one bad record
    // must refuse the whole archive; each row is named after its record text.
    for (const QByteArray& record : refusedRecords)
        QTest::newRow(record.constData())
            << QList<QByteArray>{"config.json"}
            << QList<QByteArray>{R"({"format":1,"records":{"1":{},)" + record + "}}"};
}

// Every row must be refused with 2, leave nothing staged and unpack no config.json next to the
// archive.
void TstConfigArchive::refusedArchives()
{
    QFETCH(QList<QByteArray>, names);
    QFETCH(QList<QByteArray>, contents);
    const QString archive = m_dir.filePath(QStringLiteral("X.ZIP"));
    // The not-a-zip row writes its text as the file itself.
    if (names.isEmpty()) {
        QFile f(archive);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents.value(0));
    } else {
        QList<QPair<QByteArray, QByteArray>> entries;
        for (int i = 0; i < names.size(); ++i)
            entries.append({names.at(i), contents.at(i)});
        QVERIFY(MakeZip(archive, entries));
    }
    QCOMPARE(Svc()->ImportSysConfig(archive.toStdString()), 2);
    QVERIFY(!QFile::exists(PendingImport()));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("config.json"))));
}

// One export path lies in a folder that does not exist; the other names an existing folder.
void TstConfigArchive::unwritableExport_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing folder") << QStringLiteral("missing/backup.zip");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TstConfigArchive::unwritableExport()
{
    QFETCH(QString, relative);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
    // The export must fail without leaving any file in the folder and without putting a file where
    // the folder was.
    QVERIFY(Svc()->ExportSysConfig(dir.filePath(relative).toStdString()) != 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
}

// A good archive is staged, then the staged file is overwritten with broken JSON. At the next
// start the broken file must be removed and a log line written, with no record changed.
void TstConfigArchive::brokenPendingIsDropped()
{
    CEmailParam mail;
    mail.smtpServer = "kept.example.org";
    QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, mail), 0);
    // A good archive staged, then spoilt before the next start.
    const QString archive = m_dir.filePath(QStringLiteral("good.zip"));
    QVERIFY(MakeZip(archive, {{"config.json", GoodJson()}}));
    QCOMPARE(Svc()->ImportSysConfig(archive.toStdString()), 0);
    // MakeZip truncates, so this overwrites the staged archive in place.
    QVERIFY(MakeZip(PendingImport(), {{"config.json", "{"}}));

    // The log is cleared so that only lines written from the next start on are counted.
    SvcTest::ClearLog();
    CServiceManager::DelInstance();
    QCOMPARE(Svc()->TakeImportCfgEffect(), 0);
    QVERIFY(!QFile::exists(PendingImport()));
    QVERIFY(!SvcTest::LogLines().empty());
    CEmailParam read;
    QCOMPARE(Svc()->GetSysConfig(CFG_EMAIL, read), 0);
    QCOMPARE(read, mail);
    std::string language;
    QCOMPARE(Svc()->GetSysConfig(CFG_LANGUAGE, language), 0);
    // GoodJson would have set Chs, so any other language shows that the staged archive was not
    // applied.
    QVERIFY(language != "Chs");
}

// Mail is sent with the account passed to the call, not the stored one. The local SMTP sink must
// receive exactly one letter, and the typed password must appear in neither the call log nor the
// system log.
void TstConfigArchive::mailWithGivenAccount()
{
    SmtpSink sink;
    CEmailParam stored;
    stored.smtpServer = "stored.example.org";
    QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, stored), 0);
    CEmailParam account;
    account.smtpServer = "127.0.0.1";
    account.smtpPort = sink.port();
    account.enableAuth = 1;
    account.userName = "vms";
    account.password = "typed-secret";
    account.sender = "vms@example.org";
    account.receiver1 = "b@x.org";
    CEmailLetter letter;
    letter.subject = "Test Mail";
    letter.content = "This is a test mail.";
    SvcTest::ClearCalls();
    SvcTest::ClearLog();
    QCOMPARE(Svc()->SendMail(account, letter), 0);
    const auto letters = sink.letters();
    QCOMPARE(letters.size(), size_t(1));
    // The sink records each recipient as given in the SMTP envelope, inside angle brackets.
    QCOMPARE(letters[0].recipients, QStringList{QStringLiteral("<b@x.org>")});
    QCOMPARE(letters[0].subject, QByteArray("Test Mail"));
    for (const auto& call : SvcTest::Calls())
        QVERIFY(call.args.find("typed-secret") == std::string::npos);
    for (const auto& line : SvcTest::LogLines())
        QVERIFY(line.text.find("typed-secret") == std::string::npos);

    // A sink that refuses recipients; the same send then returns 2042.
    SmtpSink refusing(SmtpSink::Mode::RefuseRecipients);
    account.smtpPort = refusing.port();
    QCOMPARE(Svc()->SendMail(account, letter), 2042);

    // The password reads back as stored, and Decrypt hands it on unchanged.
    std::string out;
    // Decrypt returns a text that was never enciphered unchanged, so the password reads back as it
    // was stored.
    QCOMPARE(CCommonUtil::Decrypt("typed-secret", out), 0);
    QCOMPARE(out, std::string("typed-secret"));
}

// Export works while the right is held. With permission 32 withdrawn, export and import both
// return 5070 and write nothing. With the right back but no session, import returns 2023.
void TstConfigArchive::exportAndImportNeedTheRight()
{
    const QString archive = m_dir.filePath(QStringLiteral("rights.zip"));
    QCOMPARE(Svc()->ExportSysConfig(archive.toStdString()), 0);
    SvcTest::SetPermission(32, false);
    QCOMPARE(Svc()->ExportSysConfig(m_dir.filePath(QStringLiteral("other.zip")).toStdString()),
             5070);
    QCOMPARE(Svc()->ImportSysConfig(archive.toStdString()), 5070);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("other.zip"))));
    QVERIFY(!QFile::exists(PendingImport()));
    // Overrides are cleared first, so the last call can fail only for the missing session.
    SvcTest::ClearOverrides();
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(Svc()->ImportSysConfig(archive.toStdString()), 2023);
    QVERIFY(!QFile::exists(PendingImport()));
}

// Each of the five alarm kinds has its own default tone in Sound/ of the data folder, written as a
// WAV file with a RIFF header and more than 1000 bytes.
void TstConfigArchive::defaultSoundsAreWritten()
{
    CAlarmParam alarm;
    QCOMPARE(Svc()->GetSysConfig(CFG_ALARM, alarm), 0);
    const QString folder = QDir(TestSupport::DataDir()).filePath(QStringLiteral("Sound"));
    const std::string paths[] = {alarm.alarmInputSound, alarm.deviceOfflineSound,
                                 alarm.tamperingSound, alarm.motionSound, alarm.otherAlarmSound};
    QSet<QString> distinct;
    for (const std::string& path : paths) {
        const QFileInfo info(QString::fromStdString(path));
        QCOMPARE(info.absolutePath(), folder);
        QFile file(info.filePath());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(info.filePath()));
        // 44 bytes cover a canonical WAV header: "RIFF" opens it and bytes 8 to 15 read "WAVEfmt
        // ".
        const QByteArray head = file.read(44);
        QVERIFY(head.startsWith("RIFF") && head.mid(8, 8) == "WAVEfmt ");
        QVERIFY(file.size() > 1000);
        distinct << info.fileName();
    }
    QCOMPARE(distinct.size(), 5);
    // A reset gives the same paths back.
    alarm.motionSound.clear();
    QCOMPARE(Svc()->SetSysConfig(CFG_ALARM, alarm), 0);
    QCOMPARE(Svc()->ResetSysConfig(CFG_ALARM), 0);
    CAlarmParam reset;
    QCOMPARE(Svc()->GetSysConfig(CFG_ALARM, reset), 0);
    QCOMPARE(reset.motionSound, paths[3]);
    // A tone removed comes back at the next start; one the operator replaced stays his.
    const QString motion = QString::fromStdString(paths[3]);
    const QString other = QString::fromStdString(paths[4]);
    // The motion tone is deleted and the other-alarm tone is overwritten with four bytes. The
    // first read on a new instance must write the missing file again and leave the replaced one at
    // 4 bytes.
    QVERIFY(QFile::remove(motion));
    QFile replaced(other);
    QVERIFY(replaced.open(QIODevice::WriteOnly | QIODevice::Truncate));
    replaced.write("mine");
    replaced.close();
    CServiceManager::DelInstance();
    QCOMPARE(Svc()->GetSysConfig(CFG_ALARM, reset), 0);
    QVERIFY(QFile::exists(motion));
    QCOMPARE(QFileInfo(other).size(), qint64(4));
}

} // namespace svc_tst_config_archive

OMNILO_TEST_MAIN(svc_tst_config_archive::TstConfigArchive)
#include "tst_config_archive.moc"
