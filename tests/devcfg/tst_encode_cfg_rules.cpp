// The remote configuration's rules without widgets: the proposed bit rate, size names,
// frame-rate lists, the stream record built from the controls, device units and the OSD
// content records built from the table's rows.
#include "devcfg/encode_cfg_rules.h"
#include "test_main.h"

#include <QtTest>

#include <cstring>

namespace devcfg_tst_encode_cfg_rules {

using namespace EncodeCfgRules;

// Qt data-driven test of the widget-free EncodeCfgRules functions: each _data slot adds named
// rows, and QTest runs the matching slot once per row with QFETCH reading that row's columns.
class TstEncodeCfgRules : public QObject
{
    Q_OBJECT
private slots:
    void bitRateExamples_data();
    void bitRateExamples();
    void resolutionItems_data();
    void resolutionItems();
    void frameRateLists_data();
    void frameRateLists();
    void streamKeepsWhatNoComboShows();
    void deviceUnits();
    void osdTextStaysWithinItsField();
    void freeAreasComeFromTheRows();
    void fixedAreasFollowTheirChecks();
};

void TstEncodeCfgRules::bitRateExamples_data()
{
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("frameRate");
    QTest::addColumn<int>("smart");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    // For resolutions in the table the edit is left empty, so these rows check the table value
    // alone; for 1080p H.264, frame rate 25 gives 4096 and 15 gives 2048.
    QTest::newRow("1080p 25 H.264") << "1920*1080" << "" << 25 << 0 << 1 << "4096";
    QTest::newRow("1080p 30 H.265") << "1920*1080" << "" << 30 << 0 << 2 << "2048";
    QTest::newRow("1080p 15 H.264") << "1920*1080" << "" << 15 << 0 << 1 << "2048";
    QTest::newRow("1080p 50 basic") << "1920*1080" << "" << 50 << 1 << 1 << "4608";
    QTest::newRow("4K 60 basic H.265") << "3840*2160" << "" << 60 << 1 << 2 << "6144";
    QTest::newRow("5MP 30 basic") << "2592*2048" << "" << 30 << 1 << 1 << "4608";
    QTest::newRow("720p 25 advanced H.265") << "1280*720" << "" << 25 << 2 << 2 << "512";
    QTest::newRow("960p 60 advanced") << "1280*960" << "" << 60 << 2 << 1 << "1536";
    QTest::newRow("2CIF 8 basic") << "704*288" << "" << 8 << 1 << 1 << "384";
    QTest::newRow("D1 20 basic H.265") << "720*576" << "" << 20 << 1 << 2 << "384";
    QTest::newRow("CIF 10 advanced lifted to 128") << "352*288" << "" << 10 << 2 << 1 << "128";
    // Off the table the proposal comes from the edit's number: 3000 comes back as 3072.
    QTest::newRow("off the table: the edit's number") << "2048*1560" << "3000" << 25 << 0 << 1 << "3072";
    // At 50 the edit's value is scaled again: 3072 becomes 4608, that is 1.5 times.
    QTest::newRow("off the table at 50 scales again") << "4000*3000" << "3072" << 50 << 0 << 1 << "4608";
    // The basic smart level does not change an off-table size: 5000 still gives 5120, as smart 0
    // would.
    QTest::newRow("4000*3000 basic does not apply") << "4000*3000" << "5000" << 25 << 1 << 1 << "5120";
    // An empty or non-numeric edit with an off-table size gives "0" rather than failing.
    QTest::newRow("off the table, empty") << "4000*3000" << "" << 25 << 0 << 1 << "0";
    QTest::newRow("off the table, not a number") << "" << "abc" << 25 << 0 << 1 << "0";
    // 16384 at 50 gives 24576, so the proposal is not clamped to what the edit accepts.
    QTest::newRow("above the edit's range") << "2048*1560" << "16384" << 50 << 0 << 1 << "24576";
    // Frame rate 0 gives 2048, the same result as 15 in the row above.
    QTest::newRow("no frame rate halves") << "1920*1080" << "" << 0 << 0 << 1 << "2048";
    // Frame rate -1 gives 4096, the same result as 25.
    QTest::newRow("negative frame rate counts as above 60") << "1920*1080" << "" << -1 << 0 << 1 << "4096";
}

void TstEncodeCfgRules::bitRateExamples()
{
    QFETCH(QString, resolution);
    QFETCH(QString, current);
    QFETCH(int, frameRate);
    QFETCH(int, smart);
    QFETCH(int, format);
    QFETCH(QString, expected);
    QCOMPARE(ProposeBitRate(resolution, current, frameRate, smart, format), expected);
}

void TstEncodeCfgRules::resolutionItems_data()
{
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    // Width and height may come in either order: the portrait pair 720 by 1280 gives the value
    // 1280*720 and the name 720P.
    QTest::newRow("portrait 720p") << 720u << 1280u << "720P" << "1280*720";
    // A size without a name uses its value as the display text.
    QTest::newRow("no name") << 2048u << 1536u << "2048*1536" << "2048*1536";
    QTest::newRow("3MP") << 2048u << 1560u << "3MP" << "2048*1560";
    QTest::newRow("1080P") << 1920u << 1080u << "1080P" << "1920*1080";
    QTest::newRow("704*576 is not D1") << 704u << 576u << "704*576" << "704*576";
}

void TstEncodeCfgRules::resolutionItems()
{
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(QString, text);
    QFETCH(QString, value);
    const ResolutionItem item = ResolutionName(width, height);
    QCOMPARE(item.text, text);
    QCOMPARE(item.value, value);
    uint32_t w = 0;
    uint32_t h = 0;
    // Every value ResolutionName returns must split back into two numbers, and an empty string
    // must not split.
    QVERIFY(SplitSizeValue(value, w, h));
    QVERIFY(!SplitSizeValue(QString(), w, h));
}

void TstEncodeCfgRules::frameRateLists_data()
{
    QTest::addColumn<qint64>("ceiling");
    QTest::addColumn<QList<int>>("rates");
    // FrameRates lists the fixed steps up to and including the ceiling; a ceiling of 0 gives an
    // empty list.
    QTest::newRow("25") << qint64(25) << QList<int>{1, 3, 5, 6, 8, 10, 12, 15, 20, 25};
    QTest::newRow("5") << qint64(5) << QList<int>{1, 3, 5};
    QTest::newRow("60") << qint64(60) << QList<int>{1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60};
    QTest::newRow("0") << qint64(0) << QList<int>{};
}

void TstEncodeCfgRules::frameRateLists()
{
    QFETCH(qint64, ceiling);
    QFETCH(QList<int>, rates);
    QCOMPARE(FrameRates(ceiling), rates);
}

// With no combo item current, CollectStream keeps the stored format, size, frame rate, gop, smart
// codec and bit-rate type, while bit rate, I-frame interval, quality, smoothing and enabled come
// from the controls.
void TstEncodeCfgRules::streamKeepsWhatNoComboShows()
{
    tagVideoStreamInfo stored;
    // The record is zeroed so that the fields the test leaves unset compare predictably.
    std::memset(&stored, 0, sizeof stored);
    stored.encodeFormat = 2;
    stored.width = 1920;
    stored.height = 1080;
    stored.frameRate = 50;
    stored.gop = 1;
    stored.smartCodec = 2;
    stored.bitRateType = 1;
    // reserved has no control, so its 9 must pass through CollectStream unchanged.
    stored.reserved = 9;
    StreamControls shown; // every combo without a current item
    shown.bitRate = QStringLiteral("2048");
    shown.iFrameInterval = QStringLiteral("80");
    shown.qualityPosition = 3;
    shown.smoothing = 4;
    shown.enabled = false;
    tagVideoStreamInfo r = stored;
    CollectStream(shown, r);
    QCOMPARE(r.encodeFormat, 2u);
    QCOMPARE(r.width, 1920u);
    QCOMPARE(r.height, 1080u);
    QCOMPARE(r.frameRate, 50u);
    QCOMPARE(r.gop, 1u);
    QCOMPARE(r.smartCodec, 2u);
    QCOMPARE(r.bitRateType, 1u);
    QCOMPARE(r.bitRate, 2048u);
    QCOMPARE(r.iFrameInterval, 80u);
    // Slider position 3 is stored as quality 7, so the record uses a different scale from the
    // slider.
    QCOMPARE(r.quality, 7);
    QCOMPARE(r.smoothing, 4u);
    QCOMPARE(r.enabled, 0u);
    QCOMPARE(r.reserved, 9);

    shown.format = 1;
    shown.resolution = QStringLiteral("1280*720");
    shown.frameRate = 25;
    shown.smartCodec = 0;
    // A bit-rate text that is not a number is stored as 0.
    shown.bitRate = QStringLiteral("x");
    CollectStream(shown, r);
    QCOMPARE(r.encodeFormat, 1u);
    QCOMPARE(r.width, 1280u);
    QCOMPARE(r.frameRate, 25u);
    QCOMPARE(r.smartCodec, 0u);
    QCOMPARE(r.bitRate, 0u);
}

// Device positions span 0..9999 across the pixel width: 9999 maps to 366, and 336 * 9999 / 366 =
// 9179.4 truncates to 9179; a width of 0 gives 0 instead of dividing.
void TstEncodeCfgRules::deviceUnits()
{
    QCOMPARE(DeviceToPixel(9999, 366), 366);
    QCOMPARE(PixelToDevice(336, 366), 9179);
    QCOMPARE(DeviceToPixel(0, 366), 0);
    QCOMPARE(PixelToDevice(5, 0), 0);
}

void TstEncodeCfgRules::osdTextStaysWithinItsField()
{
    // The four spare bytes past OSD_TEXT_SIZE are filled with 'x' to show that WriteOsdText writes
    // nothing beyond the field.
    char field[OSD_TEXT_SIZE + 4];
    std::memset(field, 'x', sizeof field);
    // 30 three-byte characters: 90 bytes, cut before the 23rd (at 66 bytes), not inside it.
    const QString chinese(30, QChar(0x95E8));
    WriteOsdText(field, chinese);
    QCOMPARE(int(std::strlen(field)), 66);
    QCOMPARE(ReadOsdText(field), QString(22, QChar(0x95E8)));
    QCOMPARE(field[OSD_TEXT_SIZE], 'x');
    // A field the device left without its zero is read within its 68 bytes.
    std::memset(field, 'a', OSD_TEXT_SIZE);
    QCOMPARE(ReadOsdText(field).size(), int(OSD_TEXT_SIZE));
}

void TstEncodeCfgRules::freeAreasComeFromTheRows()
{
    // BuildFreeOsdContent takes each area's attributes from the stored record and fills its items
    // from the rows, which give area index, item type and text.
    tagOsdContent stored;
    std::memset(&stored, 0, sizeof stored);
    stored.nAreaNum = 3;
    for (auto& area : stored.stArea) {
        area.nItemNum = 2;
        area.nAreaAttr = 5;
        area.bEnable = 1;
        area.stItem[0].nType = 12;
    }
    // An area count above the record's room must come out capped at OSD_AREA_MAX.
    stored.nAreaNum = 40; // more than the record holds
    // Only three of the eight positions are set; area 1 takes pos[1] and area 0 takes pos[0].
    const QPoint pos[8] = {QPoint(1, 2), QPoint(3, 4), QPoint(5, 6)};
    const QList<OsdRowValue> rows = {{1, 2, QString()},
                                     {1, 1, QStringLiteral("Gate 大门")},
                                     {1, 16, QString()}}; // a third row finds no slot
    tagOsdContent out;
    BuildFreeOsdContent(stored, pos, rows, out);
    QCOMPARE(out.nAreaNum, uint32_t(OSD_AREA_MAX));
    QCOMPARE(out.stArea[1].bEnable, 1);
    // The rows for area 1 fill its items in order: type 2 first, then type 1 with its text.
    QCOMPARE(out.stArea[1].stItem[0].nType, 2);
    QCOMPARE(out.stArea[1].stItem[1].nType, 1);
    QCOMPARE(ReadOsdText(out.stArea[1].stItem[1].szText), QStringLiteral("Gate 大门"));
    QCOMPARE(out.stArea[1].nPosX, 3);
    // The attribute 5 is kept from the stored record, since no row carries one.
    QCOMPARE(out.stArea[1].nAreaAttr, 5);
    // An area no row names is sent hidden and empty.
    QCOMPARE(out.stArea[0].bEnable, 0);
    QCOMPARE(out.stArea[0].stItem[0].nType, 0);
    QCOMPARE(out.stArea[0].nPosY, 2);
}

// ApplyFixedOsdContent shows an area only when a row names it and its check allows it; area 0
// carries the name text while "Show Name" is ticked.
void TstEncodeCfgRules::fixedAreasFollowTheirChecks()
{
    tagOsdContent content;
    std::memset(&content, 0, sizeof content);
    content.nAreaNum = 4;
    for (int a = 0; a < 4; ++a) {
        content.stArea[a].bEnable = 1;
        content.stArea[a].nItemNum = 1;
        // Area 2 holds type 14, the people-count item that the peopleCount flag governs.
        content.stArea[a].stItem[0].nType = a == 2 ? 14 : 2;
    }
    // All positions are zero, because only visibility and text are checked here.
    const QPoint pos[8] = {};
    FixedOsdAreas fixedAreas;
    fixedAreas.showName = true;
    fixedAreas.name = QStringLiteral("Lobby 大堂");
    fixedAreas.showTime = false;
    fixedAreas.peopleCount = true;
    fixedAreas.showCount = true;
    // Rows on areas 0 and 2; none on 1 and 3, which are sent hidden.
    ApplyFixedOsdContent(content, pos, {{0, 12, QString()}, {2, 14, QString()}}, fixedAreas);
    QCOMPARE(content.stArea[0].bEnable, 1);
    QCOMPARE(ReadOsdText(content.stArea[0].stItem[0].szText), QStringLiteral("Lobby 大堂"));
    QCOMPARE(content.stArea[1].bEnable, 0);
    QCOMPARE(content.stArea[2].bEnable, 1);
    QCOMPARE(content.stArea[3].bEnable, 0);
    // Without people counting area 2 is a free area: its first used slot takes the row.
    fixedAreas.peopleCount = false;
    fixedAreas.showName = false;
    ApplyFixedOsdContent(content, pos, {{0, 12, QString()}, {2, 1, QStringLiteral("Dock")}}, fixedAreas);
    // With "Show Name" off, area 0 is hidden even though a row still names it.
    QCOMPARE(content.stArea[0].bEnable, 0);
    QCOMPARE(content.stArea[2].bEnable, 1);
    QCOMPARE(content.stArea[2].stItem[0].nType, 1);
    QCOMPARE(ReadOsdText(content.stArea[2].stItem[0].szText), QStringLiteral("Dock"));
}

} // namespace devcfg_tst_encode_cfg_rules

OMNILO_TEST_MAIN(devcfg_tst_encode_cfg_rules::TstEncodeCfgRules)
#include "tst_encode_cfg_rules.moc"
