// The video preview of an alarm's source from the latest-alarm table: which video it plays,
// its messages, one window per source, and where the window opens.
#include "alarm/alarm_preview_placement.h"
#include "alarm/alarmrecord_model_ex.h"
#include "alarm/alarmrecord_view_ex.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

#include "../tree/panel_probe.h"
#include "../video/pane_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QPointer>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace alarm_tst_alarm_preview {

namespace {

using PaneFixture::ArgsOf;

// Exercises the preview windows that the latest-alarm model opens for an alarm's source, using a
// visible AlarmRecordViewEx and an ALarmRecordModelEx built over the test's m_alarms list. init
// resets the site, sets the login status, turns off the video clock and clears the recorded
// service calls, so ArgsOf sees only each test's own calls. Tests open previews either from a
// table row with openPreviewSlot or by source and time with OpenPreview. They then check the
// service calls made, the probe's messages, and the windows the model keeps per source through
// Preview and PreviewCount. The placement tests call AlarmPreviewPlacement directly, with no view
// involved.
const qint64 kHallSubDevice = 35; // 36865, online, records up to now
const qint64 kDoorbell = 28;      // 36871
const qint64 kLobbyCamera = 1;
const qint64 kGateCamera = 4;     // offline

// Builds an alarm for one source; the id is the source plus 100, so kHallSubDevice (35) gives 135.
// The time is kept to the second in "yyyy-MM-dd HH:mm:ss" form.
CAlarmBean AlarmAt(qint64 source, const QDateTime& at)
{
    CAlarmBean alarm;
    alarm.alarmId = source + 100;
    alarm.sourceId = source;
    alarm.alarmType = 501;
    alarm.alarmTime = at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    return alarm;
}

} // namespace

class TstAlarmPreview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void placement_data();
    void placement();
    void refused_data();
    void refused();
    void recordingAroundAlarmTime();
    void noRecordingPlaysLive();
    void secondPressReusesWindow();
    void windowGoneWithoutClosingIsReplaced();
    void hidingTableClosesAll();
    void lostStreamNamesDevice();

private:
    std::unique_ptr<AlarmRecordViewEx> m_view;
    // The model keeps the address of this list, so it is declared before m_model, and rows reach
    // the model only through Refresh.
    QList<CAlarmBean> m_alarms;
    std::unique_ptr<ALarmRecordModelEx> m_model;
    std::unique_ptr<MessageProbe> m_probe;
};

void TstAlarmPreview::init()
{
    TestSupport::FreshSite();
    SvcTest::SetLoginStatus(1);
    SvcTest::SetVideoClock(false);
    m_probe = std::make_unique<MessageProbe>();
    m_view = std::make_unique<AlarmRecordViewEx>(nullptr);
    m_view->setGeometry(100, 100, 700, 500);
    m_alarms.clear();
    // The model is given the view and the address of m_alarms, and the view then shows that model.
    m_model = std::make_unique<ALarmRecordModelEx>(m_view.get(), &m_alarms, nullptr);
    m_view->setModel(m_model.get());
    m_view->show();
    // The view must be exposed before previews are opened, since preview windows are parented to
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Clears the calls made while building the view, so each test starts with an empty record.
    SvcTest::ClearCalls();
}

void TstAlarmPreview::cleanup()
{
    // The model is reset before the view.
    m_model.reset();
    m_view.reset();
    m_probe.reset();
}

void TstAlarmPreview::placement_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QPoint>("topLeft");
    // Worked from AtPointer's rule x - 352: a pointer at (500, 500) gives (148, 500). The window's
    // bottom would be 740, past the view's bottom of 600, so the window is clamped up to 600 - 240
    // = 360. A top of 40 is raised to the view's top of 100. The x value of -252 is kept as it is.
    const QRect view(50, 100, 800, 500); // rows 100 to 600
    QTest::newRow("inside") << QPoint(500, 200) << view << QPoint(148, 200);
    QTest::newRow("below the view's bottom") << QPoint(500, 500) << view << QPoint(148, 360);
    QTest::newRow("above the view's top") << QPoint(500, 40) << view << QPoint(148, 100);
    QTest::newRow("left of the screen") << QPoint(100, 300) << view << QPoint(-252, 300);
    // The view is only 200 high, less than the 240 of the window, so the window is aligned to the
    // view's bottom at 300 - 240 = 60.
    QTest::newRow("taller than the view") << QPoint(500, 100) << QRect(0, 100, 800, 200)
                                          << QPoint(148, 60);
}

void TstAlarmPreview::placement()
{
    QFETCH(QPoint, pointer);
    QFETCH(QRect, view);
    const QSize window(320, 240);
    const QPoint at = AlarmPreviewPlacement::AtPointer(pointer, window);
    // AtPointer keeps the pointer's y value and moves x left by 352 for this window size.
    QCOMPARE(at, QPoint(pointer.x() - 352, pointer.y()));
    QTEST(AlarmPreviewPlacement::ClampToView(at, window, view), "topLeft");
}

void TstAlarmPreview::refused_data()
{
    QTest::addColumn<qint64>("source");
    QTest::addColumn<QStringList>("messages");
    // Source 9999 matches no device, and kGateCamera is offline; each gives a single failure
    // message.
    QTest::newRow("unknown") << qint64(9999) << QStringList{"0: The device does not exist."};
    QTest::newRow("offline") << kGateCamera << QStringList{"0: The device is offline."};
}

void TstAlarmPreview::refused()
{
    QFETCH(qint64, source);
    m_model->OpenPreview(source, QDateTime::currentSecsSinceEpoch());
    QTEST(m_probe->TakeTyped(), "messages");
    // No window is kept after a refusal.
    QCOMPARE(m_model->PreviewCount(), 0);
}

void TstAlarmPreview::recordingAroundAlarmTime()
{
    // The alarm is two minutes old. The search runs from 10 seconds before it to 20 seconds after,
    // so an alarm at t = 1000 searches 990 to 1020.
    const QDateTime at = QDateTime::currentDateTime().addSecs(-120);
    const qint64 t = at.toSecsSinceEpoch();
    m_alarms << AlarmAt(kHallSubDevice, at);
    // Refresh loads m_alarms into the model so that row 0 exists for openPreviewSlot.
    m_model->Refresh();
    m_model->openPreviewSlot(0);
    QCOMPARE(ArgsOf("AvSearchRecord"),
             std::vector<std::string>{QStringLiteral("35,2,18,%1,%2").arg(t - 10).arg(t + 20).toStdString()});
    WidgetForm* window = m_model->Preview(kHallSubDevice);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), m_view.get());
    // The preview is a Qt::Tool window whose parent is the view.
    QVERIFY(window->windowFlags() & Qt::Tool);
    QCOMPARE(window->GetTitle(), QStringLiteral("Hall Sub-device 大厅"));
    QCOMPARE(window->lId, kHallSubDevice);
    // Polls while the event loop runs until exactly one recorded-playback call has been made.
    QTRY_COMPARE(ArgsOf("AvRecordPlay").size(), size_t(1));
    // A recording was found, so live play is never started.
    QVERIFY(ArgsOf("AvPlayLive").empty());
    QVERIFY(m_probe->Take().isEmpty());
}

void TstAlarmPreview::noRecordingPlaysLive()
{
    QVERIFY(SvcTest::SetDeviceState(kDoorbell, 0));
    // Clears the calls made by the state change, so only the preview's own calls are counted.
    SvcTest::ClearCalls();
    // Nothing is recorded after now.
    m_model->OpenPreview(kDoorbell, QDateTime::currentDateTime().addDays(2).toSecsSinceEpoch());
    // The missing recording is reported, but a window still opens and plays live.
    QCOMPARE(m_probe->TakeTyped(),
             QStringList{"1: No recording found within the specified period of time."});
    QVERIFY(m_model->Preview(kDoorbell));
    QTRY_COMPARE(ArgsOf("AvPlayLive").size(), size_t(1));
    // rfind with position 0 is a prefix test: the first argument begins with the source id and a
    // comma.
    QVERIFY(ArgsOf("AvPlayLive").front().rfind(std::to_string(kDoorbell) + ",", 0) == 0);
}

void TstAlarmPreview::secondPressReusesWindow()
{
    const qint64 t = QDateTime::currentSecsSinceEpoch() - 300;
    m_model->OpenPreview(kLobbyCamera, t);
    // A QPointer turns null if the window is deleted, which lets the test tell reuse apart from
    // replacement.
    QPointer<WidgetForm> first = m_model->Preview(kLobbyCamera);
    QVERIFY(first);
    m_model->OpenPreview(kLobbyCamera, t + 60);
    QCOMPARE(m_model->PreviewCount(), 1);
    // The second OpenPreview returns the same window, not a new one.
    QCOMPARE(m_model->Preview(kLobbyCamera), first.data());
    // A lobby camera (no recordings kept for preview) plays live and is not restarted.
    QTRY_COMPARE(ArgsOf("AvPlayLive").size(), size_t(1));
    QVERIFY(ArgsOf("AvSearchRecord").empty());
}

void TstAlarmPreview::windowGoneWithoutClosingIsReplaced()
{
    const qint64 t = QDateTime::currentSecsSinceEpoch() - 300;
    m_model->OpenPreview(kLobbyCamera, t);
    // Deleting the window behind the model's back leaves its entry counted.
    delete m_model->Preview(kLobbyCamera);
    QCOMPARE(m_model->PreviewCount(), 1);
    SvcTest::ClearLog();
    m_model->OpenPreview(kLobbyCamera, t + 60);
    // The next OpenPreview logs "pPlayWdt is null" and puts a new window in place of the entry.
    QVERIFY(SvcTest::HasLogLine(4, "pPlayWdt is null"));
    QCOMPARE(m_model->PreviewCount(), 1);
    QVERIFY(m_model->Preview(kLobbyCamera));
}

void TstAlarmPreview::hidingTableClosesAll()
{
    const qint64 t = QDateTime::currentSecsSinceEpoch() - 300;
    m_model->OpenPreview(kLobbyCamera, t);
    m_model->OpenPreview(kHallSubDevice, t);
    QPointer<WidgetForm> a = m_model->Preview(kLobbyCamera);
    QPointer<WidgetForm> b = m_model->Preview(kHallSubDevice);
    QCOMPARE(m_model->PreviewCount(), 2);
    // The count drops at once, but the windows vanish only once the event loop runs, hence the
    // QTRY_VERIFY below.
    m_model->hideViewSlot();
    QCOMPARE(m_model->PreviewCount(), 0);
    QTRY_VERIFY(a.isNull() && b.isNull());
}

void TstAlarmPreview::lostStreamNamesDevice()
{
    m_model->OpenPreview(kLobbyCamera, QDateTime::currentSecsSinceEpoch());
    QPointer<WidgetForm> window = m_model->Preview(kLobbyCamera);
    QVERIFY(window);
    // Emitting closePlayView stands for a lost stream.
    emit window->GetPlayDlg()->closePlayView();
    // The message names the device, and the model drops the window.
    QCOMPARE(m_probe->TakeTyped(), QStringList{"1: Lobby Camera is disconnected from the network."});
    QCOMPARE(m_model->PreviewCount(), 0);
    QTRY_VERIFY(window.isNull());
}

} // namespace alarm_tst_alarm_preview

OMNILO_TEST_MAIN(alarm_tst_alarm_preview::TstAlarmPreview)
#include "tst_alarm_preview.moc"
