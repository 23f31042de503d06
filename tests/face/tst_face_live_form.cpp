// The face monitoring page: the capture strip, the alarm lists with their camera filter and
// tile, the steps of the detail dialogs, the subscriptions of the panes and the channel tree.
#include "face/face_black_alarm_record_ex.h"
#include "face/face_live_chn_panel.h"
#include "face/face_live_form.h"
#include "face/face_live_record_detail.h"
#include "face/face_live_snap_detail.h"
#include "face/face_pic_show.h"
#include "face/face_white_alarm_record_ex.h"
#include "common/custom_list_widget_item.h"
#include "common/playing_registry.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include "dialog_driver.h"
#include "face_fixture.h"
#include "test_main.h"

#include <QBuffer>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace face_tst_face_live_form {

using namespace FaceFixture;

namespace {

// Channel ids of the two cameras used throughout; channelNode finds both in the demo site's
// channel tree.
constexpr long long kLobbyCamera = 1;
constexpr long long kStaffCamera = 12;
// Overlay resource that a channel node carries while the channel plays.
const QString kPlaying = QStringLiteral(":/pic/status/playing_sign.png");

// A fixed time in epoch seconds, so event times and the strip's stored time compare exactly.
int fixedTime()
{
    return int(QDateTime(QDate(2026, 6, 1), QTime(12, 0)).toSecsSinceEpoch());
}

// Encodes a solid image as JPEG in memory, giving events real picture bytes to decode.
QByteArray jpegOf(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// An alarm stored in the library, as its event would carry it.
CFaceAlarmLogInfo storedAlarm(int kind, long long channel, int n)
{
    // The alarm is stored first, and nId takes the id the store returns, so detail lookups on the
    // page find it. Similarity is 80 plus n mod 20; n = 7 gives 87.
    CFaceAlarmLogInfo alarm;
    alarm.nLibType = tagFaceLibType(kind);
    alarm.nChnId = channel;
    alarm.nTime = fixedTime() + n;
    alarm.strAlarmSrc = "Camera " + std::to_string(channel);
    alarm.nSimilarity = 80 + unsigned(n % 20);
    alarm.faceInfo.strName = "Member " + std::to_string(n);
    alarm.faceInfo.strIdNo = "ID-" + std::to_string(n);
    alarm.bySnapPic = jpegOf(64, 36, Qt::gray);
    alarm.nFaceRight = 5000;
    alarm.nFaceBottom = 5000;
    alarm.nId = SvcTest::StoreFaceRecord(alarm, FACE_RECORD_ALARM);
    return alarm;
}

// Wraps the alarm in a face-alarm event and injects it into the live group the page observes.
void inject(const CFaceAlarmLogInfo& alarm)
{
    CEventBean event;
    event.eventType = EVT_FACE_ALARM;
    event.faceAlarm = alarm;
    SvcTest::InjectEvent(EVT_GROUP_FACE_LIVE, event);
}

// n serves as id, time offset and camera name, so the strip order can be checked by id or by
// "Camera n".
void injectCapture(int n)
{
    CEventBean event;
    event.eventType = EVT_FACE_CAPTURE;
    event.faceSnap.nId = n;
    event.faceSnap.nTime = fixedTime() + n;
    event.faceSnap.strAlarmSrc = "Camera " + std::to_string(n);
    event.faceSnap.byFacePic = jpegOf(40, 48, Qt::darkYellow);
    SvcTest::InjectEvent(EVT_GROUP_FACE_LIVE, event);
}

// Asks the service which channels are subscribed for the given kind; the default is face
// subscriptions.
std::list<long long> faceSubscriptions(int kind = SMART_SUBSCRIBE_FACE)
{
    std::list<long long> channels;
    Svc()->SmartSubscribeGetList(kind, channels);
    return channels;
}

// Searches every tree item for the id with node type 8. It returns nullptr while the tree is not
// yet built, hence the QTRY waits.
TreeItem* channelNode(FaceLiveForm& page, qlonglong id)
{
    QList<TreeItem*> all;
    page.ChannelPanel()->GetModel()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id && item->bean.nodeType == 8)
            return item;
    }
    return nullptr;
}

} // namespace

class TstFaceLiveForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts on the demo site with the video clock on; cleanup turns the clock off
        // again.
        FreshLoggedIn(SvcTest::Site::Demo);
        SvcTest::SetVideoClock(true);
    }
    void cleanup() { SvcTest::SetVideoClock(false); }

    void theStripKeepsTheTenNewest()
    {
        FaceLiveForm page;
        // Eleven captures against a strip of ten: row 0 is id 11, row 9 is id 2, and id 1 is
        // dropped.
        for (int n = 1; n <= 11; ++n)
            injectCapture(n);
        Deliver();
        QListWidget* strip = page.SnapList();
        QCOMPARE(strip->count(), 10);
        auto* newest = dynamic_cast<CustomListWidgetItem*>(strip->item(0));
        auto* oldest = dynamic_cast<CustomListWidgetItem*>(strip->item(9));
        QVERIFY(newest && oldest);
        QCOMPARE(newest->record().nId, 11LL);
        QCOMPARE(oldest->record().nId, 2LL);
        // Data role 14 of a strip item holds the capture time.
        QCOMPARE(newest->data(14).toInt(), fixedTime() + 11);
        // Takes the icon's first available size, or its actual size for 200x200 when none is
        // listed.
        QCOMPARE(newest->icon().availableSizes().value(0, newest->icon().actualSize(QSize(200, 200))),
                 QSize(200, 200));
        page.ClearPage();
        QCOMPARE(strip->count(), 0);
    }

    // A logout deletes the page with captures still queued to it: they go with it (the
    // sanitizer's leak check fails the run otherwise).
    void aDeletedPageFreesItsQueuedCopies()
    {
        // Held in a unique_ptr so it can be destroyed while deliveries to it are still queued.
        auto page = std::make_unique<FaceLiveForm>();
        for (int n = 1; n <= 20; ++n)
            injectCapture(n);
        inject(storedAlarm(FACE_LIB_BLACK, kLobbyCamera, 1));
        SvcTest::FlushEvents(); // every copy made and queued, none handled
        // No observers remain after the reset, so destroying the page unregistered it from the
        // live group.
        page.reset();
        QCOMPARE(SvcTest::ObserverCount(EVT_GROUP_FACE_LIVE), 0);
        // Runs whatever was queued after the deletion; the queued copies must not reach the
        // deleted page.
        QCoreApplication::processEvents();
    }

    void alarmListsKeepAHundredAndDropOtherKinds()
    {
        FaceLiveForm page;
        CFaceAlarmLogInfo other = storedAlarm(FACE_LIB_BLACK, kLobbyCamera, 0);
        // Library type 2 belongs to neither list, so this alarm shows nowhere.
        other.nLibType = tagFaceLibType(2);
        inject(other);
        Deliver();
        QVERIFY(page.BlackAlarms().isEmpty() && page.WhiteAlarms().isEmpty());
        // 101 default-constructed alarms land in the blacklist list per the asserts. It keeps the
        // 100 newest, ids 101 down to 2.
        for (int n = 1; n <= 101; ++n) {
            CFaceAlarmLogInfo alarm;
            alarm.nId = n;
            alarm.nChnId = kLobbyCamera;
            alarm.nTime = fixedTime() + n;
            inject(alarm);
        }
        inject(storedAlarm(FACE_LIB_WHITE, kStaffCamera, 1));
        Deliver();
        QCOMPARE(page.BlackAlarms().size(), 100);
        QCOMPARE(page.ShownBlackAlarms().size(), 100);
        QCOMPARE(page.BlackAlarms().first().nId, 101LL);
        QCOMPARE(page.BlackAlarms().last().nId, 2LL);
        QCOMPARE(page.ShownBlackAlarms().last().nId, 2LL);
        QCOMPARE(page.BlackTable()->model()->rowCount(), 100);
        QCOMPARE(page.WhiteAlarms().size(), 1);
        QCOMPARE(page.WhiteTable()->model()->rowCount(), 1);
    }

    void cameraFilterFollowsTheSubscriptions()
    {
        FaceLiveForm page;
        page.AlarmArea()->show();
        page.show();
        // Waits for exposure so that the tile's visibility checks reflect real showing.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        inject(storedAlarm(FACE_LIB_BLACK, kLobbyCamera, 1));
        inject(storedAlarm(FACE_LIB_WHITE, kStaffCamera, 2));
        Deliver();
        QVERIFY(page.Tile()->isVisible());
        // Counts model resets of the blacklist table, to prove later that choosing the same filter
        // again rebuilds nothing.
        QSignalSpy blackResets(page.BlackTable()->model(), &QAbstractItemModel::modelReset);

        // Nothing subscribed: both tables empty, the tile hidden.
        page.AlarmFilter()->setCurrentIndex(page.AlarmFilter()->findData(1));
        // Filter value 1 shows only subscribed cameras, and none is subscribed yet.
        QCOMPARE(page.BlackTable()->model()->rowCount(), 0);
        QCOMPARE(page.WhiteTable()->model()->rowCount(), 0);
        QVERIFY(page.Tile()->isHidden());

        // A pane plays the lobby camera live: its alarms show, the staff camera's do not.
        page.Grid()->Pane(0)->PlayLive(kLobbyCamera, 255);
        // The subscription follows the pane's play asynchronously, so both the service and the
        // page's copy are awaited.
        QTRY_COMPARE(faceSubscriptions(), std::list<long long>{kLobbyCamera});
        QTRY_COMPARE(page.SubscribedChannels(), QList<qint64>{kLobbyCamera});
        QCOMPARE(page.ShownBlackAlarms().size(), 1);
        QCOMPARE(page.ShownWhiteAlarms().size(), 0);
        // The new staff alarm is kept in the full list but not shown while only the lobby camera
        // is subscribed.
        inject(storedAlarm(FACE_LIB_WHITE, kStaffCamera, 3));
        Deliver();
        QCOMPARE(page.WhiteAlarms().size(), 2);
        QCOMPARE(page.ShownWhiteAlarms().size(), 0);

        // Its stop unsubscribes, and the filter follows.
        page.Grid()->StopPane(0);
        // Stopping the pane removes the subscription, and the shown list empties with it.
        QTRY_VERIFY(faceSubscriptions().empty());
        QTRY_VERIFY(page.ShownBlackAlarms().isEmpty());

        // "All Cameras" shows everything; chosen again, it changes nothing.
        page.AlarmFilter()->setCurrentIndex(page.AlarmFilter()->findData(0));
        // Filter value 0 shows every alarm of both kinds.
        QCOMPARE(page.ShownWhiteAlarms().size(), 2);
        QCOMPARE(page.ShownBlackAlarms().size(), 1);
        blackResets.clear();
        // Applying the same filter again must not reset the table model.
        page.OnAlarmFilter();
        QCOMPARE(blackResets.count(), 0);
    }

    void aSwitchToPlaybackNeitherSubscribesNorUnsubscribes()
    {
        FaceLiveForm page;
        // Play type 2 subscribes the camera; play type 3 on the same channel must leave the
        // subscription untouched, and type 0 with channel 0 removes it.
        page.OnPanelPlayChange(VIDEO_PLAY_TYPE_E(2), kLobbyCamera, 0x77);
        QCOMPARE(faceSubscriptions(), std::list<long long>{kLobbyCamera});
        SvcTest::ClearCalls();
        page.OnPanelPlayChange(VIDEO_PLAY_TYPE_E(3), kLobbyCamera, 0x77);
        QCOMPARE(SvcTest::CountCalls("SmartSubscribe") + SvcTest::CountCalls("SmartUnsubscribe"),
                 0);
        QCOMPARE(faceSubscriptions(), std::list<long long>{kLobbyCamera});
        page.OnPanelPlayChange(VIDEO_PLAY_TYPE_E(0), 0, 0x77);
        QVERIFY(faceSubscriptions().empty());
    }

    void alarmDetailUsesTheWholeId()
    {
        FaceLiveForm page;
        page.AlarmArea()->show();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CFaceAlarmLogInfo alarm = storedAlarm(FACE_LIB_BLACK, kLobbyCamera, 7);
        alarm.nSimilarity = 87;
        // Another alarm's id in the low half: only the whole id finds the right one.
        const long long low = alarm.nId;
        // Sets a bit above the low 32, so a lookup that cut the id to 32 bits would find the
        // stored alarm instead of none.
        alarm.nId = (1LL << 32) | low;
        inject(alarm);
        Deliver();
        MessageProbe messages;
        SvcTest::ClearCalls();
        page.OnBSelRowChanged(0);
        // The last service call carries the whole id followed by ",0".
        QCOMPARE(SvcTest::Calls().back().args,
                 QStringLiteral("%1,0").arg(alarm.nId).toStdString());
        QCOMPARE(messages.Take().size(), 1); // no such alarm: the error, the tile unchanged
    }

    void tileShowsTheSelectedAlarm()
    {
        FaceLiveForm page;
        page.AlarmArea()->show();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CFaceAlarmLogInfo alarm = storedAlarm(FACE_LIB_BLACK, kLobbyCamera, 7);
        inject(alarm);
        Deliver();
        // The newest alarm becomes the tile's current one; its similarity is 80 plus 7.
        QCOMPARE(page.Tile()->current().nId, alarm.nId);
        QCOMPARE(page.Tile()->similarityLabel()->text(), QStringLiteral("87%"));
        QVERIFY(page.Tile()->similarityLabel()->isVisible());
        // Switching to the whitelist list hides the tile until a whitelist alarm arrives.
        page.ShowAlarmList(FACE_LIB_WHITE);
        QVERIFY(page.Tile()->isHidden());
        inject(storedAlarm(FACE_LIB_WHITE, kStaffCamera, 8));
        Deliver();
        QVERIFY(page.Tile()->isVisible());
        QCOMPARE(page.Tile()->current().nLibType, FACE_LIB_WHITE);
        // Whitelist alarms hide the similarity label, and the standard picture is 240x186.
        QVERIFY(page.Tile()->similarityLabel()->isHidden());
        QCOMPARE(page.Tile()->standardPicture()->pixmap().size(), QSize(240, 186));
    }

    void alarmStepsWrapAndTheOpenDialogFollows()
    {
        FaceLiveForm page;
        page.AlarmArea()->show();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int n = 1; n <= 3; ++n)
            inject(storedAlarm(FACE_LIB_BLACK, kLobbyCamera, n));
        Deliver();
        QTableView* table = page.BlackTable();
        // Rows are newest first: row 0 is Member 3 and row 2 is Member 1.
        table->selectRow(2); // the oldest
        // Previous from the oldest row wraps to row 0, and Next from row 0 wraps back to row 2.
        page.OnAlarmPreDetailShow();
        QCOMPARE(table->currentIndex().row(), 0);
        page.OnAlarmNextDetailShow();
        QCOMPARE(table->currentIndex().row(), 2);
        QCOMPARE(page.Tile()->current().faceInfo.strName, std::string("Member 1"));

        // Next in the open alarm dialog refills it without closing.
        FaceLiveRecordDetail* dialog = page.Tile()->alarmDetail();
        QString shownAfterNext;
        // WhileOpen runs the lambda while the dialog opened below is open. It starts at Member 1
        // (row 2); Previous wraps to row 0, Next wraps to row 2, and Next again reaches row 1,
        // Member 2.
        DialogDriver::WhileOpen(dialog, [&] {
            QCOMPARE(dialog->field("oName")->text(), QStringLiteral("Member 1"));
            dialog->findChild<QPushButton*>(QStringLiteral("btnStep"))->click(); // Previous
            dialog->findChildren<QPushButton*>(QStringLiteral("btnStep")).at(1)->click(); // Next
            dialog->findChildren<QPushButton*>(QStringLiteral("btnStep")).at(1)->click();
            shownAfterNext = dialog->field("oName")->text();
        });
        page.Tile()->on_btnAlarmDetail_clicked();
        QCOMPARE(shownAfterNext, QStringLiteral("Member 2"));
        QCOMPARE(table->currentIndex().row(), 1);
        // Closed, the dialog no longer follows the tile.
        page.OnAlarmNextDetailShow();
        // After closing, the dialog keeps Member 2 although the tile moved on.
        QCOMPARE(dialog->field("oName")->text(), QStringLiteral("Member 2"));
    }

    void aWhitelistAlarmOpensTheSnapshotDialog()
    {
        FaceLiveForm page;
        page.AlarmArea()->show();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.ShowAlarmList(FACE_LIB_WHITE);
        inject(storedAlarm(FACE_LIB_WHITE, kStaffCamera, 4));
        Deliver();
        bool opened = false;
        // A whitelist alarm opens the snapshot dialog with the alarm's camera name, and the alarm
        // dialog stays hidden.
        DialogDriver::WhileOpen(page.Tile()->snapDetail(), [&] {
            opened = page.Tile()->snapDetail()->cameraText() == QStringLiteral("Camera 12");
        });
        page.Tile()->on_btnAlarmDetail_clicked();
        QVERIFY(opened);
        QVERIFY(page.Tile()->alarmDetail()->isHidden());
    }

    void theCaptureDialogFollowsTheStrip()
    {
        FaceLiveForm page;
        for (int n = 1; n <= 3; ++n)
            injectCapture(n);
        Deliver();
        QListWidget* strip = page.SnapList();
        FaceLiveSnapDetail* dialog = page.SnapDetail();
        QStringList shown;
        // Rows are newest first: Camera 3, 2, 1. Opened on row 1 it shows Camera 2. With row 0
        // made current, Previous shows Camera 2, Next shows Camera 3, and Next wraps to Camera 1.
        DialogDriver::WhileOpen(dialog, [&] {
            shown << dialog->cameraText();
            strip->setCurrentRow(0);
            dialog->findChildren<QPushButton*>(QStringLiteral("btnStep")).at(0)->click();
            shown << dialog->cameraText();
            dialog->findChildren<QPushButton*>(QStringLiteral("btnStep")).at(1)->click();
            dialog->findChildren<QPushButton*>(QStringLiteral("btnStep")).at(1)->click();
            shown << dialog->cameraText();
        });
        page.onSnapPicClicked(strip->item(1));
        // Newest first: Previous walks to the older, Next to the newer, wrapping.
        QCOMPARE(shown, (QStringList{"Camera 2", "Camera 2", "Camera 1"}));
        // A click that delivers no capture opens nothing.
        QListWidgetItem plain;
        page.onSnapPicClicked(&plain);
        QVERIFY(dialog->isHidden());
    }

    void playingPanesMarkTheTreeAndClosingKeepsVehicles()
    {
        FaceLiveForm page;
        // Uses the layout-04 button so the grid has a second pane for the staff camera.
        page.on_btnLayout04_clicked();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(channelNode(page, kLobbyCamera));
        QVERIFY(channelNode(page, kStaffCamera));
        CDeviceBean device;
        for (int bits : {0x4, 0x8, 0xC})
            QVERIFY((device.nFaceCapability = bits, FaceLiveChnPanel::IsFaceDevice(device)));
        for (int bits : {0, 0x1, 0x2, 0x10})
            QVERIFY((device.nFaceCapability = bits, !FaceLiveChnPanel::IsFaceDevice(device)));
        // A vehicle subscription on the staff camera that closing the page must leave in place.
        QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kStaffCamera, 0x99), 1);

        // A burst of changes to the registry: one rebuild marks both channels.
        SvcTest::ClearCalls();
        // Registry writes with window handles mark the tree but are not live-page entries. One
        // rebuild, counted by a single root-org query, marks both channels.
        FaceLiveForm::addPlayingWnd(kLobbyCamera, 0x4242);
        FaceLiveForm::addPlayingWnd(kStaffCamera, 0x4243);
        QVERIFY(!PlayingRegistry::Instance()->IsPlaying(PlayingPage::Live, kLobbyCamera));
        QTRY_VERIFY(channelNode(page, kLobbyCamera)->overlays.contains(kPlaying));
        QVERIFY(channelNode(page, kStaffCamera)->overlays.contains(kPlaying));
        QCOMPARE(SvcTest::CountCalls("OrgGetRootOrgList"), 1);
        FaceLiveForm::removePlayingWnd(0x4242);
        FaceLiveForm::removePlayingWnd(0x4243);
        QTRY_VERIFY(!channelNode(page, kLobbyCamera)->overlays.contains(kPlaying));

        // The panes of the grid write the registry and subscribe their cameras.
        page.Grid()->Pane(0)->PlayLive(kLobbyCamera, 255);
        page.Grid()->Pane(1)->PlayLive(kStaffCamera, 255);
        // Playing in the panes marks the registry and subscribes both cameras.
        QTRY_VERIFY(FaceLiveForm::isChnPlaying(kLobbyCamera) && FaceLiveForm::isChnPlaying(kStaffCamera));
        QTRY_VERIFY(channelNode(page, kStaffCamera)->overlays.contains(kPlaying));
        QTRY_COMPARE(faceSubscriptions().size(), size_t(2));

        // Closing returns to the one-pane layout, stops playing and drops the face subscriptions,
        // while the vehicle subscription remains.
        page.ClosePage();
        QCOMPARE(page.Grid()->CurrentLayout(), 0); // one pane
        QTRY_VERIFY(!FaceLiveForm::isChnPlaying(kLobbyCamera));
        QVERIFY(faceSubscriptions().empty());
        QCOMPARE(faceSubscriptions(SMART_SUBSCRIBE_VEHICLE), std::list<long long>{kStaffCamera});
    }

    void capturesFromTheDetectionReachTheStrip()
    {
        FaceLiveForm page;
        page.Grid()->Pane(0)->PlayLive(kLobbyCamera, 255);
        QTRY_COMPARE(faceSubscriptions(), std::list<long long>{kLobbyCamera});
        // A capture raised by detection on the subscribed camera reaches the strip with its
        // snapshot bytes.
        QVERIFY(SvcTest::RaiseFaceCapture(kLobbyCamera, fixedTime(), 0) > 0);
        QTRY_COMPARE(page.SnapList()->count(), 1);
        auto* item = dynamic_cast<CustomListWidgetItem*>(page.SnapList()->item(0));
        QVERIFY(item);
        QVERIFY(!item->record().bySnapPic.isEmpty());
    }
};

} // namespace face_tst_face_live_form

// Builds the test main around this class; the moc include is needed because Q_OBJECT is declared
// in this .cpp file.
OMNILO_TEST_MAIN(face_tst_face_live_form::TstFaceLiveForm)
#include "tst_face_live_form.moc"
