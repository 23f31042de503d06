// The fisheye panel: the modes each mount offers, what a choice sends, the active style,
// and dragging by the head strip only.
#include "video/c_fisheye_ex.h"
#include "video/fisheye_modes.h"

#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace video_tst_fisheye_panel {

namespace {

// Looks a panel button up by object name. The result is null when no child has that name, and
// every caller dereferences it at once, so each name passed must exist in the panel.
QPushButton* FishButton(CFisheyeEx& panel, const char* name)
{
    return panel.findChild<QPushButton*>(QLatin1String(name));
}

bool IsActive(CFisheyeEx& panel, const char* name)
{
    // A button counts as active when its style sheet names an image ending in "_active.png" just
    // before ");border". That is the form of the full sheet checked in setModeStylesWithoutSignal.
    return FishButton(panel, name)->styleSheet().contains(QStringLiteral("_active.png);border"));
}

} // namespace

class TestFisheyePanel : public QObject
{
    Q_OBJECT

private slots:
    void modesOfMount_data();
    void modesOfMount();
    void activeChoicesSendNothing();
    void switchingMountResetsMode();
    void setModeStylesWithoutSignal();
    void dragsOnlyFromHeadStrip();
};

// Mounts 0 and 1 offer the same six modes in the same order. Mount 2 offers four other modes.
// Mount 3 stands for any mount outside these and gets an empty list.
void TestFisheyePanel::modesOfMount_data()
{
    QTest::addColumn<int>("mount");
    QTest::addColumn<QVector<int>>("modes");
    QTest::newRow("ceiling") << 0 << QVector<int>{2, 1, 4, 7, 3, 8};
    QTest::newRow("table") << 1 << QVector<int>{2, 1, 4, 7, 3, 8};
    QTest::newRow("wall") << 2 << QVector<int>{9, 10, 11, 12};
    QTest::newRow("unknown") << 3 << QVector<int>{};
}

void TestFisheyePanel::modesOfMount()
{
    QFETCH(int, mount);
    QFETCH(QVector<int>, modes);
    QCOMPARE(FisheyeModes::ModesOfMount(mount), modes);
}

// Choosing the mount or mode that is already active emits no fisheye_fixptzmode signal. The first
// two clicks pick the panel's starting choices, so the count stays 0. Only a change of choice
// sends.
void TestFisheyePanel::activeChoicesSendNothing()
{
    CFisheyeEx panel;
    QSignalSpy sent(&panel, &CFisheyeEx::fisheye_fixptzmode);
    panel.on_btnCeil_clicked();
    panel.on_btnOriginal_clicked();
    QCOMPARE(sent.count(), 0);
    // A panel never bound to a pane sends -1.
    panel.on_btnFish_8PTZ_clicked();
    QCOMPARE(sent.count(), 1);
    // The arguments arrive as pane, mount, mode and a flag. Here that is pane -1, ceiling mount 0,
    // mode 8 and true.
    QCOMPARE(sent.at(0), (QList<QVariant>{-1, 0, 8, true}));
    // The second press picks the mode that is now active, so nothing more is sent and the count
    // stays 1.
    panel.on_btnFish_8PTZ_clicked();
    QCOMPARE(sent.count(), 1);
}

void TestFisheyePanel::switchingMountResetsMode()
{
    CFisheyeEx panel;
    // Binding to pane 3 makes the signals carry 3 in place of -1.
    panel.SetPane(3, QStringLiteral("Fisheye"));
    // Shown, so that isVisible below reports each button's own state rather than false for every
    // child of a hidden panel.
    panel.show();
    panel.on_btnFish_8PTZ_clicked();
    // The spy is created after the 8PTZ click, so it counts only what the mount switch sends.
    QSignalSpy sent(&panel, &CFisheyeEx::fisheye_fixptzmode);
    panel.on_btnWall_clicked();
    QCOMPARE(sent.count(), 1);
    // A mount switch sends mount 2 with mode 0 and false. The panel's mode falls back to the
    // original view, whose button becomes the active one.
    QCOMPARE(sent.at(0), (QList<QVariant>{3, 2, 0, false}));
    for (const char* shown : {"btnOriginal", "btnPanorama", "btnPr_3PTZ", "btnPr_4PTZ", "btnPr_8PTZ"})
        QVERIFY2(FishButton(panel, shown)->isVisible(), shown);
    for (const char* hidden : {"btn180", "btn360_1PTZ", "btnFish_8PTZ"})
        QVERIFY2(!FishButton(panel, hidden)->isVisible(), hidden);
    QVERIFY(IsActive(panel, "btnOriginal"));
    QVERIFY(!IsActive(panel, "btnFish_8PTZ"));
    QVERIFY(IsActive(panel, "btnWall"));
    QVERIFY(!IsActive(panel, "btnCeil"));
}

void TestFisheyePanel::setModeStylesWithoutSignal()
{
    CFisheyeEx panel;
    QSignalSpy sent(&panel, &CFisheyeEx::fisheye_fixptzmode);
    // Mount 0 with mode 4 styles btnFish_3PTZ as active without emitting.
    panel.SetMode(0, 4);
    QCOMPARE(sent.count(), 0);
    int active = 0;
    // Exactly one of all the mode buttons may carry the active style after SetMode.
    for (const FisheyeModes::Entry& e : FisheyeModes::Modes())
        active += IsActive(panel, e.button) ? 1 : 0;
    QCOMPARE(active, 1);
    QVERIFY(IsActive(panel, "btnFish_3PTZ"));
    QCOMPARE(FishButton(panel, "btnFish_3PTZ")->styleSheet(),
             QStringLiteral("QPushButton{background-image: url(:/pic/fish_eye/fish+3PTZ_active.png);border:0px;}"));
    // A user click after SetMode still sends one signal and moves the active style to the new
    // button.
    panel.on_btn180_clicked();
    QVERIFY(!IsActive(panel, "btnFish_3PTZ"));
    QVERIFY(IsActive(panel, "btn180"));
    QCOMPARE(sent.count(), 1);
}

void TestFisheyePanel::dragsOnlyFromHeadStrip()
{
    CFisheyeEx panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Both widgets must exist, because the case table reads their sizes straight away.
    QWidget* head = panel.findChild<QWidget*>(QStringLiteral("PopWindTitle"));
    QWidget* close = panel.findChild<QWidget*>(QStringLiteral("CloseBtn4"));
    struct Case
    {
        QPoint press;
        bool moves;
    };
    // Only a press 20 px into the head strip, halfway down, may drag. The left edge, the close
    // button's band and any point below the strip must leave the panel in place.
    const Case cases[] = {
        {QPoint(20, head->height() / 2), true},
        {QPoint(0, head->height() / 2), false},                           // the left edge
        {QPoint(head->width() - close->width() / 2, 5), false},           // over the close band
        {QPoint(20, head->height() + 20), false},                         // below the strip
    };
    for (const Case& c : cases) {
        // Each case starts from the same position, so a move left by an earlier case cannot affect
        // the next comparison.
        panel.move(100, 100);
        const QPoint start = panel.pos();
        QMouseEvent press(QEvent::MouseButtonPress, c.press, panel.mapToGlobal(c.press),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &press);
        // Every press is followed by a move of (30, 40) and a release there. A drag from an
        // accepted point therefore changes pos().
        const QPoint to = c.press + QPoint(30, 40);
        QMouseEvent move(QEvent::MouseMove, to, panel.mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, panel.mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &release);
        QCOMPARE(panel.pos() != start, c.moves);
    }
}

} // namespace video_tst_fisheye_panel

OMNILO_TEST_MAIN(video_tst_fisheye_panel::TestFisheyePanel)
#include "tst_fisheye_panel.moc"
