/*
 * Checks the MapEditRules functions on plain values, with no widget or service: where a drop may
 * land, how successive drops step and clamp, when a spot counts as the same channel, picture
 * names, the size limit and thumbnail paths. Each pair of _data and test slots runs the function
 * once per row, and the main macro runs the suite without a GUI.
 */
#include "emap/map_edit_rules.h"
#include "test_main.h"

#include <QtTest>

namespace emap_tst_map_edit_rules {

using namespace MapEditRules;

// The rules of drops, duplicates and picture files, apart from any widget.
class TestMapEditRules : public QObject
{
    Q_OBJECT

private slots:
    void dropOnPicture_data();
    void dropOnPicture();
    void stepAndClamp_data();
    void stepAndClamp();
    void sameChannel_data();
    void sameChannel();
    void pictureName_data();
    void pictureName();
    void sizeLimit();
    void thumbnailStaysInItsFolder_data();
    void thumbnailStaysInItsFolder();
};

void TestMapEditRules::dropOnPicture_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("on");
    // A picture of 1200 x 800, origin at its centre.
    QTest::newRow("centre") << 0.0 << 0.0 << true;
    // x must stay strictly inside -600 to 600: 599 is on, while both 600 and -600 are off; y 400
    // on the bottom edge is off too.
    QTest::newRow("just inside the right edge") << 599.0 << 0.0 << true;
    QTest::newRow("on the right edge") << 600.0 << 0.0 << false;
    QTest::newRow("on the left edge") << -600.0 << 0.0 << false;
    QTest::newRow("on the bottom edge") << 0.0 << 400.0 << false;
    QTest::newRow("above the top") << 0.0 << -401.0 << false;
}

void TestMapEditRules::dropOnPicture()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, on);
    QCOMPARE(DropOnPicture(x, y, 1200, 800), on);
    // A picture of zero size takes no drop at all.
    QVERIFY(!DropOnPicture(0, 0, 0, 0));
}

void TestMapEditRules::stepAndClamp_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("clamped");
    // A scene from -600 to 600.
    QTest::newRow("left half steps right") << -500.0 << 50.0 << -500.0;
    QTest::newRow("right half steps left") << 500.0 << -50.0 << 500.0;
    QTest::newRow("the centre steps left") << 0.0 << -50.0 << 0.0;
    // Only points past an edge are clamped, to 100 inside it: 650 goes to 500 and -601 to -500,
    // while 600 on the edge stays.
    QTest::newRow("past the right edge") << 650.0 << -50.0 << 500.0;
    QTest::newRow("past the left edge") << -601.0 << 50.0 << -500.0;
    QTest::newRow("on the edge stays") << 600.0 << -50.0 << 600.0;
}

void TestMapEditRules::stepAndClamp()
{
    QFETCH(double, x);
    QFETCH(double, step);
    QFETCH(double, clamped);
    QCOMPARE(DropStep(x, -600, 600), step);
    QCOMPARE(ClampDropX(x, -600, 600), clamped);
}

void TestMapEditRules::sameChannel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<long long>("target");
    QTest::addColumn<QString>("elementSerial");
    QTest::addColumn<QString>("deviceSerial");
    QTest::addColumn<bool>("same");
    const long long chn = MakeChannelId(2, 5);
    // Without serials, a match needs kind 0 and equal channel ids.
    QTest::newRow("same channel") << 0 << chn << "" << "" << true;
    QTest::newRow("other channel of the recorder") << 0 << MakeChannelId(2, 6) << "" << "" << false;
    QTest::newRow("a zone with the number as its picture") << 1 << chn << "" << "" << false;
    // With equal cloud serials any channel of the device matches, here channel 1 of device 37
    // against channel 5 of recorder 2.
    QTest::newRow("same cloud device, other channel") << 0 << MakeChannelId(37, 1) << "CLD000037"
                                                     << "CLD000037" << true;
    // Different serials, or a serial on one side only, do not match.
    QTest::newRow("other cloud device") << 0 << chn << "CLD000037" << "CLD000028" << false;
    QTest::newRow("cloud spot, plain device") << 0 << chn << "CLD000037" << "" << false;
}

void TestMapEditRules::sameChannel()
{
    QFETCH(int, kind);
    QFETCH(long long, target);
    QFETCH(QString, elementSerial);
    QFETCH(QString, deviceSerial);
    QFETCH(bool, same);
    CEmapPointBean e;
    e.kind = kind;
    e.targetId = target;
    e.devSerial = elementSerial.toStdString();
    QCOMPARE(SameChannel(e, MakeChannelId(2, 5), deviceSerial.toStdString()), same);
}

void TestMapEditRules::pictureName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // Only the file name's last suffix is removed; dots in folder names are ignored.
    QTest::newRow("last suffix only") << "/data/maps/floor.1.png" << "floor.1";
    QTest::newRow("no dot") << "/data/maps/floor" << "floor";
    QTest::newRow("dot in the folder only") << "/data/v1.2/floor" << "floor";
    QTest::newRow("Chinese name") << "/地图/一楼.bmp" << "一楼";
}

void TestMapEditRules::pictureName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(PictureName(path), name);
}

void TestMapEditRules::sizeLimit()
{
    // The limit is 20 x 1024 x 1024 = 20971520 bytes, which is accepted; one byte more is refused.
    QVERIFY(PictureSizeAccepted(20971520));
    QVERIFY(!PictureSizeAccepted(20971521));
}

void TestMapEditRules::thumbnailStaysInItsFolder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "emap_pic_3.png" << "/thumbs/emap_pic_3.png";
    // Only the part after the last slash or backslash is kept, so "../../etc/x.png" becomes x.png
    // inside /thumbs/.
    QTest::newRow("folder part dropped") << "../../etc/x.png" << "/thumbs/x.png";
    QTest::newRow("backslashes too") << "..\\..\\x.png" << "/thumbs/x.png";
    // ".." becomes "__" and an empty name becomes "_", so neither result names the folder itself
    // or its parent.
    QTest::newRow("parent alone") << ".." << "/thumbs/__";
    QTest::newRow("empty") << "" << "/thumbs/_";
}

void TestMapEditRules::thumbnailStaysInItsFolder()
{
    QFETCH(QString, fileName);
    QFETCH(QString, path);
    QCOMPARE(ThumbnailPath(QStringLiteral("/thumbs/"), fileName), path);
}

} // namespace emap_tst_map_edit_rules

OMNILO_TEST_GUILESS_MAIN(emap_tst_map_edit_rules::TestMapEditRules)
#include "tst_map_edit_rules.moc"
