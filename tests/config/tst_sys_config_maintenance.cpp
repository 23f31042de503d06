// The maintenance page: the archive name an export writes, the chosen import passed as it
// is, cancelled choosers, and an import that waits for the next start.
#include "config/sys_config_maintenance.h"
#include "config/sys_config_rules.h"
#include "service_manager.h"
#include "video/pane_prompts.h"
#include "../tree/panel_probe.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QtTest>

#include <zip.h>

#include <memory>

namespace config_tst_sys_config_maintenance {

namespace {

// Gives the tests direct access to the service, to stage archives and read back stored
// configuration outside the page.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Export and import need a session holding the configuration right.
int LogIn()
{
    return svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123");
}

// Arguments of every recorded call of op, in order. Comparing the whole list makes a missing or
// extra call fail the test.
QStringList CallArgs(const std::string& op)
{
    QStringList args;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op)
            args << QString::fromStdString(call.args);
    }
    return args;
}

// The full import message. The panel may show only its elided head, which ShowsImported matches.
const char kImported[] = "Configuration files imported successfully. The new configuration "
                         "will take effect after your next login.";

// Builds an archive at path, truncating any file already there. It holds name and, if extraName is
// non-empty, a second entry with the same content. It returns false if any libzip step fails and
// discards the unfinished archive.
bool MakeZip(const QString& path, const QByteArray& name, const QByteArray& content,
             const QByteArray& extraName = QByteArray())
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    // Looping over both names lets one helper make one- or two-entry archives; an empty name is
    // skipped.
    for (const QByteArray& entry : {name, extraName}) {
        if (entry.isEmpty())
            continue;
        // With freep 0, libzip neither copies nor frees content. It is read when zip_close writes
        // the file, and it is still alive then because it is the caller's reference.
        zip_source_t* source = zip_source_buffer(zip, content.constData(), content.size(), 0);
        if (!source || zip_file_add(zip, entry.constData(), source, 0) < 0) {
            zip_discard(zip);
            return false;
        }
    }
    // libzip writes the archive at zip_close, so its result is what tells the caller whether the
    // file exists.
    return zip_close(zip) == 0;
}

// Returns the bytes of the only entry in an archive. It returns empty when the file is not an
// archive or holds more or fewer than one entry, so checking the content also checks the entry
// count.
QByteArray EntryOf(const QString& path)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray bytes;
    zip_stat_t st;
    if (zip_get_num_entries(zip, 0) == 1 && zip_stat_index(zip, 0, 0, &st) == 0) {
        if (zip_file_t* file = zip_fopen_index(zip, 0, 0)) {
            // The buffer is sized from the entry's uncompressed size as reported by
            // zip_stat_index.
            bytes.resize(static_cast<int>(st.size));
            zip_fread(file, bytes.data(), bytes.size());
            zip_fclose(file);
        }
    }
    // zip_discard closes without writing anything, which fits a read-only open.
    zip_discard(zip);
    return bytes;
}

// The panel elides long texts to its width: the shown part must open the full text.
bool ShowsImported(const QStringList& messages)
{
    // Exactly one message must have been shown.
    if (messages.size() != 1)
        return false;
    QString shown = messages.first();
    shown.remove(QChar(0x2026));
    // With the ellipsis removed, the text must be longer than 40 characters and open kImported. A
    // head of 40 characters or fewer fails even when it is a prefix.
    return shown.size() > 40 && QString::fromLatin1(kImported).startsWith(shown);
}

} // namespace

// Both file choosers return m_chosen, and an empty m_chosen acts as a cancelled chooser. Each test
// sets a path, then clicks a page button found by its label.
class TstSysConfigMaintenance : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportName_data();
    void exportName();
    void cancelledChoosersDoNothing();
    void importPassesTheChosenName();
    void exportChangeImportRestart();
    void failuresAreTold();
    void refusedArchivesStageNothing_data();
    void refusedArchivesStageNothing();

private:
    // Finds the page button whose text matches exactly.
    QPushButton* button(const char* text);

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<sysConfig_Maintenance> m_page;
    // Created once with the test object and shared by all tests and data rows. Files written by
    // earlier rows stay in it.
    QTemporaryDir m_dir;
    QString m_chosen;
};

void TstSysConfigMaintenance::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
    // Empty, so both choosers report a cancel until a test sets a path.
    m_chosen.clear();
    // The lambda reads m_chosen when it is called, not when it is made, so a test may set the path
    // just before clicking.
    const auto chooser = [this](QWidget*, const QString&, const QString&, const QString&) {
        return m_chosen;
    };
    PanePrompts::SetFileChooser(chooser);
    PanePrompts::SetSaveFileChooser(chooser);
    // A new page for every test, made after login and after the choosers are hooked.
    m_page = std::make_unique<sysConfig_Maintenance>();
    // Forgets the calls made by setup, so CallArgs sees only the test's own calls.
    SvcTest::ClearCalls();
}

void TstSysConfigMaintenance::cleanup()
{
    m_page.reset();
    PanePrompts::SetFileChooser({});
    PanePrompts::SetSaveFileChooser({});
    m_messages.reset();
}

// Returns the first button with that exact text, or null. Callers click the result directly, so a
// changed label makes the dereference fail.
QPushButton* TstSysConfigMaintenance::button(const char* text)
{
    for (QPushButton* b : m_page->findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String(text))
            return b;
    }
    return nullptr;
}

// Only a lowercase .zip counts as a suffix already present. "backup.ZIP" gets another .zip added.
void TstSysConfigMaintenance::exportName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "backup" << "backup.zip";
    QTest::newRow("suffix") << "backup.zip" << "backup.zip";
    QTest::newRow("suffix in capitals") << "backup.ZIP" << "backup.ZIP.zip";
}

void TstSysConfigMaintenance::exportName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    // The rule is checked on its own first. The page must then pass the same written path, inside
    // m_dir, to ExportSysConfig, and that file must exist.
    QCOMPARE(SysConfigRules::ExportArchivePath(chosen), written);
    m_chosen = m_dir.filePath(chosen);
    button("Export Configuration")->click();
    QCOMPARE(CallArgs("ExportSysConfig"), QStringList{m_dir.filePath(written)});
    QVERIFY(QFile::exists(m_dir.filePath(written)));
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Configuration files exported successfully.")});
}

void TstSysConfigMaintenance::cancelledChoosersDoNothing()
{
    // m_chosen is still empty from init, so both choosers report a cancel. The page must make no
    // service call and show no message.
    button("Export Configuration")->click();
    button("Import Configuration")->click();
    QVERIFY(CallArgs("ExportSysConfig").isEmpty());
    QVERIFY(CallArgs("ImportSysConfig").isEmpty());
    QVERIFY(m_messages->Take().isEmpty());
}

void TstSysConfigMaintenance::importPassesTheChosenName()
{
    // The capitalised X.ZIP must reach ImportSysConfig unchanged, because the suffix rule applies
    // only to exports.
    const QString archive = m_dir.filePath(QStringLiteral("X.ZIP"));
    // The archive is made by the service directly, so the page's export path plays no part.
    QCOMPARE(svc()->ExportSysConfig(archive.toStdString()), 0);
    SvcTest::ClearCalls();
    m_chosen = archive;
    button("Import Configuration")->click();
    QCOMPARE(CallArgs("ImportSysConfig"), QStringList{archive});
    QVERIFY(ShowsImported(m_messages->Take()));
}

void TstSysConfigMaintenance::exportChangeImportRestart()
{
    CEmailParam mail;
    mail.smtpServer = "exported.example.org";
    mail.password = "exported";
    QCOMPARE(svc()->SetSysConfig(CFG_EMAIL, mail), 0);
    // No suffix is given, so the export lands in backup.zip, which is read next.
    m_chosen = m_dir.filePath(QStringLiteral("backup"));
    button("Export Configuration")->click();

    const QByteArray json = EntryOf(m_dir.filePath(QStringLiteral("backup.zip")));
    QVERIFY(json.contains("exported.example.org"));
    // The server is in the exported JSON, but the quoted password value is not.
    QVERIFY(!json.contains("\"exported\""));

    CEmailParam changed = mail;
    changed.smtpServer = "changed.example.org";
    changed.password = "local";
    QCOMPARE(svc()->SetSysConfig(CFG_EMAIL, changed), 0);
    m_chosen = m_dir.filePath(QStringLiteral("backup.zip"));
    m_messages->Take();
    button("Import Configuration")->click();
    // The import reports success, yet the stored account is still the changed one, because the
    // import only waits for the next start.
    QVERIFY(ShowsImported(m_messages->Take()));
    CEmailParam read;
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, read), 0);
    QCOMPARE(read, changed);

    // Applying the waiting import brings back the exported server but keeps the local password,
    // since the archive never held a password.
    QCOMPARE(svc()->TakeImportCfgEffect(), 0);
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, read), 0);
    QCOMPARE(read.smtpServer, std::string("exported.example.org"));
    QCOMPARE(read.password, std::string("local"));
}

void TstSysConfigMaintenance::failuresAreTold()
{
    // A folder that does not exist makes the export fail with one failure line.
    m_chosen = m_dir.filePath(QStringLiteral("missing/backup"));
    button("Export Configuration")->click();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Failed to export configuration files.")});
    QFile broken(m_dir.filePath(QStringLiteral("broken.zip")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A plain-text file named .zip must fail to import with the same kind of line.
    broken.write("not an archive");
    broken.close();
    m_chosen = broken.fileName();
    button("Import Configuration")->click();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Failed to import configuration files.")});
}

void TstSysConfigMaintenance::refusedArchivesStageNothing_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("extra");
    // The good content carries Chs, the value the test later checks the stored language did not
    // take.
    const QByteArray good = R"({"format":1,"records":{"901":{"code":"Chs"}}})";
    // The rows: an entry name climbing out of the folder, a stray second entry, a config.json
    // padded to 100 MiB plus the good JSON, and a JSON text cut short.
    QTest::newRow("climbs out") << QByteArray("../x") << good << QByteArray();
    QTest::newRow("unknown entry") << QByteArray("config.json") << good << QByteArray("x.sh");
    QTest::newRow("100 MB entry") << QByteArray("config.json")
                                  << good + QByteArray(100 * 1024 * 1024, ' ') << QByteArray();
    QTest::newRow("broken json") << QByteArray("config.json") << QByteArray("{\"format\":1,")
                                 << QByteArray();
}

void TstSysConfigMaintenance::refusedArchivesStageNothing()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, extra);
    m_chosen = m_dir.filePath(QStringLiteral("refused.zip"));
    // If the archive could not be built, the row stops here, so any failure below belongs to the
    // page.
    QVERIFY(MakeZip(m_chosen, name, content, extra));
    button("Import Configuration")->click();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Failed to import configuration files.")});
    // After a refusal, no ImportCfg.zip waits in the data directory, applying waiting imports
    // changes nothing, and the language is not Chs.
    QVERIFY(!QFile::exists(TestSupport::DataDir() + QStringLiteral("ImportCfg.zip")));
    QCOMPARE(svc()->TakeImportCfgEffect(), 0);
    std::string language;
    QCOMPARE(svc()->GetSysConfig(CFG_LANGUAGE, language), 0);
    QVERIFY(language != "Chs");
}

} // namespace config_tst_sys_config_maintenance

// The moc include that follows supplies the meta-object code for the Q_OBJECT class declared in
// this file.
OMNILO_TEST_MAIN(config_tst_sys_config_maintenance::TstSysConfigMaintenance)
#include "tst_sys_config_maintenance.moc"
