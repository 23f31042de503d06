// The remote configuration dialog over the demo site: the channel it configures, one load
// per page and channel, the image page's sending, the encoding page's fill, dependencies and
// save, and what the destructor stops.
#include "devcfg/c_dev_encode_cfg.h"
#include "common/custom_edit.h"

#include "question_helpers.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include <cstring>
#include <memory>

namespace devcfg_tst_dev_encode_cfg {

namespace {
const long long kCloudNvr = 25;      // type 36868, four cameras, the fourth offline
const long long kRecorder = 12;      // "NVR-08 Upgrade", type 1, eight cameras
const long long kLobby = 1;          // a camera with three streams
const long long kEncoder = 18;       // "EC Encoder 编码器": a hidden second main record

// Used to read and stage device records outside the dialog.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Opens the dialog for a device read from the service. A deviceType of 0 or more overrides the
// stored type; the default -1 keeps it. The tests expect loading and its messages to happen inside
// setDevice, before this returns.
std::unique_ptr<CDevEncodeCfg> openFor(long long deviceId, int deviceType = -1)
{
    CDeviceBean device;
    svc()->DevGetElement(deviceId, device);
    if (deviceType >= 0)
        device.deviceType = deviceType;
    auto dialog = std::make_unique<CDevEncodeCfg>(nullptr);
    dialog->setDevice(device);
    return dialog;
}

// Q_ASSERT stops only debug builds. In a release build a missing name yields null.
template<class W>
W* part(const CDevEncodeCfg& dialog, const char* name)
{
    W* w = dialog.findChild<W*>(QLatin1String(name));
    Q_ASSERT(w);
    return w;
}

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QStringList argsOf(const char* op)
{
    QStringList args;
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        if (c.op == op)
            args << QString::fromStdString(c.args);
    }
    return args;
}

// Zeroing the whole struct makes unused stream slots and padding compare equal under memcmp, and a
// failed read yields zeros.
tagVideoStreamInfoList streamsOf(long long channel)
{
    tagVideoStreamInfoList streams;
    std::memset(&streams, 0, sizeof streams);
    svc()->DevGetEncodeInfo(channel, streams);
    return streams;
}
} // namespace

// Each test starts on the default demo site, logged in, with a fresh message probe.
class TstDevEncodeCfg : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
        m_messages.reset(new MessageProbe);
    }
    void cleanup()
    {
        m_messages.reset();
        // Clears faults armed by FailNext or FailAlways, so none reaches the next test.
        SvcTest::ClearFaults();
    }

    void singleChannelDeviceTakesItsFirstChannel();
    void recorderOffersItsOnlineCameras();
    void noOnlineCameraDisablesTheTabs();
    void eachPageLoadsOncePerChannel();
    void failingEncodingLoadSaysSoEachTime();
    void destructorStopsBothPictures();
    void smartCodecLabel();

    void dragSendsOnceOnRelease();
    void pageStepsSendEachAndArrowsNothing();
    void refusedSetResendsEverything();
    void pictureFailureStillLoadsValues();

    void encodingPageFillsFromTheCapability();
    void subStreamQuestion();
    void mjpegAndSmartCodecDependencies();
    void saveWritesOnlyShownRecords();
    void saveKeepsWhatNoComboShows();
    void subStreamWithoutCheckBoxStaysAsShown();
    void saveAfterAFailedLoadWritesNothing();
    void formatChangeProposesOnce_data();
    void formatChangeProposesOnce();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstDevEncodeCfg::singleChannelDeviceTakesItsFirstChannel()
{
    const auto dialog = openFor(kCloudNvr);
    // A single-channel device uses its own id as the channel. The channel list is hidden, the 3D
    // reduction slider is shown, and the dialog opens on the first of two tabs without any
    // message.
    QCOMPARE(dialog->channelId(), kCloudNvr);
    QVERIFY(part<QComboBox>(*dialog, "oNvrChanlistcombo")->isHidden());
    QVERIFY(!part<QSlider>(*dialog, "oReduction3DSlider")->isHidden());
    QCOMPARE(part<QGroupBox>(*dialog, "oSubGroup")->title(), QStringLiteral("Enable Sub Stream"));
    QCOMPARE(part<QTabWidget>(*dialog, "tabWidget")->count(), 2);
    QCOMPARE(part<QTabWidget>(*dialog, "tabWidget")->currentIndex(), 0);
    QCOMPARE(m_messages->Take(), QStringList());
}

void TstDevEncodeCfg::recorderOffersItsOnlineCameras()
{
    // Cameras 2 and 5 get state 0 and the rest 2020.
    for (int i = 0; i < 8; ++i)
        QVERIFY(SvcTest::SetChannelState(MakeChannelId(kRecorder, i), i == 2 || i == 5 ? 0 : 2020));
    const auto dialog = openFor(kRecorder);
    auto* combo = part<QComboBox>(*dialog, "oNvrChanlistcombo");
    QVERIFY(!combo->isHidden());
    // Only those two cameras are listed. Their item data is 0 and 1, not the camera numbers 2 and
    // 5, and the dialog starts on camera 2.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemData(0).toInt(), 0);
    QCOMPARE(combo->itemData(1).toInt(), 1);
    QCOMPARE(dialog->channelId(), MakeChannelId(kRecorder, 2));
    QVERIFY(part<QSlider>(*dialog, "oReduction3DSlider")->isHidden());
    QCOMPARE(part<QGroupBox>(*dialog, "oSubGroup")->title(), QStringLiteral("Sub Stream"));

    auto* tabs = part<QTabWidget>(*dialog, "tabWidget");
    // Puts the encoding tab in front before switching camera.
    tabs->setCurrentIndex(1);
    SvcTest::ClearCalls();
    combo->setCurrentIndex(1);
    QCOMPARE(dialog->channelId(), MakeChannelId(kRecorder, 5));
    // Switching camera returns to the first tab and reads only camera 5's image info. Its encoding
    // info is read only when that tab opens again.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(argsOf("DevGetImageInfo"), QStringList{QString::number(MakeChannelId(kRecorder, 5))});
    tabs->setCurrentIndex(1);
    QCOMPARE(argsOf("DevGetEncodeInfo"), QStringList{QString::number(MakeChannelId(kRecorder, 5))});
}

void TstDevEncodeCfg::noOnlineCameraDisablesTheTabs()
{
    for (int i = 0; i < 8; ++i)
        QVERIFY(SvcTest::SetChannelState(MakeChannelId(kRecorder, i), 2020));
    const auto dialog = openFor(kRecorder);
    QVERIFY(!part<QTabWidget>(*dialog, "tabWidget")->isEnabled());
    QCOMPARE(part<QComboBox>(*dialog, "oNvrChanlistcombo")->count(), 0);
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Failed to obtain channel info.")});
}

void TstDevEncodeCfg::eachPageLoadsOncePerChannel()
{
    SvcTest::ClearCalls();
    const auto dialog = openFor(kCloudNvr);
    auto* tabs = part<QTabWidget>(*dialog, "tabWidget");
    // Switching tabs four times still loads each page once for the channel: one image read, one
    // capability read, one encoding read, one live play, and no OSD capability read.
    for (int index : {1, 0, 1, 0})
        tabs->setCurrentIndex(index);
    QCOMPARE(SvcTest::CountCalls("DevGetImageInfo"), 1);
    QCOMPARE(SvcTest::CountCalls("DecGetEncodeCapability"), 1);
    QCOMPARE(SvcTest::CountCalls("DevGetEncodeInfo"), 1);
    QCOMPARE(SvcTest::CountCalls("AvPlayLive"), 1);
    QCOMPARE(SvcTest::CountCalls("DecGetOsdCapability"), 0);
}

void TstDevEncodeCfg::failingEncodingLoadSaysSoEachTime()
{
    const auto dialog = openFor(kCloudNvr);
    // Every encoding read now fails.
    SvcTest::FailAlways("DevGetEncodeInfo", SVC_ERR_DB_OPERATE);
    auto* tabs = part<QTabWidget>(*dialog, "tabWidget");
    for (int index : {1, 0, 1})
        tabs->setCurrentIndex(index);
    const QString failed = QStringLiteral("Failed to obtain configurations.");
    // Two visits to the encoding tab give two attempts and two identical messages. The format list
    // stays empty.
    QCOMPARE(m_messages->Take(), (QStringList{failed, failed}));
    QCOMPARE(part<QComboBox>(*dialog, "oEncodeFormCombo_1")->count(), 0);
}

void TstDevEncodeCfg::destructorStopsBothPictures()
{
    auto dialog = openFor(kCloudNvr);
    // The window ids of the image frame and the live widget are taken before the dialog goes.
    // Destruction must stop exactly these two, in this order.
    const QStringList handles = {
        QString::number(part<QFrame>(*dialog, "frame_image")->winId()),
        QString::number(dialog->findChild<QWidget*>(QStringLiteral("oLivePlayWidget"))->winId())};
    SvcTest::ClearCalls();
    dialog.reset();
    QCOMPARE(argsOf("AvStopPlay"), handles);
}

void TstDevEncodeCfg::smartCodecLabel()
{
    {
        const auto dialog = openFor(kCloudNvr);
        // On the demo site this device's third smart codec label reads Smart Encoding.
        QCOMPARE(part<QLabel>(*dialog, "labelUcode3")->text(), QStringLiteral("Smart Encoding"));
    }
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    CDevEncodeCfg plain(nullptr);
    // On the fixture site, a dialog given no device shows Kavrel in labelUcode.
    QCOMPARE(part<QLabel>(plain, "labelUcode")->text(), QStringLiteral("Kavrel"));
}

void TstDevEncodeCfg::dragSendsOnceOnRelease()
{
    CImageBean image;
    QCOMPARE(svc()->DevGetImageInfo(kCloudNvr, image), 0);
    image.brightness = 100;
    // Brightness is written as 100 first so the slider's starting value is known.
    QVERIFY(SvcTest::WriteChannelRecord(kCloudNvr, image));
    const auto dialog = openFor(kCloudNvr);
    auto* slider = part<QSlider>(*dialog, "oBrightnessSlider");
    QCOMPARE(slider->value(), 100);
    SvcTest::ClearCalls();
    // While the slider is held down, value changes send nothing.
    slider->setSliderDown(true);
    for (int value = 110; value <= 150; value += 10)
        slider->setValue(value);
    QCOMPARE(SvcTest::CountCalls("DevSetImageInfo"), 0);
    slider->setSliderDown(false);
    // Releasing sends one DevSetImageInfo carrying the last value, 150.
    QCOMPARE(SvcTest::CountCalls("DevSetImageInfo"), 1);
    QCOMPARE(svc()->DevGetImageInfo(kCloudNvr, image), 0);
    QCOMPARE(image.brightness, 150);
}

void TstDevEncodeCfg::pageStepsSendEachAndArrowsNothing()
{
    const auto dialog = openFor(kCloudNvr);
    auto* slider = part<QSlider>(*dialog, "oSaturationSlider");
    const int start = slider->value();
    SvcTest::ClearCalls();
    for (int i = 0; i < 10; ++i)
        slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Each page step sends at once: ten steps, ten sets. The value rose by 10, so one page step is
    // 1.
    QCOMPARE(SvcTest::CountCalls("DevSetImageInfo"), 10);
    QCOMPARE(slider->value(), start + 10);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Left);
    // Right then left arrow leaves the value where it was and sends nothing.
    QCOMPARE(slider->value(), start + 10);
    QCOMPARE(SvcTest::CountCalls("DevSetImageInfo"), 10);
}

void TstDevEncodeCfg::refusedSetResendsEverything()
{
    const auto dialog = openFor(kCloudNvr);
    auto* saturation = part<QSlider>(*dialog, "oSaturationSlider");
    auto* contrast = part<QSlider>(*dialog, "oContrastSlider");
    SvcTest::FailNext("DevSetImageInfo", SVC_ERR_DEVICE_OFFLINE);
    saturation->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The refused set shows one Configuration Failed message.
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Configuration Failed.")});
    contrast->triggerAction(QAbstractSlider::SliderPageStepAdd);
    CImageBean image;
    QCOMPARE(svc()->DevGetImageInfo(kCloudNvr, image), 0);
    // The next change sends every image value, so the saturation whose own set was refused is
    // stored as well.
    QCOMPARE(image.saturation, saturation->value());
    QCOMPARE(image.contrast, contrast->value());
    // A mode the combo does not offer is sent as the device reported it, not as -1.
    image.mode = 7;
    QVERIFY(SvcTest::WriteChannelRecord(kCloudNvr, image));
    const auto again = openFor(kCloudNvr);
    // The mirror combo has no entry for mode 7 and shows none.
    QCOMPARE(part<QComboBox>(*again, "oMirrorCombox")->currentIndex(), -1);
    SvcTest::ClearCalls();
    part<QSlider>(*again, "oSharpnessSlider")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The mode is checked as the last comma-separated field of the set's argument string.
    QVERIFY(argsOf("DevSetImageInfo").value(0).endsWith(QLatin1String(",7")));
}

void TstDevEncodeCfg::pictureFailureStillLoadsValues()
{
    CImageBean image;
    QCOMPARE(svc()->DevGetImageInfo(kCloudNvr, image), 0);
    image.contrast = 33;
    QVERIFY(SvcTest::WriteChannelRecord(kCloudNvr, image));
    // Only the live play fails.
    SvcTest::FailNext("AvPlayLive", SVC_ERR_CAMERA_OFFLINE);
    const auto dialog = openFor(kCloudNvr);
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Media stream not ready.")});
    // One Media stream not ready message appears, and the stored contrast of 33 is still shown.
    QCOMPARE(part<QSlider>(*dialog, "oContrastSlider")->value(), 33);
}

void TstDevEncodeCfg::encodingPageFillsFromTheCapability()
{
    // kLobby opened as type 2 shows three streams. The combos hold a display text plus a
    // resolution string as data, which is why the tests select with findData.
    const auto dialog = openFor(kLobby, 2);
    part<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(1);
    QCOMPARE(itemTexts(part<QComboBox>(*dialog, "oEncodeFormCombo_1")),
             (QStringList{"H.264", "H.265", "MJPEG"}));
    auto* resolution = part<QComboBox>(*dialog, "oResolutionCombo_1");
    QCOMPARE(resolution->count(), 13);
    QCOMPARE(resolution->currentText(), QStringLiteral("720P"));
    QCOMPARE(resolution->itemText(11), QStringLiteral("2048*1536"));
    QCOMPARE(resolution->itemData(12).toString(), QStringLiteral("1280*720"));
    QCOMPARE(itemTexts(part<QComboBox>(*dialog, "oResolutionCombo_2")).first(), QStringLiteral("704*576"));
    QCOMPARE(itemTexts(part<QComboBox>(*dialog, "oFrameRateCombo_1")).last(), QStringLiteral("30"));
    QCOMPARE(itemTexts(part<QComboBox>(*dialog, "oFrameRateCombo_2")).last(), QStringLiteral("25"));
    QCOMPARE(part<QComboBox>(*dialog, "oFrameRateCombo_1")->currentText(), QStringLiteral("25"));
    QCOMPARE(itemTexts(part<QComboBox>(*dialog, "oGopCombo_3")), (QStringList{"IP", "IBP"}));
    QCOMPARE(part<QComboBox>(*dialog, "oUcodeCombo")->count(), 3);
    QCOMPARE(part<QComboBox>(*dialog, "oUcodeCombo2")->count(), 1);
    QVERIFY(part<QComboBox>(*dialog, "oUcodeCombo3")->isHidden());
    // The bit rate and I-frame gap edits show the stored stream values.
    QCOMPARE(part<CustomEdit>(*dialog, "oBitRatioEdit_1")->text(), QStringLiteral("2560"));
    QCOMPARE(part<CustomEdit>(*dialog, "oIFrameGapEdit_2")->text(), QStringLiteral("50"));
    QVERIFY(!part<QGroupBox>(*dialog, "oThirdGroup")->isHidden());
    // A recorder: no GOP list, two streams.
    const auto recorder = openFor(kRecorder);
    part<QTabWidget>(*recorder, "tabWidget")->setCurrentIndex(1);
    QCOMPARE(itemTexts(part<QComboBox>(*recorder, "oGopCombo_1")), QStringList{"IP"});
    // The recorder has no third group, and its sub group has no check box.
    QVERIFY(part<QGroupBox>(*recorder, "oThirdGroup")->isHidden());
    QVERIFY(!part<QGroupBox>(*recorder, "oSubGroup")->isCheckable());
}

void TstDevEncodeCfg::subStreamQuestion()
{
    const auto dialog = openFor(kLobby, 2);
    part<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(1);
    auto* sub = part<QGroupBox>(*dialog, "oSubGroup");
    auto* third = part<QGroupBox>(*dialog, "oThirdGroup");
    // setChecked emits no clicked signal, so each toggle below emits clicked by hand, the signal
    // the dialog reacts to.
    QVERIFY(sub->isCheckable() && sub->isChecked() && third->isChecked());
    const QString question = QStringLiteral("This operation will also disable the third stream. Continue?");
    Q_UNUSED(question)
    QuestionHelpers::AnswerQuestion(false);
    sub->setChecked(false);
    emit sub->clicked(false);
    QVERIFY(sub->isChecked() && third->isChecked());
    // Answering yes turns both off, disables the third group and collapses it to a height of 15.
    QuestionHelpers::AnswerQuestion(true);
    sub->setChecked(false);
    emit sub->clicked(false);
    QVERIFY(!sub->isChecked() && !third->isChecked());
    QVERIFY(!third->isEnabled());
    QCOMPARE(third->maximumHeight(), 15);
    // Turning the sub stream back on enables the third group again but leaves it off.
    sub->setChecked(true);
    emit sub->clicked(true);
    QVERIFY(third->isEnabled() && !third->isChecked());
    part<QPushButton>(*dialog, "oEncodeCfgBtn")->click();
    const tagVideoStreamInfoList saved = streamsOf(kLobby);
    // After saving, stream 1 is stored enabled and stream 2 disabled.
    QCOMPARE(saved.streams[1].enabled, 1u);
    QCOMPARE(saved.streams[2].enabled, 0u);
}

void TstDevEncodeCfg::mjpegAndSmartCodecDependencies()
{
    const auto dialog = openFor(kLobby, 2);
    part<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(1);
    auto* format = part<QComboBox>(*dialog, "oEncodeFormCombo_1");
    auto* mode = part<QComboBox>(*dialog, "oEncodeModeCombo_1");
    auto* ucode = part<QComboBox>(*dialog, "oUcodeCombo");
    // MJPEG is data 0. It disables bit rate, I-frame gap, smoothing and smart codec, locks the
    // mode at data 1, keeps quality, and limits frame rates to 1, 3 and 5.
    format->setCurrentIndex(format->findData(0));
    QVERIFY(!part<CustomEdit>(*dialog, "oBitRatioEdit_1")->isEnabled());
    QVERIFY(!part<CustomEdit>(*dialog, "oIFrameGapEdit_1")->isEnabled());
    QVERIFY(!part<QSlider>(*dialog, "oSmoothingSlider_1")->isEnabled());
    QVERIFY(!ucode->isEnabled());
    QCOMPARE(mode->currentData().toInt(), 1);
    QVERIFY(!mode->isEnabled());
    QVERIFY(part<QSlider>(*dialog, "oPicQualitySlider_1")->isEnabled());
    QCOMPARE(itemTexts(part<QComboBox>(*dialog, "oFrameRateCombo_1")), (QStringList{"1", "3", "5"}));
    // H.264, data 1, restores the smart codec at entry 0 and frame rates up to 30.
    format->setCurrentIndex(format->findData(1));
    QVERIFY(ucode->isEnabled());
    QCOMPARE(itemTexts(part<QComboBox>(*dialog, "oFrameRateCombo_1")).last(), QStringLiteral("30"));
    QCOMPARE(ucode->currentData().toInt(), 0);
    // Smart codec entry 1 hides the GOP combo and its label and keeps the mode locked at 1.
    ucode->setCurrentIndex(1);
    QVERIFY(part<QComboBox>(*dialog, "oGopCombo_1")->isHidden());
    QVERIFY(part<QLabel>(*dialog, "label_110")->isHidden());
    QVERIFY(!mode->isEnabled());
    QCOMPARE(mode->currentData().toInt(), 1);
    // 1280*720 at 30 fps, basic mode, H.264.
    QCOMPARE(part<CustomEdit>(*dialog, "oBitRatioEdit_1")->text(), QStringLiteral("1536"));
    // Turning the smart codec off shows the GOP combo again and frees the mode.
    ucode->setCurrentIndex(0);
    QVERIFY(!part<QComboBox>(*dialog, "oGopCombo_1")->isHidden());
    QVERIFY(mode->isEnabled());
}

void TstDevEncodeCfg::saveWritesOnlyShownRecords()
{
    const long long channel = MakeChannelId(kEncoder, 0);
    const tagVideoStreamInfoList before = streamsOf(channel);
    // This channel holds four stream records. Its fourth must come back byte for byte after the
    // save.
    QCOMPARE(before.count, 4u);
    const auto dialog = openFor(kEncoder);
    part<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(1);
    auto* resolution = part<QComboBox>(*dialog, "oResolutionCombo_1");
    resolution->setCurrentIndex(resolution->findData(QStringLiteral("1920*1080")));
    part<QComboBox>(*dialog, "oEncodeFormCombo_1")->setCurrentIndex(1); // H.265
    // Slider value 8 is expected to be stored as quality 2.
    part<QSlider>(*dialog, "oPicQualitySlider_1")->setValue(8);
    part<CustomEdit>(*dialog, "oIFrameGapEdit_1")->setText(QStringLiteral("75"));
    part<QPushButton>(*dialog, "oEncodeCfgBtn")->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Configuration succeeded")});
    const tagVideoStreamInfoList after = streamsOf(channel);
    QCOMPARE(after.streams[0].width, 1920u);
    QCOMPARE(after.streams[0].encodeFormat, 2u);
    QCOMPARE(after.streams[0].bitRate, 2048u); // 4096 at 25 fps, halved for H.265
    QCOMPARE(after.streams[0].quality, 2);
    QCOMPARE(after.streams[0].iFrameInterval, 75u);
    QVERIFY(std::memcmp(&after.streams[3], &before.streams[3], sizeof after.streams[3]) == 0);

    // A refused save reports one line with the "0: " prefix.
    SvcTest::FailNext("DevSetEncodeInfo", SVC_ERR_DEVICE_OFFLINE);
    part<QPushButton>(*dialog, "oEncodeCfgBtn")->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Configuration Failed.")});
}

void TstDevEncodeCfg::saveKeepsWhatNoComboShows()
{
    // The demo's third NVR-08 camera runs at 50 fps, above its ceiling of 25.
    const long long channel = MakeChannelId(kRecorder, 2);
    tagVideoStreamInfoList stored = streamsOf(channel);
    stored.streams[0].frameRate = 25;
    stored.streams[0].smartCodec = 0;
    stored.streams[1].smartCodec = 2; // the sub stream offers no smart codec
    QVERIFY(SvcTest::WriteChannelRecord(channel, stored));
    // Only camera 2 is online, so the dialog opens on it.
    for (int i = 0; i < 8; ++i)
        QVERIFY(SvcTest::SetChannelState(MakeChannelId(kRecorder, i), i == 2 ? 0 : 2020));
    const auto dialog = openFor(kRecorder);
    part<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(1);
    part<QPushButton>(*dialog, "oEncodeCfgBtn")->click();
    // Sent as stored, not as 0: the device refuses the smart codec it does not offer.
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Configuration Failed.")});
    // Exactly one save was attempted, and the refused save left the stored sub stream at 2.
    QCOMPARE(argsOf("DevSetEncodeInfo").size(), 1);
    QCOMPARE(streamsOf(channel).streams[1].smartCodec, 2u);
}

void TstDevEncodeCfg::subStreamWithoutCheckBoxStaysAsShown()
{
    for (int i = 0; i < 8; ++i)
        QVERIFY(SvcTest::SetChannelState(MakeChannelId(kRecorder, i), i == 0 || i == 1 ? 0 : 2020));
    const auto dialog = openFor(kRecorder);
    auto* tabs = part<QTabWidget>(*dialog, "tabWidget");
    tabs->setCurrentIndex(1);
    auto* sub = part<QGroupBox>(*dialog, "oSubGroup");
    QVERIFY(!sub->isHidden() && !sub->isCheckable());
    part<QPushButton>(*dialog, "oEncodeCfgBtn")->click();
    // The sub stream was loaded on, so the save keeps it enabled.
    QCOMPARE(streamsOf(MakeChannelId(kRecorder, 0)).streams[1].enabled, 1u);
    // The second camera's sub stream is off: collapsed, and saved off.
    part<QComboBox>(*dialog, "oNvrChanlistcombo")->setCurrentIndex(1);
    // Switching camera returned to the first tab, so the encoding tab is opened again.
    tabs->setCurrentIndex(1);
    QCOMPARE(sub->maximumHeight(), 15);
    part<QPushButton>(*dialog, "oEncodeCfgBtn")->click();
    QCOMPARE(streamsOf(MakeChannelId(kRecorder, 1)).streams[1].enabled, 0u);
    // Two saves give two success lines.
    QCOMPARE(m_messages->Take(),
             (QStringList{QStringLiteral("Configuration succeeded"), QStringLiteral("Configuration succeeded")}));
}

// The page that failed to load shows no streams: saving it would wipe the camera's three.
void TstDevEncodeCfg::saveAfterAFailedLoadWritesNothing()
{
    const tagVideoStreamInfoList before = streamsOf(kLobby);
    QCOMPARE(before.count, 3u);
    const auto dialog = openFor(kLobby);
    auto* tabs = part<QTabWidget>(*dialog, "tabWidget");
    auto* save = part<QPushButton>(*dialog, "oEncodeCfgBtn");
    // Only the next read fails, so a later visit loads normally.
    SvcTest::FailNext("DevGetEncodeInfo", SVC_ERR_DB_OPERATE);
    tabs->setCurrentIndex(1);
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Failed to obtain configurations.")});
    QVERIFY(!save->isEnabled());
    SvcTest::ClearCalls();
    // The slot is called directly because click() does nothing on a disabled button. Even then no
    // DevSetEncodeInfo goes out, and the record is unchanged byte for byte.
    dialog->on_oEncodeCfgBtn_clicked();
    QCOMPARE(SvcTest::CountCalls("DevSetEncodeInfo"), 0);
    const tagVideoStreamInfoList after = streamsOf(kLobby);
    QVERIFY(std::memcmp(&after, &before, sizeof after) == 0);
    // Loaded on the next visit, the page saves again.
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(1);
    QVERIFY(save->isEnabled());
    save->click();
    // The reloaded page saves all three streams again.
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Configuration succeeded")});
    QCOMPARE(streamsOf(kLobby).count, 3u);
}

void TstDevEncodeCfg::formatChangeProposesOnce_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("smartCodec");
    QTest::addColumn<QString>("frameRate");
    // "3MP" is no row of the base table: the edit's 3000 is the base of one proposal.
    QTest::newRow("H.265 at 30 fps") << 2 << 0 << "30";      // 3072 / 2
    QTest::newRow("MJPEG from basic mode") << 0 << 1 << "5"; // 1500 aligned; the codec is off
}

void TstDevEncodeCfg::formatChangeProposesOnce()
{
    QFETCH(int, format);
    QFETCH(int, smartCodec);
    QFETCH(QString, frameRate);
    const auto dialog = openFor(kLobby, 2);
    part<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(1);
    auto* resolution = part<QComboBox>(*dialog, "oResolutionCombo_1");
    // The resolution is selected by its data; the combo shows it as 3MP.
    resolution->setCurrentIndex(resolution->findData(QStringLiteral("2048*1560")));
    QCOMPARE(resolution->currentText(), QStringLiteral("3MP"));
    // The row sets the smart codec index: 0 for the H.265 row, 1 for the MJPEG row.
    part<QComboBox>(*dialog, "oUcodeCombo")->setCurrentIndex(smartCodec);
    auto* bitRate = part<CustomEdit>(*dialog, "oBitRatioEdit_1");
    bitRate->setText(QStringLiteral("3000"));
    auto* formats = part<QComboBox>(*dialog, "oEncodeFormCombo_1");
    formats->setCurrentIndex(formats->findData(format));
    // After the format change, the frame rate is the row's value and the smart codec is back at
    // entry 0.
    QCOMPARE(part<QComboBox>(*dialog, "oFrameRateCombo_1")->currentText(), frameRate);
    QCOMPARE(part<QComboBox>(*dialog, "oUcodeCombo")->currentIndex(), 0);
    // Both rows expect the same 1536, derived from the 3000 typed before the format change.
    QCOMPARE(bitRate->text(), QStringLiteral("1536"));
}

} // namespace devcfg_tst_dev_encode_cfg

// The moc include that follows provides the meta-object code for the Q_OBJECT class declared in
// this file.
OMNILO_TEST_MAIN(devcfg_tst_dev_encode_cfg::TstDevEncodeCfg)
#include "tst_dev_encode_cfg.moc"
