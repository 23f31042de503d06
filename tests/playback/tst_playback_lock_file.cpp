// The lock list and the lock dialog: the length checks, the read-only view of a stored lock,
// the remarks, the order of the list's signals, selection and removal.
#include "service_manager.h"

#include "../tree/panel_probe.h"
#include "result_list_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include "common/mulit_line_edit.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

namespace playback_tst_playback_lock_file {

using namespace ResultListFixture;

namespace {

CPlaybackLockInfo lock(CHN_ID channel, const char* id, N_TIME_T begin, N_TIME_T end,
                       const char* remarks = "")
{
    CPlaybackLockInfo l;
    l.chnId = channel;
    l.recordSrc = REC_SRC_DEVICE;
    l.lockId = id;
    l.beginTime = begin;
    l.endTime = end;
    l.remarks = remarks;
    return l;
}

// The row label the list gives a lock: its begin and end, each with two spaces between date and
// time, joined by '~'. Because the test expects this label for L1, At(8, 0, 0) must fall on
// 2024/05/01, and the L2 lock a day later gets kSecond.
const QString kFirst = QStringLiteral("2024/05/01  08:00:00~2024/05/01  08:10:00");
const QString kSecond = QStringLiteral("2024/05/02  09:00:00~2024/05/02  09:10:00");

} // namespace

// QtTest runs initTestCase once before everything else. Each _data slot then feeds the test of the
// same name one row at a time, and every row is reported under its row name.
class TestPlaybackLockFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lengthChecks_data();
    void lengthChecks();
    void storedLockIsShownReadOnly();
    void newLockIsEditedAndRemarksAreCut();
    void signalsInOrder();
    void selectAndRemove();
};

void TestPlaybackLockFile::initTestCase()
{
    // Resets the shared site state once, before any dialog or list in this file is built.
    TestSupport::FreshSite();
}

void TestPlaybackLockFile::lengthChecks_data()
{
    // The length is the number of seconds added to the begin time. An empty message means the
    // dialog accepts. The bounds are inclusive: 10 and 86400 (24 × 3600) pass, while 9 and 86401
    // fail. Zero and negative lengths both give the ordering message rather than the
    // minimum-length one.
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    QTest::newRow("10 s") << 10 << QString();
    QTest::newRow("24 h") << 86400 << QString();
    QTest::newRow("9 s") << 9 << QStringLiteral("1: The minimum recording length is 10 seconds.");
    QTest::newRow("24 h 1 s") << 86401 << QStringLiteral("1: A maximum of 24 hours is allowed.");
    QTest::newRow("equal") << 0
                           << QStringLiteral("1: The start time should be earlier than the end time.");
    QTest::newRow("reversed") << -60
                              << QStringLiteral("1: The start time should be earlier than the end time.");
}

void TestPlaybackLockFile::lengthChecks()
{
    QFETCH(int, length);
    QFETCH(QString, message);
    // The probe is built before the dialog so that it catches whatever message the OK check shows.
    MessageProbe messages;
    PlaybackLockDetail dialog;
    dialog.SetLockInfo(lock(kLobby, "", At(8, 0, 0), At(8, 0, 0) + length, "r"));
    dialog.on_btnOK_clicked();
    // A rejection shows exactly one message and an acceptance shows none.
    QCOMPARE(messages.TakeTyped(), message.isEmpty() ? QStringList() : QStringList({message}));
    // A rejected check leaves result() at 0, so the dialog stays open.
    QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : 0);
    // The stored times are never adjusted, even when rejected. The reversed row reads back as -60.
    QCOMPARE(dialog.m_lockInfo.endTime - dialog.m_lockInfo.beginTime, length);
}

void TestPlaybackLockFile::storedLockIsShownReadOnly()
{
    PlaybackLockDetail dialog;
    dialog.SetLockInfo(lock(kLobby, "L1", At(8, 0, 0), At(8, 10, 0), "后门 back door"));
    auto* remarks = dialog.findChild<MulitLineEdit*>(QStringLiteral("oTextDescribe"));
    auto* begin = dialog.findChild<QDateTimeEdit*>(QStringLiteral("oBeginDateTime"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    auto* channel = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditChannel"));
    // findChild returns null if an object name changes, so every widget is checked before use.
    QVERIFY(remarks && begin && ok && close && channel);
    QCOMPARE(remarks->toPlainText(), QStringLiteral("后门 back door"));
    QVERIFY(remarks->isReadOnly() && begin->isReadOnly());
    // A stored lock cannot be saved again: OK is hidden and the cancel button is relabelled Close.
    QVERIFY(ok->isHidden());
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QVERIFY(!channel->text().isEmpty());
    // Compared as epoch seconds, so the edit shows the stored begin itself.
    QCOMPARE(begin->dateTime().toSecsSinceEpoch(), qint64(At(8, 0, 0)));
}

void TestPlaybackLockFile::newLockIsEditedAndRemarksAreCut()
{
    PlaybackLockDetail dialog;
    dialog.SetLockInfo(lock(kUnknown, "", At(8, 0, 0), At(8, 10, 0)));
    auto* remarks = dialog.findChild<MulitLineEdit*>(QStringLiteral("oTextDescribe"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    auto* channel = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditChannel"));
    QVERIFY(remarks && ok && channel);
    QVERIFY(!remarks->isReadOnly() && !ok->isHidden());
    QVERIFY(channel->text().isEmpty()); // an unreadable channel leaves the name empty
    // The 25 typed characters must come back as their first 20 after OK.
    QTest::keyClicks(remarks, QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    // The cut is applied when OK copies the text into m_lockInfo.remarks, not while typing.
    dialog.on_btnOK_clicked();
    QCOMPARE(QString::fromStdString(dialog.m_lockInfo.remarks),
             QStringLiteral("abcdefghijklmnopqrst"));
}

void TestPlaybackLockFile::signalsInOrder()
{
    PlaybackLockFile list;
    RECORDLOCK_LIST locks = {lock(kLobby, "L1", At(8, 0, 0), At(8, 10, 0)),
                             lock(kLobby, "L2", At(9, 0, 0, kDay.addDays(1)),
                                  At(9, 10, 0, kDay.addDays(1)))};
    // The tree then holds three rows: one for the channel and one for each lock.
    list.SetLockList(kLobby, kDay, locks); // locks of other days too
    QCOMPARE(Rows(*list.Model()).size(), 3);

    QStringList order;
    CRecordBean played;
    // The bean is copied so that its fields can still be checked after all the calls below.
    connect(&list, &PlaybackLockFile::playRecord, [&](CRecordBean* r) {
        order << QStringLiteral("play");
        played = *r;
    });
    connect(&list, &PlaybackLockFile::show_lock, [&](CPlaybackLockInfo* l) {
        order << QStringLiteral("show ") + QString::fromStdString(l->lockId);
    });
    QModelIndex first = IndexNamed(*list.Model(), kFirst);
    // The top-level row, which stands for the channel rather than a lock.
    QModelIndex channel = list.Model()->index(0, 0);
    list.on_pushTreeItemButton(-1, first);
    list.on_pushTreeItemButton(0, first);
    list.OnTreeDoubleClicked(first);
    list.OnTreeDoubleClicked(channel);
    list.on_pushTreeItemButton(0, channel);
    // The expected list fixes which of the five calls above emit and whether playRecord comes
    // before or after show_lock.
    QCOMPARE(order, QStringList({"show L1", "play", "show L1", "play", "show L1"}));
    // The played bean is built from L1: same channel, times and source. Its record type is left at
    // the CRecordBean default.
    QCOMPARE(played.chnId, kLobby);
    QCOMPARE(played.beginTime, At(8, 0, 0));
    QCOMPARE(played.endTime, At(8, 10, 0));
    QCOMPARE(played.recordSrc, int(REC_SRC_DEVICE));
    QCOMPARE(played.recordType, CRecordBean().recordType);
}

void TestPlaybackLockFile::selectAndRemove()
{
    PlaybackLockFile list;
    PlaybackLockFile::LockMap map;
    map[kLobby] = {lock(kLobby, "L1", At(8, 0, 0), At(8, 10, 0)),
                   lock(kLobby, "L3", At(10, 0, 0), At(10, 10, 0))};
    map[kNvr1] = {lock(kNvr1, "L2", At(9, 0, 0, kDay.addDays(1)), At(9, 10, 0, kDay.addDays(1)))};
    // kLobby holds L1 and L3, and kNvr1 holds L2 a day later, so kSecond is a row under the second
    // channel.
    list.SetLockMap(map);
    QTreeView* tree = list.Model()->View();

    CPlaybackLockInfo wanted = map[kNvr1].front();
    // Selecting by a copy of a stored lock makes its row current.
    list.SelectLock(&wanted);
    QCOMPARE(list.Model()->GetCurrentItem()->bean.name, kSecond);
    QStringList unlocked;
    connect(&list, &PlaybackLockFile::unlock_record,
            [&](CPlaybackLockInfo* l) { unlocked << QString::fromStdString(l->lockId); });
    // Unlock emits the current row's lock, and only that one.
    list.on_btnUnlock_clicked();
    QCOMPARE(unlocked, QStringList({"L2"}));

    CPlaybackLockInfo unknown = lock(kNvr1, "L9", 1, 2);
    list.SelectLock(&unknown);
    // A lock that is not in the map clears the current row left by L2 instead of keeping it.
    QVERIFY(!tree->currentIndex().isValid());
    list.SelectLock(nullptr);
    QVERIFY(!tree->currentIndex().isValid());
    list.on_btnUnlock_clicked(); // no lock row current: nothing
    QCOMPARE(unlocked.size(), 1);

    tree->expand(list.Model()->index(0, 0));
    tree->collapse(list.Model()->index(1, 0));
    CPlaybackLockInfo gone = lock(kLobby, "L1", 0, 0);
    // This lock has times 0, yet L1's row goes, so removal does not need the times to match.
    list.FinishDelLock(gone);
    QVERIFY(!RowNamed(*list.Model(), kFirst));
    // The first channel stays expanded and the second stays collapsed, so removing a row keeps
    // each channel's expansion state.
    QVERIFY(tree->isExpanded(list.Model()->index(0, 0)));
    QVERIFY(!tree->isExpanded(list.Model()->index(1, 0)));

    SvcTest::ClearLog();
    CPlaybackLockInfo stray = lock(kNvr2, "L7", 0, 0);
    list.FinishDelLock(stray);
    // A removal for a channel with no entry in the map changes nothing. It only writes this line
    // at log level 3.
    QVERIFY(SvcTest::HasLogLine(
        3, QStringLiteral("Del chn [%1] lock rec [L7] not exist").arg(kNvr2).toStdString()));
}

} // namespace playback_tst_playback_lock_file

OMNILO_TEST_MAIN(playback_tst_playback_lock_file::TestPlaybackLockFile)
#include "tst_playback_lock_file.moc"
