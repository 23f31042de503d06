/*
 * Tests CAlarmDXWallIni, which keeps the alarm-to-wall state in an INI file. Constructing one
 * loads the file and writes it back, and Save writes the parts that its flag names. Each test
 * starts with no file at its own path; open() builds an object on that path, and file() opens the
 * same file with a plain QSettings so the checks read what is on disk. Scoped blocks destroy an
 * object or a QSettings before the file is read again, since QSettings writes its pending changes
 * when it is destroyed.
 */
#include "wall/scene/c_alarm_dx_wall_ini.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <memory>

namespace wall_tst_c_alarm_dx_wall_ini {

// The alarm-to-wall state file: what it writes at first start, the pane keys by position,
// bad pane counts, and ids that must survive a round trip whole.
class TestAlarmDXWallIni : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartWritesInitialValues();
    void missingKeysLoadAsZero();
    void panesWrittenByPosition();
    void repeatedPaneIdKeepsTheFirst();
    void paneCountOutOfRangeLoadsEmpty_data();
    void paneCountOutOfRangeLoadsEmpty();
    void shrunkenMapRemovesOldKeys();
    void idsSurviveRoundTrip();
    void resetWritesInitialValues();
    void defaultInstanceInDataFolder();

private:
    // Each call constructs a new object, so each call also loads the file and rewrites it.
    std::unique_ptr<CAlarmDXWallIni> open() { return std::make_unique<CAlarmDXWallIni>(m_path); }
    std::unique_ptr<QSettings> file() const
    {
        return std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    }

    // Set in init; the file name differs from the default instance's file, which keeps these tests
    // away from it.
    QString m_path;
};

namespace {

// chnType and stream are fixed at 0 and 1 so that a round trip can check that stream comes back.
CVideoWallSceneSubWndInfo IniPane(int index, CHN_ID chn, int state)
{
    CVideoWallSceneSubWndInfo pane;
    pane.paneIndex = index;
    pane.chnId = chn;
    pane.playState = state;
    pane.chnType = 0;
    pane.stream = 1;
    return pane;
}

} // namespace

void TestAlarmDXWallIni::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    m_path = TestSupport::DataDir() + QStringLiteral("AlarmLinkDxTest.ini");
    // Removed so that every test begins with the first-start case unless it writes a file itself.
    QFile::remove(m_path);
}

void TestAlarmDXWallIni::firstStartWritesInitialValues()
{
    // Constructing alone writes the file; the object is dropped at once.
    open();
    const auto f = file();
    QCOMPARE(f->value(QStringLiteral("Alarm/IsAlarming")).toBool(), false);
    QVERIFY(f->contains(QStringLiteral("Alarm/IsAlarming")));
    QCOMPARE(f->value(QStringLiteral("Alarm/TaskNo")).toInt(), -1);
    QCOMPARE(f->value(QStringLiteral("PatrolInfo/GroupId")).toInt(), -1);
    QCOMPARE(f->value(QStringLiteral("PaneParm/PaneNum")).toInt(), 0);
    QVERIFY(f->contains(QStringLiteral("PaneParm/PaneNum")));
    // The wall section starts equal to a default CXWWndIniInfo.
    const CXWWndIniInfo fresh;
    QCOMPARE(f->value(QStringLiteral("WallInfo/TVWallId")).toLongLong(), fresh.wallId);
    QCOMPARE(f->value(QStringLiteral("WallInfo/WndId")).toLongLong(), fresh.wndId);
    QCOMPARE(f->value(QStringLiteral("WallInfo/PaneLayout")).toInt(), fresh.paneLayout);
    f->beginGroup(QStringLiteral("PaneParm"));
    // With no panes, PaneNum is the group's only key.
    QCOMPARE(f->childKeys(), QStringList{QStringLiteral("PaneNum")});
}

void TestAlarmDXWallIni::missingKeysLoadAsZero()
{
    {
        QSettings f(m_path, QSettings::IniFormat);
        f.setValue(QStringLiteral("Alarm/IsAlarming"), true);
    }
    const auto ini = open();
    // Keys that are absent load as 0, not as the -1 of a first start, and that 0 is written back.
    QCOMPARE(ini->m_bAlarming, true);
    QCOMPARE(ini->m_nTaskNo, 0);
    QCOMPARE(ini->m_nGroupId, 0);
    QCOMPARE(file()->value(QStringLiteral("Alarm/TaskNo")).toInt(), 0); // written back
}

void TestAlarmDXWallIni::panesWrittenByPosition()
{
    {
        const auto ini = open();
        // The map is keyed by pane index, and panes are written in map order as Pane0 and Pane1,
        // so pane 3 lands under Pane1Id and no Pane3 key appears.
        ini->m_paneMap = {{0, IniPane(0, MakeChannelId(2, 5), 2)}, {3, IniPane(3, 7, 0)}};
        ini->Save(CAlarmDXWallIni::PartPanes);
    }
    {
        const auto f = file();
        f->beginGroup(QStringLiteral("PaneParm"));
        QCOMPARE(f->value(QStringLiteral("PaneNum")).toInt(), 2);
        QCOMPARE(f->value(QStringLiteral("Pane0Id")).toInt(), 0);
        QCOMPARE(f->value(QStringLiteral("Pane1Id")).toInt(), 3);
        QCOMPARE(f->value(QStringLiteral("Pane0ChnId")).toLongLong(), MakeChannelId(2, 5));
        QVERIFY(!f->contains(QStringLiteral("Pane3Id")));
    }
    const auto ini = open();
    QCOMPARE(int(ini->m_paneMap.size()), 2);
    // Loading keys the map by each stored pane id again, so pane 3 is found under key 3 with its
    // channel.
    QCOMPARE(ini->m_paneMap.at(0).chnId, MakeChannelId(2, 5));
    QCOMPARE(ini->m_paneMap.at(0).playState, 2);
    QCOMPARE(ini->m_paneMap.at(0).stream, 1);
    QCOMPARE(ini->m_paneMap.at(3).paneIndex, 3);
    QCOMPARE(ini->m_paneMap.at(3).chnId, 7LL);
}

void TestAlarmDXWallIni::repeatedPaneIdKeepsTheFirst()
{
    {
        QSettings f(m_path, QSettings::IniFormat);
        f.beginGroup(QStringLiteral("PaneParm"));
        f.setValue(QStringLiteral("PaneNum"), 2);
        f.setValue(QStringLiteral("Pane0Id"), 1);
        f.setValue(QStringLiteral("Pane0ChnId"), 11);
        f.setValue(QStringLiteral("Pane1Id"), 1);
        f.setValue(QStringLiteral("Pane1ChnId"), 22);
    }
    // Both entries name pane 1; the map keeps the first one, with channel 11.
    const auto ini = open();
    QCOMPARE(int(ini->m_paneMap.size()), 1);
    QCOMPARE(ini->m_paneMap.at(1).chnId, 11LL);
}

void TestAlarmDXWallIni::paneCountOutOfRangeLoadsEmpty_data()
{
    // Counts from 0 to 64 load; a count below 0 or above 64 loads an empty map.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("loaded");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("64") << 64 << 64;
    QTest::newRow("65") << 65 << 0;
}

void TestAlarmDXWallIni::paneCountOutOfRangeLoadsEmpty()
{
    QFETCH(int, count);
    QFETCH(int, loaded);
    {
        QSettings f(m_path, QSettings::IniFormat);
        f.beginGroup(QStringLiteral("PaneParm"));
        f.setValue(QStringLiteral("PaneNum"), count);
        // 65 ids are written, one per position, so a count of 64 finds 64 distinct panes.
        for (int i = 0; i < 65; ++i)
            f.setValue(QStringLiteral("Pane%1Id").arg(i), i);
    }
    const auto ini = open();
    QCOMPARE(int(ini->m_paneMap.size()), loaded);
    // The start-up save writes the map as it loaded.
    QCOMPARE(file()->value(QStringLiteral("PaneParm/PaneNum")).toInt(), loaded);
}

void TestAlarmDXWallIni::shrunkenMapRemovesOldKeys()
{
    const auto ini = open();
    ini->m_paneMap = {{0, IniPane(0, 1, 2)}, {1, IniPane(1, 2, 2)}, {2, IniPane(2, 3, 2)}};
    ini->Save(CAlarmDXWallIni::PartPanes);
    // After panes 1 and 2 are dropped, the second save writes one pane and removes the keys of the
    // positions no longer used.
    ini->m_paneMap.erase(1);
    ini->m_paneMap.erase(2);
    ini->Save(CAlarmDXWallIni::PartPanes);
    const auto f = file();
    f->beginGroup(QStringLiteral("PaneParm"));
    QCOMPARE(f->value(QStringLiteral("PaneNum")).toInt(), 1);
    for (const char* gone : {"Pane1Id", "Pane1ChnId", "Pane2Id", "Pane2Stream"})
        QVERIFY2(!f->contains(QLatin1String(gone)), gone);
}

void TestAlarmDXWallIni::idsSurviveRoundTrip()
{
    // 2^31 + 5 = 2147483653 is above the largest 32-bit int, and -(2^40 + 3) is far below the
    // smallest, so both have to be written and read as 64-bit values.
    const long long bigWnd = (1LL << 31) + 5;
    const CHN_ID bigChannel = -((1LL << 40) + 3);
    {
        const auto ini = open();
        ini->m_wndInfo.wallId = -7;
        ini->m_wndInfo.wndId = bigWnd;
        ini->m_wndInfo.paneLayout = 3;
        ini->m_paneMap = {{0, IniPane(0, bigChannel, 10)}};
        ini->Save(CAlarmDXWallIni::PartAll);
    }
    const auto ini = open();
    QCOMPARE(ini->m_wndInfo.wallId, -7LL);
    QCOMPARE(ini->m_wndInfo.wndId, bigWnd);
    QCOMPARE(ini->m_wndInfo.paneLayout, 3);
    QCOMPARE(ini->m_paneMap.at(0).chnId, bigChannel);
}

void TestAlarmDXWallIni::resetWritesInitialValues()
{
    const auto ini = open();
    ini->m_bAlarming = true;
    ini->m_nTaskNo = 9;
    ini->m_nGroupId = 4;
    ini->m_wndInfo.wallId = 3;
    ini->m_paneMap = {{0, IniPane(0, 1, 10)}};
    ini->Save(CAlarmDXWallIni::PartAll);
    // Reset restores the wall section in memory and writes the first-start values, which a new
    // object then loads: not alarming, task and group -1, and no panes.
    ini->Reset();
    QCOMPARE(ini->m_wndInfo, CXWWndIniInfo());
    const auto reread = open();
    QCOMPARE(reread->m_bAlarming, false);
    QCOMPARE(reread->m_nTaskNo, -1);
    QCOMPARE(reread->m_nGroupId, -1);
    QVERIFY(reread->m_paneMap.empty());
}

void TestAlarmDXWallIni::defaultInstanceInDataFolder()
{
    // Each call returns the same object, which uses AlarmLinkDx.ini in the data folder and has
    // written that file by the time the call returns.
    CAlarmDXWallIni* ini = CAlarmDXWallIni::GetInstance();
    QCOMPARE(CAlarmDXWallIni::GetInstance(), ini);
    QVERIFY(QFileInfo::exists(TestSupport::DataDir() + QStringLiteral("AlarmLinkDx.ini")));
}

} // namespace wall_tst_c_alarm_dx_wall_ini

OMNILO_TEST_MAIN(wall_tst_c_alarm_dx_wall_ini::TestAlarmDXWallIni)
#include "tst_c_alarm_dx_wall_ini.moc"
