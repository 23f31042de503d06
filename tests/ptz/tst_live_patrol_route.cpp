// The patrol route editor: its checks in order, number and dwell ranges, loading an edit,
// saving, and its preview through the PTZ panel.
#include "service_manager.h"

#include "ptz/live_patrol_route.h"
#include "ptz/preset_cmb_in_tab_wgt.h"
#include "ptz/video_ptz.h"

#include "../tree/panel_probe.h"
#include "common/custom_edit.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "video/video_play.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace ptz_tst_live_patrol_route {

namespace {

// The lobby channel holds stored route 2, which is read and edited by several tests. kNvrPtz is
// used for new routes and for the number range of 15.
const CHN_ID kLobby = MakeChannelId(1, 0);
const CHN_ID kNvrPtz = MakeChannelId(2, 16);

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Both lookups go by object name, so renaming a widget in the editor breaks these helpers.
CustomEdit* Edit(QWidget& editor, const char* name)
{
    return editor.findChild<CustomEdit*>(QLatin1String(name));
}

QTableWidget* Table(QWidget& editor)
{
    return editor.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

PresetCmbInTabWgt* RowCombo(QWidget& editor, int row)
{
    // Each table row holds a check box in column 0, a preset combo in column 1 and a dwell edit in
    // column 2.
    return qobject_cast<PresetCmbInTabWgt*>(Table(editor)->cellWidget(row, 1));
}

CustomEdit* RowDwell(QWidget& editor, int row)
{
    return qobject_cast<CustomEdit*>(Table(editor)->cellWidget(row, 2));
}

void Type(CustomEdit* edit, const QString& text)
{
    edit->clear();
    // Return ends editing, which is when the dwell and number edits clamp what was typed.
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The editor's signals, in the order they came.
QStringList* RecordSignals(LivePatrolRoute& editor)
{
    // The list lives on the heap and is deleted when the editor is destroyed. Callers may read it
    // only while the editor is alive.
    auto* log = new QStringList;
    QObject::connect(&editor, &LivePatrolRoute::getPatrolList, [log] { *log << "getPatrolList"; });
    QObject::connect(&editor, &LivePatrolRoute::sendCruiseInfo,
                     [log](int n) { *log << QStringLiteral("sendCruiseInfo(%1)").arg(n); });
    QObject::connect(&editor, &LivePatrolRoute::closeDlg, [log] { *log << "closeDlg"; });
    QObject::connect(&editor, &QObject::destroyed, [log] { delete log; });
    return log;
}

} // namespace

class TestLivePatrolRoute : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void checksInOrderThenSave();
    void numberRange_data();
    void numberRange();
    void editDropsBadPointsAndKeepsItsName();
    void thirtyThreeRows();
    void vanishedRouteReloadsAndCloses();
    void rowMoves_data();
    void rowMoves();
    void moveCarriesThePreset();
    void previewOfNewRouteThroughPanel();
    void previewOfEditedRouteWritesBack();
    void rebindDuringPreviewKeepsRoutes();
    void paneShowsMainStream();

private:
    MessageProbe m_messages;
};

void TestLivePatrolRoute::init()
{
    // Each test starts on the demo site and must log in with result 0. Messages from the login are
    // drained so every test starts with an empty probe.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.Take();
}

void TestLivePatrolRoute::checksInOrderThenSave()
{
    // Route 1, named "Taken", is stored first. It supplies both the duplicate number and the
    // duplicate name that later checks reject.
    CCruiseBean taken{1, "Taken", {{0, 5, 5, 1, 0}, {1, 5, 5, 2, 0}}};
    QCOMPARE(svc()->PtzAddCruise(kNvrPtz, taken), 0);
    LivePatrolRoute editor;
    editor.lChnId = kNvrPtz;
    editor.LoadRoute();
    QStringList* emitted = RecordSignals(editor);
    // While route 1 runs, the first check refuses every save. The checks that follow are only
    // reached after it is stopped.
    QCOMPARE(svc()->PtzStartCruise(kNvrPtz, 1), 0);
    const auto ok = [&] {
        editor.on_btnOk_clicked();
        const QStringList shown = m_messages.Take();
        // An empty string means no message was shown. Several messages would be joined with '|'
        // into one string, so a second unexpected message makes the comparison fail.
        return shown.isEmpty() ? QString() : shown.join(QLatin1Char('|'));
    };
    QCOMPARE(ok(), QStringLiteral("Cannot preview or save settings during a patrol or when a patrol route is being recorded."));
    QCOMPARE(svc()->PtzStopCruise(kNvrPtz, 1), 0);
    QCOMPARE(ok(), QStringLiteral("Please enter the route number."));
    Edit(editor, "oNumber")->setText(QStringLiteral("1"));
    QCOMPARE(ok(), QStringLiteral("The route number already exists. Please try another one."));
    Edit(editor, "oNumber")->setText(QStringLiteral("2"));
    QCOMPARE(ok(), QStringLiteral("Please enter the route name."));
    Edit(editor, "oName")->setText(QStringLiteral("Taken"));
    QCOMPARE(ok(), QStringLiteral("The route name already exists. Please try another one."));
    Edit(editor, "oName")->setText(QStringLiteral("New"));
    editor.on_btnAddRoute_clicked();
    // One row is not enough. With three rows but no presets chosen, the empty-preset check comes
    // next, and a new row's dwell starts at 10.
    QCOMPARE(ok(), QStringLiteral("A patrol route must include at least two presets."));
    editor.on_btnAddRoute_clicked();
    editor.on_btnAddRoute_clicked();
    QCOMPARE(ok(), QStringLiteral("The preset cannot be empty."));
    QCOMPARE(RowDwell(editor, 0)->text(), QStringLiteral("10"));
    for (int row = 0; row < 3; ++row)
        RowCombo(editor, row)->setCurrentIndex(row);
    // Dwell 3 becomes 5 and 2000 becomes 1800 as editing ends; an empty one is stored as 5.
    Type(RowDwell(editor, 0), QStringLiteral("3"));
    Type(RowDwell(editor, 1), QStringLiteral("2000"));
    RowDwell(editor, 2)->clear();
    QCOMPARE(RowDwell(editor, 0)->text(), QStringLiteral("5"));
    QCOMPARE(RowDwell(editor, 1)->text(), QStringLiteral("1800"));
    QCOMPARE(ok(), QString());
    // A successful save first asks for the route list, then sends the new route's number, 2, and
    // then closes, in that order.
    QCOMPARE(*emitted, (QStringList{"getPatrolList", "sendCruiseInfo(2)", "closeDlg"}));
    CCruiseBean stored;
    stored.m_nId = 2;
    QCOMPARE(svc()->PtzGetCruise(kNvrPtz, stored), 0);
    QCOMPARE(stored.m_strName, std::string("New"));
    QList<int> dwells;
    for (const CTrackBean& t : stored.m_tracks)
        dwells << t.m_nDwell;
    // The stored dwells are clamped to between 5 and 1800, and the empty third dwell is stored as
    // 5.
    QCOMPARE(dwells, (QList<int>{5, 1800, 5}));
}

void TestLivePatrolRoute::numberRange_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The number is clamped to a maximum that depends on the channel: 15 on kNvrPtz and 4 on the
    // channel of the second row.
    QTest::newRow("20 becomes 15") << qlonglong(kNvrPtz) << "20" << "15";
    QTest::newRow("9 becomes 4 on type 36865") << qlonglong(MakeChannelId(35, 0)) << "9" << "4";
}

void TestLivePatrolRoute::numberRange()
{
    QFETCH(qlonglong, channel);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LivePatrolRoute editor;
    editor.lChnId = channel;
    editor.LoadRoute();
    Type(Edit(editor, "oNumber"), typed);
    QCOMPARE(Edit(editor, "oNumber")->text(), shown);
}

void TestLivePatrolRoute::editDropsBadPointsAndKeepsItsName()
{
    // Only the tracks with presets 1 and 12 survive loading. The tracks with presets 0 and 300 are
    // dropped. The second field of each track is its dwell, so row 0 shows 30.
    CCruiseBean stored{4, "Edit", {{0, 20, 5, 0, 0}, {1, 30, 5, 1, 0}, {2, 40, 5, 300, 0}, {3, 50, 5, 12, 0}}};
    QVERIFY(SvcTest::SetStoredPtzCruise(kNvrPtz, stored));
    LivePatrolRoute editor;
    editor.lChnId = kNvrPtz;
    // The route text is the number followed by the name in brackets. bEdit set to 1 locks the
    // number field.
    editor.strRoute = QStringLiteral("4[Edit]");
    editor.bEdit = 1;
    editor.LoadRoute();
    QVERIFY(!Edit(editor, "oNumber")->isEnabled());
    QCOMPARE(Edit(editor, "oNumber")->text(), QStringLiteral("4"));
    QCOMPARE(Table(editor)->rowCount(), 2);
    QCOMPARE(RowCombo(editor, 0)->currentData().toInt(), 1);
    QCOMPARE(RowDwell(editor, 0)->text(), QStringLiteral("30"));
    QCOMPARE(RowCombo(editor, 1)->currentData().toInt(), 12);
    // Saving under the route's own name raises no duplicate-name message. The stored route then
    // holds only the two kept tracks.
    editor.on_btnOk_clicked(); // its own name, though the list holds it
    QCOMPARE(m_messages.Take(), QStringList());
    CCruiseBean read;
    read.m_nId = 4;
    QCOMPARE(svc()->PtzGetCruise(kNvrPtz, read), 0);
    QCOMPARE(int(read.m_tracks.size()), 2);
}

void TestLivePatrolRoute::thirtyThreeRows()
{
    LivePatrolRoute editor;
    editor.lChnId = kNvrPtz;
    editor.LoadRoute();
    for (int i = 0; i < 32; ++i)
        editor.on_btnAddRoute_clicked();
    QCOMPARE(m_messages.Take(), QStringList());
    editor.on_btnAddRoute_clicked();
    // The 33rd row is refused with a message, and the table stays at 32 rows.
    QCOMPARE(m_messages.Take(), QStringList{QStringLiteral("Up to 32 presets are allowed.")});
    QCOMPARE(Table(editor)->rowCount(), 32);
}

void TestLivePatrolRoute::vanishedRouteReloadsAndCloses()
{
    LivePatrolRoute editor;
    editor.lChnId = kLobby;
    editor.strRoute = QStringLiteral("2[Parking 停车场]");
    editor.bEdit = 1;
    editor.LoadRoute();
    QStringList* emitted = RecordSignals(editor);
    QCOMPARE(svc()->PtzDelCruise(kLobby, 2), 0); // another client deletes it
    // Once the route is gone, saving shows the message, asks for the list again and closes without
    // sending any route number.
    editor.on_btnOk_clicked();
    QCOMPARE(m_messages.Take(), QStringList{QStringLiteral("The route does not exist.")});
    QCOMPARE(*emitted, (QStringList{"getPatrolList", "closeDlg"}));
}

void TestLivePatrolRoute::rowMoves_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QList<int>>("swaps");
    // Each entry fits swapping row i with row i + 1. Up from row 2 is one swap at 1. Top from row
    // 3 walks 2, 1, 0. Bottom from row 1 walks 1, 2, 3. Moving past either end gives no swaps.
    QTest::newRow("up") << int(LivePatrolRoute::MoveUp) << 2 << QList<int>{1};
    QTest::newRow("up from the top") << int(LivePatrolRoute::MoveUp) << 0 << QList<int>();
    QTest::newRow("down from the bottom") << int(LivePatrolRoute::MoveDown) << 4 << QList<int>();
    QTest::newRow("top") << int(LivePatrolRoute::MoveTop) << 3 << QList<int>{2, 1, 0};
    QTest::newRow("bottom") << int(LivePatrolRoute::MoveBottom) << 1 << QList<int>{1, 2, 3};
}

void TestLivePatrolRoute::rowMoves()
{
    QFETCH(int, move);
    QFETCH(int, checked);
    QFETCH(QList<int>, swaps);
    QCOMPARE(LivePatrolRoute::MoveSwaps(LivePatrolRoute::RowMove(move), checked, 5), swaps);
}

void TestLivePatrolRoute::moveCarriesThePreset()
{
    LivePatrolRoute editor;
    editor.lChnId = kNvrPtz;
    editor.LoadRoute();
    editor.on_btnAddRoute_clicked();
    editor.on_btnAddRoute_clicked();
    // The rows' lists differ, as after a preset was added while the editor was open.
    PresetCmbInTabWgt* first = RowCombo(editor, 0);
    PresetCmbInTabWgt* second = RowCombo(editor, 1);
    first->clear();
    first->addItem(QStringLiteral("1[A]"), 1);
    first->addItem(QStringLiteral("5[Gate]"), 5);
    first->setCurrentIndex(1);
    second->clear();
    second->addItem(QStringLiteral("7[Door]"), 7);
    second->setCurrentIndex(0);
    qobject_cast<QCheckBox*>(Table(editor)->cellWidget(0, 0))->setChecked(true);
    // Moving the checked first row down carries the chosen preset, 5 with its text, into the
    // second row's own list. Preset 7 goes the other way, so the values move, not the indexes.
    editor.on_btnDown_clicked();
    QCOMPARE(RowCombo(editor, 0)->currentData().toInt(), 7);
    QCOMPARE(RowCombo(editor, 1)->currentData().toInt(), 5);
    QCOMPARE(RowCombo(editor, 1)->currentText(), QStringLiteral("5[Gate]"));
}

void TestLivePatrolRoute::previewOfNewRouteThroughPanel()
{
    VideoPtz panel(nullptr);
    panel.SetPtzChannel(QStringLiteral("Window1"), kNvrPtz, 0, 0);
    panel.on_btnPatrol_clicked();
    panel.on_btnAddPatrol_clicked();
    // The editor opened by the panel is found as the active modal widget, so it must be modal and
    // already shown when on_btnAddPatrol_clicked() returns.
    auto* editor = qobject_cast<LivePatrolRoute*>(QApplication::activeModalWidget());
    QVERIFY(editor);
    QSignalSpy started(editor, &LivePatrolRoute::lStartCruiseId);
    QSignalSpy stopped(editor, &LivePatrolRoute::lStopCruiseId);
    QSignalSpy deleted(editor, &LivePatrolRoute::lDelCruiseId);
    Edit(*editor, "oNumber")->setText(QStringLiteral("3"));
    editor->on_btnAddRoute_clicked();
    editor->on_btnAddRoute_clicked();
    RowCombo(*editor, 0)->setCurrentIndex(0);
    RowCombo(*editor, 1)->setCurrentIndex(1);
    auto* preview = editor->findChild<QPushButton*>(QStringLiteral("btnCruisePreview"));
    preview->click();
    // Starting the preview emits the route number 3, relabels the button, disables the name and OK
    // controls, and leaves route 3 running on kNvrPtz.
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), 3);
    QCOMPARE(preview->text(), QStringLiteral("Stop Preview"));
    QVERIFY(!preview->isChecked());
    QVERIFY(!Edit(*editor, "oName")->isEnabled());
    QVERIFY(!editor->findChild<QPushButton*>(QStringLiteral("btnCruiseOk"))->isEnabled());
    CCruiseStatus status;
    QCOMPARE(svc()->GetCruiseStatus(kNvrPtz, status), 0);
    QCOMPARE(status, (CCruiseStatus{0, 1, 3}));

    preview->click();
    QCOMPARE(stopped.size(), 1);
    // Stopping emits the stop with true and then the deletion. The previewed new route therefore
    // no longer exists afterwards, and the name is editable again.
    QCOMPARE(stopped.at(0), (QVariantList{3, true}));
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.at(0).at(0).toInt(), 3);
    QCOMPARE(preview->text(), QStringLiteral("Preview"));
    QVERIFY(Edit(*editor, "oName")->isEnabled());
    CCruiseBean gone;
    gone.m_nId = 3;
    QCOMPARE(svc()->PtzGetCruise(kNvrPtz, gone), int(SVC_ERR_CRUISE_NOT_EXIST));
    QCOMPARE(svc()->GetCruiseStatus(kNvrPtz, status), 0);
    QCOMPARE(status.m_nRunning, 0);
    editor->on_btnCancel_clicked();
}

void TestLivePatrolRoute::rebindDuringPreviewKeepsRoutes()
{
    VideoPtz panel(nullptr);
    panel.SetPtzChannel(QStringLiteral("Window1"), kNvrPtz, 0, 0);
    panel.on_btnPatrol_clicked();
    panel.on_btnAddPatrol_clicked();
    auto* editor = qobject_cast<LivePatrolRoute*>(QApplication::activeModalWidget());
    QVERIFY(editor);
    Edit(*editor, "oNumber")->setText(QStringLiteral("3"));
    editor->on_btnAddRoute_clicked();
    editor->on_btnAddRoute_clicked();
    RowCombo(*editor, 0)->setCurrentIndex(0);
    RowCombo(*editor, 1)->setCurrentIndex(1);
    editor->findChild<QPushButton*>(QStringLiteral("btnCruisePreview"))->click();
    std::list<CCruiseBean> lobbyBefore;
    QCOMPARE(svc()->PtzGetCruiseList(kLobby, lobbyBefore), 0);
    // The recorded calls are cleared so that the counts that follow cover only what the panel does
    // after it is moved to the lobby.
    SvcTest::ClearCalls();

    // The panel follows another pane to the lobby camera, idle, with its recorded track.
    panel.SetPtzChannel(QStringLiteral("Window2"), kLobby, 0, 0);
    panel.on_btnPatrol_clicked();
    QCOMPARE(SvcTest::CountCalls("PtzRecordCruiseTrackDel"), 0);
    QCOMPARE(SvcTest::CountCalls("PtzDelCruise"), 0);
    std::list<CCruiseBean> lobbyAfter;
    QCOMPARE(svc()->PtzGetCruiseList(kLobby, lobbyAfter), 0);
    QCOMPARE(lobbyAfter.size(), lobbyBefore.size());

    // Stopping the preview stops and removes the new route on the camera it ran on.
    editor->findChild<QPushButton*>(QStringLiteral("btnCruisePreview"))->click();
    CCruiseStatus status;
    QCOMPARE(svc()->GetCruiseStatus(kNvrPtz, status), 0);
    QCOMPARE(status.m_nRunning, 0);
    CCruiseBean gone;
    gone.m_nId = 3;
    QCOMPARE(svc()->PtzGetCruise(kNvrPtz, gone), int(SVC_ERR_CRUISE_NOT_EXIST));
    QCOMPARE(SvcTest::CountCalls("PtzRecordCruiseTrackDel"), 0);
    QCOMPARE(svc()->PtzGetCruiseList(kLobby, lobbyAfter), 0);
    QCOMPARE(lobbyAfter.size(), lobbyBefore.size());
    editor->on_btnCancel_clicked();
}

void TestLivePatrolRoute::previewOfEditedRouteWritesBack()
{
    LivePatrolRoute editor;
    editor.lChnId = kLobby;
    editor.strRoute = QStringLiteral("2[Parking 停车场]");
    editor.bEdit = 1;
    editor.LoadRoute();
    Type(RowDwell(editor, 0), QStringLiteral("50"));
    CCruiseBean read;
    read.m_nId = 2;
    // Starting the preview writes the edited dwell of 50 into stored route 2. Stopping it puts the
    // stored 15 back, and the number stays locked.
    editor.on_btnPreview_clicked();
    QCOMPARE(svc()->PtzGetCruise(kLobby, read), 0);
    QCOMPARE(read.m_tracks.front().m_nDwell, 50);
    editor.on_btnPreview_clicked();
    QCOMPARE(svc()->PtzGetCruise(kLobby, read), 0);
    QCOMPARE(read.m_tracks.front().m_nDwell, 15);
    QVERIFY(!Edit(editor, "oNumber")->isEnabled());
}

void TestLivePatrolRoute::paneShowsMainStream()
{
    SvcTest::ClearCalls();
    LivePatrolRoute editor;
    editor.lChnId = kLobby;
    editor.LoadRoute();
    auto* pane = editor.findChild<VideoPlay*>();
    QVERIFY(pane);
    const std::string handle = std::to_string(pane->GetPlayHwnd());
    // Loading the editor binds its pane's window exactly once.
    QVERIFY(SvcTest::CountCalls("AvSetScreenWnd") == 1);
    editor.PlayPreview();
    const std::string expected = std::to_string(kLobby) + "," + handle + ",0";
    // The live call may arrive after PlayPreview() returns, so the recorded calls are polled until
    // one matches the channel, the pane's handle and 0.
    QTRY_VERIFY([&] {
        for (const SvcTest::Call& call : SvcTest::Calls())
            if (call.op == "AvPlayLive" && call.args == expected)
                return true;
        return false;
    }());
}

} // namespace ptz_tst_live_patrol_route

OMNILO_TEST_MAIN(ptz_tst_live_patrol_route::TestLivePatrolRoute)
#include "tst_live_patrol_route.moc"
