/*
 * Checks the wall configuration rules that work without widgets: the default name of a new wall,
 * merging output format lists, lowering LED sizes to a resolution, when the size fields can be
 * edited, and the text of each video format code. initTestCase runs before any other slot and
 * resets the test site to the demo site. Each other slot calls one rule with fixed input and
 * compares the result.
 */
#include "common/video_fmt_text.h"
#include "wall/wall_config_rules.h"

#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace wall_tst_wall_config_rules {

// The wall definition's rules without its widgets, and the format texts it lists.
class TestWallConfigRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultName();
    void mergeFormats();
    void lowerLedSizes();
    void sizeEditable_data();
    void sizeEditable();
    void formatTexts();
};

void TestWallConfigRules::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

void TestWallConfigRules::defaultName()
{
    // Three walls numbered 1 to 3 leave 4 as the next number, and the rule returns true with that
    // name.
    std::list<CVideoWallInfo> walls(3);
    int n = 1;
    for (auto& w : walls)
        w.name = "Video Wall " + std::to_string(n++);
    std::string name;
    QVERIFY(WallConfigRules::defaultName(walls, name));
    QCOMPARE(QString::fromStdString(name), QStringLiteral("Video Wall 4"));

    // With twenty walls the rule returns false and writes nothing into the name, which was cleared
    // first so that this can be seen.
    walls.resize(20);
    n = 1;
    for (auto& w : walls)
        w.name = "Video Wall " + std::to_string(n++);
    name.clear();
    QVERIFY(!WallConfigRules::defaultName(walls, name));
    QVERIFY(name.empty());
}

void TestWallConfigRules::mergeFormats()
{
    // The lists merge into one ascending list without duplicates: 14 and 18 each come from two
    // inputs but appear once, and the empty list adds nothing.
    QCOMPARE(WallConfigRules::mergeFormats({{20, 14, 18}, {26, 14}, {}, {18}}),
             (std::vector<int>{14, 18, 20, 26}));
    QVERIFY(WallConfigRules::mergeFormats({}).empty());
}

void TestWallConfigRules::lowerLedSizes()
{
    CVideoWallInfo w;
    w.screenWidth = 352;
    w.screenHeight = 288;
    // Only the last column width, 2000, is above the 1920 × 1080 limit, so only it drops to 1920;
    // 352 × 288 and the zero last row stay as they are.
    w.lastColWidth = 2000;
    w.lastRowHeight = 0;
    QVERIFY(WallConfigRules::lowerLedSizes(w, 1920, 1080));
    QCOMPARE((QList<int>{w.screenWidth, w.screenHeight, w.lastColWidth, w.lastRowHeight}),
             (QList<int>{352, 288, 1920, 0}));
    // A second call finds nothing above the limit and returns false, so the result says whether
    // anything changed.
    QVERIFY(!WallConfigRules::lowerLedSizes(w, 1920, 1080));
}

void TestWallConfigRules::sizeEditable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("aduOnline");
    QTest::addColumn<bool>("shown");

    // Editing shows the size only for kind 0; adding shows it for kind 2, and for kind 1 only
    // while the ADU is online.
    QTest::newRow("DC editing") << 0 << false << false << true;
    QTest::newRow("DX editing") << 1 << false << true << false;
    QTest::newRow("card editing") << 2 << false << false << false;
    QTest::newRow("card adding") << 2 << true << false << true;
    QTest::newRow("DX adding, ADU online") << 1 << true << true << true;
    QTest::newRow("DX adding, ADU offline") << 1 << true << false << false;
}

void TestWallConfigRules::sizeEditable()
{
    QFETCH(int, kind);
    QFETCH(bool, adding);
    QFETCH(bool, aduOnline);
    QFETCH(bool, shown);
    QCOMPARE(WallConfigRules::sizeEditable(kind, adding, aduOnline), shown);
}

void TestWallConfigRules::formatTexts()
{
    // Codes up to 26 have texts; 27 and negative codes give an empty string.
    QCOMPARE(videoFmtText(0), QStringLiteral("720*486/30Hz"));
    QCOMPARE(videoFmtText(20), QStringLiteral("1920*1080/60Hz(1080P)"));
    QCOMPARE(videoFmtText(26), QStringLiteral("3840*2160/60Hz"));
    QVERIFY(videoFmtText(27).isEmpty());
    QVERIFY(videoFmtText(-1).isEmpty());
    QVERIFY(WallConfigRules::isOnlineState(2014));
    QVERIFY(!WallConfigRules::isOnlineState(1));
}

} // namespace wall_tst_wall_config_rules

OMNILO_TEST_MAIN(wall_tst_wall_config_rules::TestWallConfigRules)
#include "tst_wall_config_rules.moc"
