/*
 * Exercises WallScreenInfo, the dialog for typing a window's X, Y, width and height, on a 3840 ×
 * 2160 wall with a 352 × 288 minimum. The dialog takes the four limits by pointer at construction,
 * and the slots reach its edits by object name. type() sets the text and emits editingFinished,
 * which is when the dialog clamps the value and updates the other fields' ranges. Plain setText
 * leaves the value unclamped but still emits sig_AreaChanged, whose areas init connects into
 * m_areas. Each slot gets a new dialog and message probe from init.
 */
#include "wall/scene/wall_screen_info.h"

#include "common/custom_edit.h"

#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include "../../tree/panel_probe.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace wall_tst_wall_screen_info {

// "Window Info" on a 3840 × 2160 wall whose decoder allows windows from 352 × 288.
class TestWallScreenInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formAndRanges();
    void widthRangeFollowsX();
    void areaReportedAsTyped();
    void okChecks_data();
    void okChecks();
    void setAndGetArea();

private:
    CustomEdit* edit(const char* name) const
    {
        // Qt's findChild returns null when no edit has that name.
        return m_dlg->findChild<CustomEdit*>(QLatin1String(name));
    }
    void type(const char* name, const QString& text)
    {
        // Emitting editingFinished by hand has the same effect as leaving the field, which is when
        // clamping and range updates happen.
        edit(name)->setText(text);
        emit edit(name)->editingFinished();
    }

    // The dialog holds these members' addresses. m_dlg is declared after them, so it is destroyed
    // before them.
    int m_minWidth = 352;
    int m_minHeight = 288;
    int m_maxWidth = 3840;
    int m_maxHeight = 2160;
    std::unique_ptr<WallScreenInfo> m_dlg;
    // Collects the messages the dialog shows, for comparison with the expected ones.
    std::unique_ptr<MessageProbe> m_messages;
    QList<QRect> m_areas;
};

void TestWallScreenInfo::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TestWallScreenInfo::init()
{
    m_messages = std::make_unique<MessageProbe>();
    m_dlg = std::make_unique<WallScreenInfo>(
        &m_minWidth, &m_minHeight, &m_maxWidth, &m_maxHeight, nullptr);
    m_areas.clear();
    connect(
        m_dlg.get(), &WallScreenInfo::sig_AreaChanged, this, [this](QRect& r) { m_areas << r; });
}

void TestWallScreenInfo::cleanup()
{
    m_dlg.reset();
    m_messages.reset();
}

void TestWallScreenInfo::formAndRanges()
{
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Window Info"));
    QVERIFY(!m_dlg->IsResizable());
    for (const char* name : {"lab_X", "lab_Y", "lab_Width", "lab_Height", "btnOk", "btnCancel"})
        QVERIFY2(m_dlg->findChild<QWidget*>(QLatin1String(name)), name);
    // X runs to 3840 − 352 = 3488 so that a minimum-width window still fits; Y runs to 2160 − 288
    // = 1872.
    QCOMPARE(edit("edit_X")->toolTip(), QStringLiteral("0 to 3488"));
    QCOMPARE(edit("edit_Y")->toolTip(), QStringLiteral("0 to 1872"));
    QCOMPARE(edit("edit_Width")->toolTip(), QStringLiteral("352 to 3840"));
    QCOMPARE(edit("edit_Height")->toolTip(), QStringLiteral("288 to 2160"));
    // A typed value past the range is clamped to the range's end.
    type("edit_X", QStringLiteral("5000"));
    QCOMPARE(edit("edit_X")->text(), QStringLiteral("3488"));
}

void TestWallScreenInfo::widthRangeFollowsX()
{
    type("edit_X", QStringLiteral("1920"));
    // The width range's upper end follows X: 3840 − 1920 leaves 1920.
    QCOMPARE(edit("edit_Width")->toolTip(), QStringLiteral("352 to 1920"));
    type("edit_Width", QStringLiteral("3000"));
    QCOMPARE(edit("edit_Width")->text(), QStringLiteral("1920"));
    type("edit_Y", QStringLiteral("2000"));
    // The rest of the wall is below the minimum: the range stays at the minimum.
    QCOMPARE(edit("edit_Y")->text(), QStringLiteral("1872"));
    QCOMPARE(edit("edit_Height")->toolTip(), QStringLiteral("288 to 288"));
}

void TestWallScreenInfo::areaReportedAsTyped()
{
    // Each setText reports an area at once. Until all four fields hold numbers, the reported area
    // is the point (0, 0).
    edit("edit_X")->setText(QStringLiteral("100"));
    QCOMPARE(m_areas.last(), QRect(QPoint(0, 0), QPoint(0, 0)));
    edit("edit_Y")->setText(QStringLiteral("200"));
    edit("edit_Width")->setText(QStringLiteral("400"));
    QCOMPARE(m_areas.last(), QRect(QPoint(0, 0), QPoint(0, 0)));
    edit("edit_Height")->setText(QStringLiteral("300"));
    // With all four fields set, the area runs from X, Y to X + width, Y + height: (100, 200) to
    // (500, 500).
    QCOMPARE(m_areas.last(), QRect(QPoint(100, 200), QPoint(500, 500)));
    // One signal per edit, so four in all.
    QCOMPARE(m_areas.size(), 4);
}

void TestWallScreenInfo::okChecks_data()
{
    QTest::addColumn<QStringList>("values"); // X, Y, width, height
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");

    // An empty field gets the completion message, and the dialog stays open with result 0.
    QTest::newRow("height empty") << QStringList{"0", "0", "400", ""} << 0
                                  << QStringList{QStringLiteral("Please complete the settings.")};
    // X + width = 3841, one past the wall's 3840.
    QTest::newRow("one pixel too wide")
        << QStringList{"1920", "0", "1921", "300"} << 0
        << QStringList{QStringLiteral("Width/height exceeds the range.")};
    // Y 1900 + 288 = 2188, which is past 2160.
    QTest::newRow("too high") << QStringList{"0", "1900", "400", "288"} << 0
                              << QStringList{QStringLiteral("Width/height exceeds the range.")};
    // 1920 + 1920 = 3840 is exactly the wall width and is accepted with result 1 and no message.
    QTest::newRow("right edge on the wall's edge")
        << QStringList{"1920", "0", "1920", "2160"} << 1 << QStringList();
}

void TestWallScreenInfo::okChecks()
{
    QFETCH(QStringList, values);
    QFETCH(int, result);
    QFETCH(QStringList, messages);
    int i = 0;
    for (const char* name : {"edit_X", "edit_Y", "edit_Width", "edit_Height"})
        edit(name)->setText(values.at(i++));
    m_dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(m_dlg->result(), result);
    QCOMPARE(m_messages->Take(), messages);
    QCOMPARE(edit("edit_X")->text(), values.at(0)); // the values stay
}

void TestWallScreenInfo::setAndGetArea()
{
    // setArea fills the edits from the corner form, so 410 − 10 gives width 400, and it reports
    // the area too.
    m_dlg->setArea(QRect(QPoint(10, 20), QPoint(410, 320)));
    QCOMPARE(edit("edit_Width")->text(), QStringLiteral("400"));
    QCOMPARE(m_areas.last(), QRect(QPoint(10, 20), QPoint(410, 320)));
    QRect area;
    m_dlg->getArea(area);
    QCOMPARE(area, QRect(QPoint(10, 20), QPoint(410, 320)));
    m_dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    // Cancel closes the dialog with result 0.
    QCOMPARE(m_dlg->result(), 0);
}

} // namespace wall_tst_wall_screen_info

OMNILO_TEST_MAIN(wall_tst_wall_screen_info::TestWallScreenInfo)
#include "tst_wall_screen_info.moc"
