/*
 * Checks two check widgets and a preset drop-down. CustomCheck must change state and emit clicked
 * only when its inner QCheckBox is pressed, not its label, and setChecked must raise toggled
 * without clicked. CustomCenterCheck keeps its box centred and takes its size hint from it.
 * PresetComboBox sends PtzGetPresetList on each pop-up opening and always keeps a blank first
 * item. SvcTest records those calls and can make the next one fail, so the tests read back
 * arguments and call counts.
 */
#include "common/custom_center_check.h"
#include "common/custom_check.h"
#include "common/preset_combo_box.h"

#include "test_support.h"
#include "test_main.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace common_tst_custom_check {

class TestCustomCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheBoxToggles();
    void setCheckedRaisesToggledOnly();
    void centreCheckStaysCentred();
    void presetList_data();
    void presetList();
    void presetListAskedAtEveryOpening();
};

void TestCustomCheck::initTestCase()
{
    // The Demo site provides the channels and presets that the preset-list rows expect.
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

void TestCustomCheck::onlyTheBoxToggles()
{
    CustomCheck check;
    check.setText(QStringLiteral("Auto refresh"));
    check.show();
    // Clicks are sent only after the window is exposed, so the children already have their
    // laid-out geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&check));
    // clicked has a no-argument overload and a bool overload, so QOverload selects each one. Both
    // are spied to show that one box click raises each once.
    QSignalSpy clicked(&check, QOverload<>::of(&CustomCheck::clicked));
    QSignalSpy clickedState(&check, QOverload<bool>::of(&CustomCheck::clicked));
    QSignalSpy toggled(&check, &CustomCheck::toggled);

    auto* label = check.findChild<QLabel*>(QStringLiteral("label"));
    QCOMPARE(label->text(), QStringLiteral("Auto refresh"));
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!check.isChecked());
    QCOMPARE(clicked.count(), 0);

    QTest::mouseClick(check.findChild<QCheckBox*>(QStringLiteral("checkBox")), Qt::LeftButton);
    QVERIFY(check.isChecked());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clickedState.count(), 1);
    QCOMPARE(clickedState.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.count(), 1);
}

void TestCustomCheck::setCheckedRaisesToggledOnly()
{
    CustomCheck check;
    CustomCenterCheck centre;
    QSignalSpy clicked(&check, QOverload<bool>::of(&CustomCheck::clicked));
    QSignalSpy toggled(&check, &CustomCheck::toggled);
    QSignalSpy centreToggled(&centre, &CustomCenterCheck::toggled);
    check.setChecked(true);
    // The second setChecked(true) changes nothing, so toggled counts one. setChecked never raises
    // clicked.
    check.setChecked(true);
    centre.setChecked(true);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(centreToggled.count(), 1);
    QVERIFY(centre.isChecked());

    // The centre check passes tristate and the partial state through to what it reports back.
    centre.setTristate(true);
    centre.setCheckState(Qt::PartiallyChecked);
    QVERIFY(centre.isTristate());
    QCOMPARE(centre.checkState(), Qt::PartiallyChecked);
}

void TestCustomCheck::centreCheckStaysCentred()
{
    CustomCenterCheck centre;
    centre.resize(300, 40);
    centre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&centre));
    auto* box = centre.findChild<QCheckBox*>();
    QVERIFY(box->width() >= 20 && box->height() >= 20);
    // The box centre must lie within one pixel of the widget centre on each axis; for a 300 by 40
    // widget, rect().center() is (149, 19).
    QVERIFY(qAbs(box->geometry().center().x() - centre.rect().center().x()) <= 1);
    QVERIFY(qAbs(box->geometry().center().y() - centre.rect().center().y()) <= 1);
    QCOMPARE(centre.sizeHint(), box->sizeHint());
}

void TestCustomCheck::presetList_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("numbers");

    // The first item is a blank " " with data 0, and each preset follows as number[name] with its
    // number as data. Rows without presets, offline, fixed or unknown show only the blank item.
    QTest::newRow("lobby camera") << qlonglong(MakeChannelId(1, 0))
                                  << QStringList{" ", "1[Gate]", QStringLiteral("2[大门]"), "5[Door]",
                                                 QStringLiteral("12[Parking 停车场]")}
                                  << QList<int>{0, 1, 2, 5, 12};
    QTest::newRow("channel 9 of the NVR") << qlonglong(MakeChannelId(2, 8)) << QStringList{" ", "1[Gate]",
                                          QStringLiteral("2[大门]"), "5[Door]", QStringLiteral("12[Parking 停车场]")}
                                          << QList<int>{0, 1, 2, 5, 12};
    QTest::newRow("ptz without presets") << qlonglong(MakeChannelId(3, 16)) << QStringList{" "} << QList<int>{0};
    QTest::newRow("offline ptz") << qlonglong(MakeChannelId(10, 0)) << QStringList{" "} << QList<int>{0};
    QTest::newRow("fixed camera") << qlonglong(MakeChannelId(2, 1)) << QStringList{" "} << QList<int>{0};
    QTest::newRow("no such channel") << qlonglong(MakeChannelId(77, 3)) << QStringList{" "} << QList<int>{0};
}

void TestCustomCheck::presetList()
{
    QFETCH(qlonglong, channel);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, numbers);

    PresetComboBox presets(channel);
    // Opening and closing the pop-up makes the query. The last recorded call must carry the
    // channel id as its argument.
    presets.showPopup();
    presets.hidePopup();
    QStringList shown;
    QList<int> data;
    for (int i = 0; i < presets.count(); ++i) {
        shown << presets.itemText(i);
        data << presets.itemData(i).toInt();
    }
    QCOMPARE(shown, texts);
    QCOMPARE(data, numbers);
    QVERIFY(SvcTest::CountCalls("PtzGetPresetList") > 0);
    QCOMPARE(QString::fromStdString(SvcTest::Calls().back().args), QString::number(channel));
}

void TestCustomCheck::presetListAskedAtEveryOpening()
{
    SvcTest::ClearCalls();
    PresetComboBox presets(MakeChannelId(1, 0));
    presets.showPopup();
    presets.hidePopup();
    // FailNext makes only the next PtzGetPresetList call fail, here with code 2020. The third
    // opening succeeds and refills all five items, and all three openings are counted as calls.
    SvcTest::FailNext("PtzGetPresetList", 2020);
    presets.showPopup();
    presets.hidePopup();
    QCOMPARE(presets.count(), 1); // a failed query leaves the blank item alone
    presets.showPopup();
    presets.hidePopup();
    QCOMPARE(presets.count(), 5);
    QCOMPARE(SvcTest::CountCalls("PtzGetPresetList"), 3);
}

} // namespace common_tst_custom_check

OMNILO_TEST_MAIN(common_tst_custom_check::TestCustomCheck)
#include "tst_custom_check.moc"
