// The picture settings dialog: what it applies and when, its fields and sliders, and the
// queue that applies the values in order, keeping only the latest.
#include "video/image_enhance.h"
#include "video/image_enhance_queue.h"
#include "video/image_slider.h"

#include "pane_fixture.h"
#include "test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

namespace video_tst_image_enhance {

using namespace PaneFixture;

namespace {

// The Get call's result is ignored, so a failed read yields a default-constructed info.
CImageEnhanceInfo Stored(CHN_ID channel)
{
    CImageEnhanceInfo info;
    CServiceManager::GetInstance()->GetImageEnhanceInfo(channel, info);
    return info;
}

} // namespace

class TestImageEnhance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void libraryKeepsValuesPerChannel();
    void openingAppliesNothing();
    void changesApply();
    void resetAppliesOnce();
    void quickChangesKeepTheLast();
};

void TestImageEnhance::init()
{
    FreshSite();
    SvcTest::ClearCalls();
}

// The library keeps values per channel and accepts the whole range from 0 to 255. Both 256 and -1
// are rejected with SVC_ERR_INVALID_PARAM and leave the stored values as they were. An untouched
// channel still reads as default.
void TestImageEnhance::libraryKeepsValuesPerChannel()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(Stored(kCamera), CImageEnhanceInfo());
    CImageEnhanceInfo set{};
    set.brightness = 0;
    set.contrast = 255;
    set.saturation = 7;
    set.sharpness = 9;
    QCOMPARE(svc->SetImageEnhanceInfo(RecorderCamera(1), set), 0);
    QCOMPARE(Stored(RecorderCamera(1)), set);
    QCOMPARE(Stored(RecorderCamera(0)), CImageEnhanceInfo());
    CImageEnhanceInfo bad = set;
    bad.sharpness = 256;
    QCOMPARE(svc->SetImageEnhanceInfo(RecorderCamera(1), bad), int(SVC_ERR_INVALID_PARAM));
    bad.sharpness = -1;
    QCOMPARE(svc->SetImageEnhanceInfo(RecorderCamera(1), bad), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(Stored(RecorderCamera(1)), set);
}

void TestImageEnhance::openingAppliesNothing()
{
    CImageEnhanceInfo set;
    set.contrast = 40;
    QCOMPARE(CServiceManager::GetInstance()->SetImageEnhanceInfo(kCamera, set), 0);
    SvcTest::ClearCalls();
    // Opening the dialog fills the fields from the stored values, such as contrast 40, yet applies
    // nothing. WaitIdle drains the queue before the count, so a late queued apply would still be
    // seen.
    ImageEnhance dialog(kCamera, nullptr);
    dialog.show();
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Contrast_value"))->text(),
             QStringLiteral("40"));
    ImageEnhanceQueue::Instance().WaitIdle();
    QCOMPARE(SvcTest::CountCalls("SetImageEnhanceInfo"), 0);

    // The wheel moves no slider; a field refuses 300.
    auto* slider = dialog.findChildren<ImageSlider*>(QStringLiteral("sliderPublic")).first();
    const int before = slider->value();
    // One wheel notch of 120 is sent to the first slider, and its value must not change.
    QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(slider, &wheel);
    QCOMPARE(slider->value(), before);
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("Brightness_value"));
    // 300 lies outside what the field's validator accepts, so it is not acceptable input and
    // nothing is queued.
    field->setText(QStringLiteral("300"));
    QVERIFY(!field->hasAcceptableInput());
    ImageEnhanceQueue::Instance().WaitIdle();
    QCOMPARE(SvcTest::CountCalls("SetImageEnhanceInfo"), 0);
}

void TestImageEnhance::changesApply()
{
    ImageEnhance dialog(kCamera, nullptr);
    dialog.show();
    // The third slider is contrast, as the Contrast_value field confirms below. setValue acts as a
    // release and triggers exactly one apply, which also updates the tooltip and the field.
    auto* contrast = dialog.findChildren<ImageSlider*>(QStringLiteral("sliderPublic")).at(2);
    contrast->setValue(200); // a release: tracking is off
    ImageEnhanceQueue::Instance().WaitIdle();
    QCOMPARE(SvcTest::CountCalls("SetImageEnhanceInfo"), 1);
    QCOMPARE(Stored(kCamera).contrast, 200);
    QCOMPARE(contrast->toolTip(), QStringLiteral("200"));
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Contrast_value"))->text(),
             QStringLiteral("200"));

    // An emptied field with Return sets its slider to 0.
    auto* brightness = dialog.findChild<QLineEdit*>(QStringLiteral("Brightness_value"));
    brightness->setFocus();
    brightness->clear();
    // Return on the emptied field stores brightness 0 and leaves contrast at 200. The apply
    // therefore sends every slider's current value, not just the changed one.
    QTest::keyClick(brightness, Qt::Key_Return);
    ImageEnhanceQueue::Instance().WaitIdle();
    QCOMPARE(Stored(kCamera).brightness, 0);
    QCOMPARE(Stored(kCamera).contrast, 200);
}

void TestImageEnhance::resetAppliesOnce()
{
    CImageEnhanceInfo set;
    set.brightness = 1;
    set.saturation = 2;
    QCOMPARE(CServiceManager::GetInstance()->SetImageEnhanceInfo(kCamera, set), 0);
    ImageEnhance dialog(kCamera, nullptr);
    dialog.show();
    SvcTest::ClearCalls();
    // The reset sets all four sliders to 128 and applies them in a single call: the channel
    // followed by the four values.
    dialog.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    ImageEnhanceQueue::Instance().WaitIdle();
    QCOMPARE(ArgsOf("SetImageEnhanceInfo"),
             std::vector<std::string>{std::to_string(kCamera) + ",128,128,128,128"});
    for (auto* slider : dialog.findChildren<ImageSlider*>(QStringLiteral("sliderPublic"))) {
        QCOMPARE(slider->value(), 128);
        QCOMPARE(slider->toolTip(), QStringLiteral("128"));
    }
    // Close keeps what was applied.
    dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    // Stored values are expected to equal a default-constructed info after Cancel. In other words,
    // the reset's 128s stay applied rather than the earlier 1 and 2 coming back.
    QCOMPARE(Stored(kCamera), CImageEnhanceInfo());
}

void TestImageEnhance::quickChangesKeepTheLast()
{
    // Each apply call is slowed, so later values arrive while one is still in flight.
    SvcTest::SetCallLatency("SetImageEnhanceInfo", 20);
    ImageEnhance dialog(kCamera, nullptr);
    // The fourth slider is sharpness. Six values, 10 to 60, are set in quick succession.
    auto* sharpness = dialog.findChildren<ImageSlider*>(QStringLiteral("sliderPublic")).at(3);
    for (int v = 10; v <= 60; v += 10)
        sharpness->setValue(v);
    ImageEnhanceQueue::Instance().WaitIdle();
    QCOMPARE(Stored(kCamera).sharpness, 60);
    QVERIFY(SvcTest::CountCalls("SetImageEnhanceInfo") < 6); // superseded values are dropped
    // The queue never runs two applies at once.
    QCOMPARE(SvcTest::MaxConcurrentCalls("SetImageEnhanceInfo"), 1);
}

} // namespace video_tst_image_enhance

OMNILO_TEST_MAIN(video_tst_image_enhance::TestImageEnhance)
#include "tst_image_enhance.moc"
