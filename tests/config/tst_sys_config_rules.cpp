// The configuration dialog's decisions that need no widget.
#include "config/sys_config_rules.h"
#include "test_main.h"

#include <QtTest>

namespace config_tst_sys_config_rules {

// Calls the SysConfigRules functions with plain values, with no widget or service involved.
class TstSysConfigRules : public QObject
{
    Q_OBJECT
private slots:
    void treeTextToStackIndex_data();
    void treeTextToStackIndex();
    void equalTextsShowTheFirstMatch();
    void saveRunStopsAtTheFirstFailure();
    void gpuDecision_data();
    void gpuDecision();
    void folderRule_data();
    void folderRule();
    void sampleRateAndKeptValues();

private:
    // Maps stack ids to tree texts. QMap sorts by key, so the literal's order does not matter. Id
    // 6 has no entry.
    static QMap<int, QString> Names()
    {
        return {{0, "Audio & Video"}, {1, "Video"},   {2, "Snapshot"},    {3, "Recording"},
                {4, "System"},        {5, "Startup"}, {9, "Log"},         {10, "Maintenance"},
                {8, "Operation"},     {7, "Alarm"},   {11, "Service"},    {12, "Email"}};
    }
};

void TstSysConfigRules::treeTextToStackIndex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // Several texts share an index: Audio & Video and Video map to 0, System and Startup to 3,
    // Operation and Alarm to 4. Unknown text maps to -1.
    const QList<QPair<QString, int>> rows = {
        {"Audio & Video", 0}, {"Video", 0}, {"Snapshot", 1}, {"Recording", 2}, {"System", 3},
        {"Startup", 3},       {"Log", 5},   {"Maintenance", 6}, {"Operation", 4}, {"Alarm", 4},
        {"Service", 7},       {"Email", 8}, {"Nothing", -1}};
    // Each text also serves as its row's name.
    for (const auto& [text, index] : rows)
        QTest::newRow(qPrintable(text)) << text << index;
}

void TstSysConfigRules::treeTextToStackIndex()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(SysConfigRules::StackIndexOfText(text, Names()), index);
}

void TstSysConfigRules::equalTextsShowTheFirstMatch()
{
    QMap<int, QString> names = Names();
    names[2] = names[3] = QStringLiteral("Same"); // recording is compared before snapshot
    // Ids 2 and 3 both read Same, and the expected result is Recording's index 2, not Snapshot's
    // 1.
    QCOMPARE(SysConfigRules::StackIndexOfText(QStringLiteral("Same"), names), 2);
    names[12] = names[1];
    // Even with Email's text made equal to Video's, Video's text still gives 0, not Email's 8.
    QCOMPARE(SysConfigRules::StackIndexOfText(names[1], names), 0);
}

void TstSysConfigRules::saveRunStopsAtTheFirstFailure()
{
    QList<int> ran;
    // Makes a save step that appends its id to ran and returns result. ran is captured by
    // reference, so the list shows which steps ran.
    const auto page = [&ran](int id, int result) {
        return std::function<int()>([&ran, id, result] {
            ran << id;
            return result;
        });
    };
    // When every step returns 0, all three run and the result is 0.
    QCOMPARE(SysConfigRules::SaveInOrder({page(0, 0), page(2, 0), page(3, 0)}), 0);
    QCOMPARE(ran, QList<int>({0, 2, 3}));
    ran.clear();
    // The second step's 1001 stops the run before the third step. SaveInOrder returns 1, not the
    // step's own code.
    QCOMPARE(SysConfigRules::SaveInOrder({page(0, 0), page(2, 1001), page(3, 0)}), 1);
    QCOMPARE(ran, QList<int>({0, 2}));
    // An empty list returns 0.
    QCOMPARE(SysConfigRules::SaveInOrder({}), 0);
}

void TstSysConfigRules::gpuDecision_data()
{
    using SysConfigRules::GpuOutcome;
    // The rows read stored, wanted, H.264 ability, H.265 ability and outcome. Equal stored and
    // wanted values give Unchanged. Turning off restarts. Turning on restarts if either codec is
    // able and gives Unsupported if neither is.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("h264");
    QTest::addColumn<int>("h265");
    QTest::addColumn<int>("outcome");
    QTest::newRow("unchanged") << 1 << 1 << 0 << 0 << int(GpuOutcome::Unchanged);
    QTest::newRow("switched off") << 1 << 0 << 0 << 0 << int(GpuOutcome::Restart);
    QTest::newRow("on, H.264 able") << 0 << 1 << 1 << 0 << int(GpuOutcome::Restart);
    QTest::newRow("on, H.265 able") << 0 << 1 << 0 << 1 << int(GpuOutcome::Restart);
    QTest::newRow("on, nothing able") << 0 << 1 << 0 << 0 << int(GpuOutcome::Unsupported);
}

void TstSysConfigRules::gpuDecision()
{
    QFETCH(int, stored);
    QFETCH(int, wanted);
    QFETCH(int, h264);
    QFETCH(int, h265);
    QFETCH(int, outcome);
    // tagGpuAbleState is built in aggregate order: the H.264 flag first, then H.265.
    QCOMPARE(int(SysConfigRules::GpuDecision(stored, wanted, tagGpuAbleState{h264, h265})), outcome);
}

void TstSysConfigRules::folderRule_data()
{
    using SysConfigRules::FolderOutcome;
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("shown");
    const QString base = QStringLiteral("/data/");
    // base is 6 characters long, so of128 is "/data/" plus 122 a's, 128 characters in all. A
    // 128-character choice is accepted and shown with a slash added; a 129-character choice is
    // TooLong.
    const QString of128 = base + QString(128 - base.size(), QLatin1Char('a'));
    QTest::newRow("cancelled") << QString() << int(FolderOutcome::Cancelled) << QString();
    QTest::newRow("128 characters, slash added")
        << of128 << int(FolderOutcome::Accepted) << of128 + QLatin1Char('/');
    QTest::newRow("129 characters") << of128 + QLatin1Char('b') << int(FolderOutcome::TooLong)
                                    << QString();
    // A path that already ends in a slash is shown unchanged.
    QTest::newRow("final slash kept once") << base << int(FolderOutcome::Accepted) << base;
    // Non-ASCII names are accepted and get the slash too.
    QTest::newRow("Chinese folder") << QStringLiteral("/录像") << int(FolderOutcome::Accepted)
                                    << QStringLiteral("/录像/");
}

void TstSysConfigRules::folderRule()
{
    QFETCH(QString, chosen);
    QFETCH(int, outcome);
    QFETCH(QString, shown);
    QString out;
    // out is checked in every row, so a cancelled or refused choice must leave it empty.
    QCOMPARE(int(SysConfigRules::ChooseFolder(chosen, out)), outcome);
    QCOMPARE(out, shown);
}

void TstSysConfigRules::sampleRateAndKeptValues()
{
    // Among the values tried, only compression 6 leaves the sample rate free.
    QVERIFY(SysConfigRules::SampleRateFree(6));
    for (int compression : {1, 2, 0, 7})
        QVERIFY(!SysConfigRules::SampleRateFree(compression));
    // A box without a current entry keeps what was stored.
    QCOMPARE(SysConfigRules::ChoiceValue(false, 0, 7), 7);
    // With a current entry, the box's value 3 replaces the stored 7.
    QCOMPARE(SysConfigRules::ChoiceValue(true, 3, 7), 3);
    // A check box left as the stored value showed it keeps the value; a change writes 1 or 0.
    QCOMPARE(SysConfigRules::CheckValue(true, true, 2), 2);
    QCOMPARE(SysConfigRules::CheckValue(false, true, 2), 0);
    QCOMPARE(SysConfigRules::CheckValue(true, false, 2), 1);
}

} // namespace config_tst_sys_config_rules

// The moc include below is required for the Q_OBJECT class declared in this file.
OMNILO_TEST_MAIN(config_tst_sys_config_rules::TstSysConfigRules)
#include "tst_sys_config_rules.moc"
