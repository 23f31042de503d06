// The alarm-to-wall task editor: its checks, the layout a wall starts from, cameras played
// on a window or across the wall, splicing, saving, and that the wall itself never changes.
#include "alarmplan/alarm_config_wall_dlg.h"
#include "alarmplan/wall_task_chn_panel.h"
#include "base/svc.h"
#include "common/play_select_stream.h"
#include "dialog_driver.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "wall/page/wall_ctrl_panel.h"
#include "wall/page/wall_split_dlg.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_scene.h"
#include "wall/scene/wall_screen.h"

#include "../tree/panel_probe.h"
#include "../wall/wall_scene_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace alarmplan_tst_alarm_config_wall_dlg {

namespace {

const WALL_ID kD1 = 3; // "DX Wall D1": 2 x 2, three windows

// The editor's channel tree panel, found by its object name.
WallTaskChnPanel* Cameras(AlarmConfigWallDlg& dlg)
{
    return dlg.findChild<WallTaskChnPanel*>(QStringLiteral("oDevicePanel"));
}

// The first count video channels of the editor's tree, in tree order, checked.
QList<qlonglong> CheckCameras(AlarmConfigWallDlg& dlg, int count)
{
    TreeModel* model = Cameras(dlg)->GetModel();
    QList<TreeItem*> all;
    // Starting from the root, GetAllItems lists every item in tree order, and video nodes are
    // taken until count is reached.
    model->GetAllItems(nullptr, all);
    QList<qlonglong> ids;
    for (TreeItem* item : all) {
        if (item->bean.nodeType == TREE_NODE_VIDEO && ids.size() < count)
            ids << item->bean.IdValue();
    }
    // The ids returned are read back from the panel, which is why the callers check the size.
    Cameras(dlg)->SetCheckedIds(ids, TREE_NODE_VIDEO, false);
    QList<qlonglong> checked;
    Cameras(dlg)->GetCheckedChannels(checked, false);
    return checked;
}

// Four windows of four panes, one on each screen of D1, numbered 1 to 4 by position.
CVideoWallScene FourByFour()
{
    CVideoWallScene scene;
    scene.wallId = kD1;
    for (int i = 0; i < 4; ++i) {
        CVideoWallSceneWndBean w;
        w.wndId = 100 + i;
        w.wndNo = i + 1;
        w.layout = LAYOUT_4;
        w.layer = 20 + i;
        // Window i sits in column i % 2 and row i / 2 of the scene, each cell kSceneU wide and
        // high. For example, i = 3 gives x = y = kSceneU and an area reaching to 2 * kSceneU - 1
        // on both axes.
        const int x = (i % 2) * kSceneU, y = (i / 2) * kSceneU;
        w.area = QRect(QPoint(x, y), QPoint(x + kSceneU - 1, y + kSceneU - 1));
        for (int p = 0; p < 4; ++p)
            w.panes[p].paneIndex = p;
        scene.wnds.push_back(w);
    }
    return scene;
}

// Returns nullptr when no screen has that window number.
WallScreen* WindowNo(WallScene* canvas, int number)
{
    for (WallScreen* s : canvas->screens()) {
        if (s->wndInfo().wndNo == number)
            return s;
    }
    return nullptr;
}

// Selects the window and then emits the pane's pane_selected signal, as a click on it would; the
// last check confirms the canvas now treats that pane as current.
void SelectPane(WallScene* canvas, int number, int pane)
{
    WallScreen* screen = WindowNo(canvas, number);
    QVERIFY(screen);
    canvas->OnScreenSelected(screen, false);
    QVERIFY(screen->panes().size() > pane);
    emit screen->panes().at(pane)->pane_selected(screen->panes().at(pane), false);
    QCOMPARE(canvas->getCurPane(), screen->panes().at(pane));
}

// The channel of each pane of the window, 0 where none is recorded.
QList<qlonglong> PaneChannels(WallScene* canvas, int number)
{
    QList<qlonglong> out;
    const CVideoWallSceneWndBean wnd = WindowNo(canvas, number)->getWndInfo();
    for (int p = 0; p < 4; ++p) {
        const auto it = wnd.panes.find(p);
        // A pane counts only when it is recorded and live; a channel on a pane that is not live
        // reads as 0.
        out << (it == wnd.panes.end() || it->second.playState != WALL_PANE_LIVE ? 0 : it->second.chnId);
    }
    return out;
}

// Picks the stream in the next stream picker and accepts it.
void PickStream(int index)
{
    // Handles the next stream picker: sets its stream combo to index, counted from 0, and accepts
    // it.
    DialogDriver::OnNext<PlaySelectStream>([index](PlaySelectStream* picker) {
        picker->findChild<QComboBox*>(QStringLiteral("cbxStream"))->setCurrentIndex(index);
        picker->accept();
    });
}

// Calls that would change a wall rather than read it.
QStringList WallWrites()
{
    QStringList writes;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        const QString op = QString::fromStdString(call.op);
        // Every VideoWall operation except the VideoWallGet readers counts, so an empty list means
        // the editor only read walls.
        if (op.startsWith(QLatin1String("VideoWall")) && !op.startsWith(QLatin1String("VideoWallGet")))
            writes << op;
    }
    return writes;
}

} // namespace

class TstAlarmConfigWallDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void okChecksNameAndWall();
    void startingLayoutOfAWall();
    void editingShowsTheTask();
    void thirdStreamOnTwoStreams();
    void playOnScreenAndOnWall();
    void playNeedsAWindow();
    void splicedAndDrawnWindowsNeverShareAnId();
    void savesWindowsByNumberAndRetriesAfterAFailure();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstAlarmConfigWallDlg::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigWallDlg::cleanup()
{
    m_messages.reset();
}

void TstAlarmConfigWallDlg::okChecksNameAndWall()
{
    // With -1 for both the task and the wall, the editor opens a new task with no wall chosen, and
    // the wall control panel stays disabled.
    AlarmConfigWallDlg dlg(-1, -1, nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Alarm to Video Wall Task Info"));
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxWall"))->currentIndex(), -1);
    QVERIFY(!dlg.findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"))->isEnabled());
    SvcTest::ClearCalls();
    // The first OK stops on the empty name and the second on the missing wall; nothing is added
    // and the result stays 0.
    dlg.on_btnOK_clicked();
    dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Night"));
    dlg.on_btnOK_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{QStringLiteral("0: Please enter the task name."),
                          QStringLiteral("0: Please select a video wall.")}));
    QCOMPARE(SvcTest::CountCalls("AlarmAddTask"), 0);
    QCOMPARE(dlg.result(), 0);

    // A task whose wall is gone opens without a wall, and OK says so.
    std::list<CVideoWallSceneInfo> tasks;
    QCOMPARE(Svc()->AlarmGetAllTasks(tasks), 0);
    // Picks the stored task that refers to wall 99.
    const auto old = std::find_if(tasks.begin(), tasks.end(),
                                  [](const CVideoWallSceneInfo& t) { return t.wallId == 99; });
    QVERIFY(old != tasks.end());
    AlarmConfigWallDlg orphan(old->sceneId, -1, nullptr);
    QCOMPARE(orphan.findChild<QComboBox*>(QStringLiteral("cbxWall"))->currentIndex(), -1);
    orphan.on_btnOK_clicked();
    // Take returns the text without the type prefix that TakeTyped adds.
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select a video wall.")});
}

void TstAlarmConfigWallDlg::startingLayoutOfAWall()
{
    CVideoWallScene current;
    QCOMPARE(Svc()->VideoWallGetCurScene(kD1, tagVideoWallType(WALL_KIND_DX), current), 0);
    QCOMPARE(int(current.wnds.size()), 3);
    // The wall passed as the second argument is preselected, which enables the control panel.
    AlarmConfigWallDlg dlg(-1, kD1, nullptr);
    QVERIFY(dlg.findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"))->isEnabled());
    const CVideoWallScene shown = dlg.canvas()->getSceneInfo();
    QCOMPARE(int(shown.wnds.size()), 3);
    QVERIFY(shown.leds.empty());
    // Emptied, and numbered 1, 2, 3 from top to bottom, then left to right.
    std::vector<CVideoWallSceneWndBean> byNumber(shown.wnds.begin(), shown.wnds.end());
    std::sort(byNumber.begin(), byNumber.end(),
              [](const auto& a, const auto& b) { return a.wndNo < b.wndNo; });
    for (size_t i = 0; i < byNumber.size(); ++i) {
        QCOMPARE(byNumber[i].wndNo, int(i) + 1);
        // Every window starts with layout 0 and no live pane, keeping its area while losing its
        // content.
        QCOMPARE(byNumber[i].layout, 0);
        for (const auto& pane : byNumber[i].panes)
            QVERIFY(pane.second.chnId <= 0 || pane.second.playState != WALL_PANE_LIVE);
        if (i > 0) {
            const QRect a = byNumber[i - 1].area, b = byNumber[i].area;
            QVERIFY(a.top() < b.top() || (a.top() == b.top() && a.left() <= b.left()));
        }
    }

    // A window offers the pane layouts of the wall's capability, not the decoder's.
    SvcTest::ClearCalls();
    std::list<tagVideoLayout> offered;
    QVERIFY(WindowNo(dlg.canvas(), 1)->getLayoutList(offered));
    QVERIFY(offered == (std::list<tagVideoLayout>{LAYOUT_1, LAYOUT_4, LAYOUT_6, LAYOUT_9}));
    QCOMPARE(SvcTest::CountCalls("AduGetLayoutItems"), 0);

    // Free windows: the task starts from an empty wall.
    CVideoWallInfo wall;
    CADUCapability cap;
    QCOMPARE(Svc()->VideoWallGetWall(kD1, wall), 0);
    QCOMPARE(Svc()->VideoWallGetCap(wall, cap), 0);
    cap.freeWnd = 1;
    // Installs the changed capability for kD1 before the second editor reads it.
    SceneSetCap(kD1, cap);
    AlarmConfigWallDlg free(-1, kD1, nullptr);
    QVERIFY(free.canvas()->getSceneInfo().wnds.empty());
}

void TstAlarmConfigWallDlg::editingShowsTheTask()
{
    std::list<CVideoWallSceneInfo> tasks;
    QCOMPARE(Svc()->AlarmGetAllTasks(tasks), 0);
    // The test takes the first stored task to be "Lobby on D1" and checks that it is.
    const CVideoWallSceneInfo lobby = tasks.front();
    QCOMPARE(lobby.name, std::string("Lobby on D1"));
    CVideoWallScene stored;
    QCOMPARE(Svc()->AlarmGetTask(lobby.sceneId, stored), 0);
    AlarmConfigWallDlg dlg(lobby.sceneId, -1, nullptr);
    QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text(),
             QStringLiteral("Lobby on D1"));
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxWall"))->currentText(),
             QStringLiteral("DX Wall D1"));
    const CVideoWallScene shown = dlg.canvas()->getSceneInfo();
    QCOMPARE(shown.wnds.size(), stored.wnds.size());
    QCOMPARE(PaneChannels(dlg.canvas(), 2).first(), stored.wnds.back().panes.at(0).chnId);
    std::list<tagVideoLayout> offered;
    QVERIFY(WindowNo(dlg.canvas(), 1)->getLayoutList(offered));
    QCOMPARE(int(offered.size()), 4); // the capability's own list

    // Choosing the task's own wall again starts from the wall's windows, emptied.
    SvcTest::ClearCalls();
    // Choosing the same wall again rebuilds the canvas from the wall's three windows, drops the
    // task's channels, and writes nothing to the wall.
    dlg.OnSelWall(dlg.findChild<QComboBox*>(QStringLiteral("cbxWall"))->currentIndex());
    QCOMPARE(int(dlg.canvas()->screens().size()), 3);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(PaneChannels(dlg.canvas(), n).first(), 0LL);
    QVERIFY(WallWrites().isEmpty());
}

void TstAlarmConfigWallDlg::playOnScreenAndOnWall()
{
    AlarmConfigWallDlg dlg(-1, kD1, nullptr);
    WallScene* canvas = dlg.canvas();
    canvas->setScene(FourByFour());
    SvcTest::ClearCalls();

    // Five cameras from the third pane of a window: two land, three are dropped.
    QList<qlonglong> cams = CheckCameras(dlg, 5);
    QCOMPARE(cams.size(), 5);
    // Playing to the selected screen fills pane 2 onwards within window 1 only, so panes 2 and 3
    // take the first two cameras and the rest are dropped.
    SelectPane(canvas, 1, 2);
    PickStream(0);
    dlg.OnPlayToSelScreen();
    QCOMPARE(PaneChannels(canvas, 1), (QList<qlonglong>{0, 0, cams[0], cams[1]}));
    QCOMPARE(PaneChannels(canvas, 2), (QList<qlonglong>{0, 0, 0, 0}));
    QList<qlonglong> left;
    // GetCheckedChannels returns false once no channel is checked.
    QVERIFY(!Cameras(dlg)->GetCheckedChannels(left, false)); // the checks are cleared

    // Ten cameras from the fourth pane of window 2: nine land, window 1 is not touched.
    cams = CheckCameras(dlg, 10);
    QCOMPARE(cams.size(), 10);
    // Playing to the wall fills pane 3 of window 2 and then windows 3 and 4 in number order, four
    // panes each, so 1 + 4 + 4 = 9 of the ten cameras land, and window 1, numbered earlier, is
    // skipped.
    SelectPane(canvas, 2, 3);
    PickStream(1);
    dlg.OnPlayToWall();
    QCOMPARE(PaneChannels(canvas, 1), (QList<qlonglong>{0, 0, cams[0], cams[1]}));
    QCOMPARE(PaneChannels(canvas, 2), (QList<qlonglong>{0, 0, 0, cams[0]}));
    QCOMPARE(PaneChannels(canvas, 3), cams.mid(1, 4));
    QCOMPARE(PaneChannels(canvas, 4), cams.mid(5, 4));
    // The stream chosen, index 1, is recorded on the panes that were filled.
    QCOMPARE(WindowNo(canvas, 3)->getWndInfo().panes.at(0).stream, 1);

    // A cancelled picker changes nothing and keeps the checks.
    CheckCameras(dlg, 2);
    DialogDriver::OnNext<PlaySelectStream>([](PlaySelectStream* picker) { picker->reject(); });
    dlg.OnPlayToWall();
    QCOMPARE(PaneChannels(canvas, 2), (QList<qlonglong>{0, 0, 0, cams[0]}));
    QVERIFY(Cameras(dlg)->GetCheckedChannels(left, false));
    QVERIFY(WallWrites().isEmpty());
}

void TstAlarmConfigWallDlg::thirdStreamOnTwoStreams()
{
    AlarmConfigWallDlg dlg(-1, kD1, nullptr);
    WallScene* canvas = dlg.canvas();
    canvas->setScene(FourByFour());
    qlonglong twoStreams = 0;
    // Scans up to 64 checked cameras for one that reports two streams.
    for (qlonglong id : CheckCameras(dlg, 64)) {
        CChannelBean info;
        if (Svc()->GetChnInfo(id, info) == 0 && info.streamCount == 2) {
            twoStreams = id;
            break;
        }
    }
    QVERIFY(twoStreams > 0);
    Cameras(dlg)->UncheckAll();
    // Leaves that camera as the only check.
    Cameras(dlg)->SetCheckedIds({twoStreams}, TREE_NODE_VIDEO, false);
    QList<qlonglong> checked;
    QVERIFY(Cameras(dlg)->GetCheckedChannels(checked, false));
    QCOMPARE(checked, QList<qlonglong>{twoStreams});
    SelectPane(canvas, 2, 1);
    PickStream(2); // "Third"
    dlg.OnPlayToSelScreen();
    QCOMPARE(PaneChannels(canvas, 2), (QList<qlonglong>{0, twoStreams, 0, 0}));
    // The pane records stream 1, the same value index 1 gave, rather than the third stream the
    // camera lacks.
    QCOMPARE(WindowNo(canvas, 2)->getWndInfo().panes.at(1).stream, 1);
}

void TstAlarmConfigWallDlg::playNeedsAWindow()
{
    AlarmConfigWallDlg dlg(-1, kD1, nullptr);
    // Without a checked channel the channel warning comes first; with one checked but no window
    // selected, OnPlayToWall asks for a window.
    dlg.OnPlayToSelScreen();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select at least one channel.")});
    CheckCameras(dlg, 1);
    dlg.OnPlayToWall();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please select a window.")});
}

void TstAlarmConfigWallDlg::splicedAndDrawnWindowsNeverShareAnId()
{
    SceneSetCap(kSceneEmptyDx, SceneCap(2, 1, 16));
    AlarmConfigWallDlg dlg(-1, kSceneEmptyDx, nullptr);
    // The editor is shown at a fixed size so that the scene coordinates used by the mouse drag
    // below map onto the canvas.
    dlg.resize(1043, 756);
    dlg.show();
    WallScene* canvas = dlg.canvas();
    SvcTest::ClearCalls();
    // Accepts the splice dialog as it opens.
    DialogDriver::OnNext<WallSplitDlg>([](WallSplitDlg* splice) { splice->on_btnOK_clicked(); });
    dlg.OnSplitJoint();
    const CVideoWallScene spliced = canvas->getSceneInfo();
    QVERIFY(!spliced.wnds.empty());
    QSet<int> ids;
    for (const CVideoWallSceneWndBean& w : spliced.wnds) {
        // Spliced windows get negative ids that are all distinct, and each has layout 0.
        QVERIFY(w.wndId < 0);
        QCOMPARE(w.layout, 0);
        ids.insert(w.wndId);
    }
    QCOMPARE(ids.size(), int(spliced.wnds.size()));

    // A window drawn afterwards takes the next id of the same counter.
    SceneSetCap(kSceneEmptyDx, SceneCap(3, 1, 16));
    CVideoWallInfo wall;
    CADUCapability cap;
    Svc()->VideoWallGetWall(kSceneEmptyDx, wall);
    Svc()->VideoWallGetCap(wall, cap);
    // The new capability reaches the canvas through setWallInfo before the window is drawn.
    canvas->setWallInfo(wall, cap);
    const int before = canvas->screens().size();
    auto at = [canvas](int x, int y) { return QPoint(canvas->pos2ScreenX(x), canvas->pos2ScreenY(y)); };
    // A right-button drag from (1000, 1000) to (5000, 5000) in scene units draws one window. The
    // move is sent as a QMouseEvent that carries the held right button.
    QTest::mousePress(canvas, Qt::RightButton, Qt::NoModifier, at(1000, 1000));
    QMouseEvent move(QEvent::MouseMove, at(5000, 5000), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::RightButton, Qt::NoModifier, at(5000, 5000));
    QCOMPARE(canvas->screens().size(), before + 1);
    ids.clear();
    for (const CVideoWallSceneWndBean& w : canvas->getSceneInfo().wnds)
        ids.insert(w.wndId);
    // The number of distinct ids equals the window count, so the drawn window's id clashes with
    // none of the spliced ones.
    QCOMPARE(ids.size(), before + 1);
    QVERIFY(WallWrites().isEmpty());
}

void TstAlarmConfigWallDlg::savesWindowsByNumberAndRetriesAfterAFailure()
{
    AlarmConfigWallDlg dlg(-1, kD1, nullptr);
    WallScene* canvas = dlg.canvas();
    // The canvas lists the windows against their numbers.
    CVideoWallScene scene = FourByFour();
    // The canvas receives the windows in the order 4 to 1, yet the saved task must list them 1, 2,
    // 3, 4.
    scene.wnds.reverse();
    canvas->setScene(scene);
    const QList<qlonglong> cams = CheckCameras(dlg, 1);
    // The single camera goes to pane 1 of window 3.
    SelectPane(canvas, 3, 1);
    PickStream(0);
    dlg.OnPlayToSelScreen();
    dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Gate 门口"));
    SvcTest::ClearCalls();
    // Only the first AlarmAddTask fails: one message, and the dialog stays open with result 0
    // until the second OK.
    SvcTest::FailNext("AlarmAddTask", SVC_ERR_DB_OPERATE);
    dlg.on_btnOK_clicked();
    QCOMPARE(m_messages->Take().size(), 1);
    QCOMPARE(dlg.result(), 0);
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(SvcTest::CountCalls("AlarmAddTask"), 2);
    QStringList args;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "AlarmAddTask")
            args << QString::fromStdString(call.args);
    }
    QCOMPARE(args.first(), args.last()); // the second OK sends the same record
    QVERIFY(WallWrites().isEmpty());

    std::list<CVideoWallSceneInfo> tasks;
    QCOMPARE(Svc()->AlarmGetAllTasks(tasks), 0);
    CVideoWallScene saved;
    // The last task listed is taken to be the one just saved.
    QCOMPARE(Svc()->AlarmGetTask(tasks.back().sceneId, saved), 0);
    QCOMPARE(saved.name, std::string("Gate 门口"));
    QCOMPARE(saved.wallId, kD1);
    QList<int> numbers;
    for (const CVideoWallSceneWndBean& w : saved.wnds)
        numbers << w.wndNo;
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));
    // The third saved window, window 3, holds the camera live in pane 1.
    const CVideoWallSceneWndBean third = *std::next(saved.wnds.begin(), 2);
    QCOMPARE(third.panes.at(1).chnId, cams[0]);
    QCOMPARE(third.panes.at(1).playState, int(WALL_PANE_LIVE));
}

} // namespace alarmplan_tst_alarm_config_wall_dlg

// Builds the test program's entry point around this class; the .moc include after it covers the
// Q_OBJECT class declared in this .cpp file.
OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_wall_dlg::TstAlarmConfigWallDlg)
#include "tst_alarm_config_wall_dlg.moc"
