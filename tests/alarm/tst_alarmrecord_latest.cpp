// The Latest Alarm tab fed through the library: delayed refreshes, the 300 newest, the level
// filter and checks, acknowledging, the sound switch.
#include "alarm/alarm_level_check.h"
#include "alarm/alarmrecord_confirm_dlg.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/alarmrecord_model_ex.h"
#include "alarm/alarmrecord_view_ex.h"
#include "alarm_fixture.h"
#include "common/custom_check.h"
#include "common/mulit_line_edit.h"
#include "base/svc.h"
#include "test_support.h"
#include "test_main.h"

#include "../tree/panel_probe.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace alarm_tst_alarmrecord_latest {

using namespace AlarmFixture;

namespace {

// Answers the acknowledge dialog once it runs.
void OnAckDialog(std::function<void(AlarmRecordConfirmDlg*)> answer)
{
    // The zero-delay timer runs once the event loop turns inside the acknowledge dialog's exec.
    // QVERIFY leaves only the lambda, so a missing dialog is a recorded failure and the answer is
    // skipped.
    QTimer::singleShot(0, [answer] {
        auto* dlg = qobject_cast<AlarmRecordConfirmDlg*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        answer(dlg);
    });
}

void PressButton(QWidget* dlg, const char* name)
{
    dlg->findChild<QPushButton*>(QLatin1String(name))->click();
}

} // namespace

// Each test gets a fresh site and an admin session from init. The list is built inside the test
// with NewList, so a test can choose whether the list is visible.
class TstAlarmRecordLatest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oneRefreshPerBurst();
    void queuedCopiesGoWithTheList();
    void keepsThe300Newest();
    void hiddenAlarmsShowOnShow();
    void levelFilter();
    void checkSurvivesSorting();
    void headerToggle();
    void acknowledgeChecked();
    void acknowledgeFailureKeepsAll();
    void doubleClickLeavesCheckedRows();
    void failedUserQueryKeepsIds();
    void operatorMayNotAcknowledge();
    void soundSwitch();

private:
    void NewList(bool show = true);
    void Fill(const QList<CAlarmBean>& alarms);
    int RowOf(qint64 id) const;
    QList<qint64> ShownIds() const;

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<AlarmRecordLatest> m_list;
};

void TstAlarmRecordLatest::init()
{
    TestSupport::FreshSite();
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmRecordLatest::cleanup()
{
    m_list.reset();
    m_messages.reset();
}

// ResetAfterLogin runs before show. When shown, the list is waited on until exposed, so the header
// and cell geometry used for mouse clicks are valid. A hidden list lets the tests check what is
// deferred until show.
void TstAlarmRecordLatest::NewList(bool show)
{
    m_list = std::make_unique<AlarmRecordLatest>();
    m_list->resize(1200, 600);
    m_list->ResetAfterLogin();
    if (show) {
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    }
}

// Raises the alarms and delivers them, then calls the delayed refresh directly. The model
// therefore holds the rows without waiting for the timer.
void TstAlarmRecordLatest::Fill(const QList<CAlarmBean>& alarms)
{
    for (const CAlarmBean& a : alarms)
        Raise(a);
    Deliver();
    m_list->OnRefreshAllDelay();
}

// Returns the alarm's position in displayList, or -1 if it is absent. The tests use this position
// as the model row.
int TstAlarmRecordLatest::RowOf(qint64 id) const
{
    const QList<CAlarmBean>& shown = m_list->displayList();
    for (int row = 0; row < shown.size(); ++row) {
        if (shown.at(row).alarmId == id)
            return row;
    }
    return -1;
}

// Collects the ids of rows the view does not hide, in display order. The level filter hides rows
// while the model keeps every row.
QList<qint64> TstAlarmRecordLatest::ShownIds() const
{
    auto* view = m_list->findChild<AlarmRecordViewEx*>(QStringLiteral("latestTableView"));
    QList<qint64> ids;
    for (int row = 0; row < m_list->displayList().size(); ++row) {
        if (!view->isRowHidden(row))
            ids << m_list->displayList().at(row).alarmId;
    }
    return ids;
}

// Alarms reported to a list that is destroyed before they reach it are freed with it; the
// sanitizer's leak check at exit holds the copies to account.
void TstAlarmRecordLatest::queuedCopiesGoWithTheList()
{
    NewList();
    for (int i = 0; i < 3; ++i)
        Raise(Alarm(900 + i, TimeAt(i)));
    // The copies are left queued for the UI thread. The list is destroyed, and only then does
    // processEvents run the queue. A new list must still take a later alarm normally.
    SvcTest::FlushEvents(); // the copies wait in the UI thread's queue
    m_list.reset();
    QCoreApplication::processEvents();
    NewList();
    Raise(Alarm(910, TimeAt(10)));
    Deliver();
    m_list->OnRefreshAllDelay();
    QCOMPARE(RowOf(910), 0);
}

void TstAlarmRecordLatest::oneRefreshPerBurst()
{
    NewList();
    QSignalSpy resets(m_list->model(), &QAbstractItemModel::modelReset);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20; ++i)
        Raise(Alarm(0, TimeAt(i)));
    // Twenty alarms arrive together. The full list has all of them at once, but the model is not
    // reset yet.
    Deliver();
    QCOMPARE(m_list->fullList().size(), 20);
    QCOMPARE(resets.count(), 0);
    // Exactly one reset follows, no sooner than 900 ms after the burst started, so the whole burst
    // costs a single delayed refresh.
    QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 1, 5000);
    QVERIFY(clock.elapsed() >= 900);
    QCOMPARE(m_list->model()->rowCount(), 20);
    // Newest alarm time first.
    QCOMPARE(m_list->model()->index(0, 1).data().toString(), TimeAt(19));
    // A further turn of the event loop brings no second reset.
    QCoreApplication::processEvents();
    QCOMPARE(resets.count(), 1);
}

void TstAlarmRecordLatest::keepsThe300Newest()
{
    NewList(false);
    // Ids 1 to 301 with rising times. Only 300 are kept, so id 1, the oldest, is dropped, and the
    // list runs from 301 down to 2.
    for (int i = 1; i <= 301; ++i)
        Raise(Alarm(i, TimeAt(i)));
    Deliver();
    QCOMPARE(m_list->fullList().size(), 300);
    QCOMPARE(m_list->fullList().first().alarmId, 301LL);
    QCOMPARE(m_list->fullList().last().alarmId, 2LL);
    // An alarm reported twice is listed twice.
    Raise(Alarm(301, TimeAt(301)));
    Deliver();
    QCOMPARE(m_list->fullList().at(1).alarmId, 301LL);
    m_list->show();
    QCOMPARE(m_list->model()->rowCount(), 300);
}

void TstAlarmRecordLatest::hiddenAlarmsShowOnShow()
{
    NewList(false);
    Raise(Alarm(1, TimeAt(5)));
    Raise(Alarm(2, TimeAt(50)));
    Raise(Alarm(3, TimeAt(20)));
    Deliver();
    // While hidden, the model stays empty. Showing fills it, newest time first: id 2 at 50, then
    // id 3 at 20, then id 1 at 5.
    QCOMPARE(m_list->model()->rowCount(), 0);
    m_list->show();
    QCOMPARE(m_list->model()->rowCount(), 3);
    QCOMPARE(m_list->displayList().first().alarmId, 2LL);
    QCOMPARE(m_list->displayList().last().alarmId, 1LL);
}

void TstAlarmRecordLatest::levelFilter()
{
    NewList();
    Fill({Alarm(1, TimeAt(1), 0), Alarm(2, TimeAt(2), 1), Alarm(3, TimeAt(3), 2),
          Alarm(4, TimeAt(4), 3), Alarm(5, TimeAt(5), 4)});
    // The five alarms have levels 0 to 4, one per level box. The "all" box is found as the
    // CustomCheck whose parent is the list itself.
    const QList<AlarmLevelCheck*> levels = m_list->findChildren<AlarmLevelCheck*>();
    QCOMPARE(levels.size(), 5);
    CustomCheck* all = nullptr;
    for (CustomCheck* c : m_list->findChildren<CustomCheck*>()) {
        if (c->parent() == m_list.get())
            all = c;
    }
    QVERIFY(all && all->isChecked());
    QCOMPARE(ShownIds().size(), 5);

    levels.at(2)->setChecked(false);
    // setChecked alone does not emit clicked, so the signal is emitted by hand to act like a user
    // click.
    emit levels.at(2)->clicked();
    QVERIFY(!all->isChecked());
    // Unchecking box index 2 hides alarm 3 and clears "all". The model still has 5 rows, because
    // the view only hides one.
    QCOMPARE(ShownIds(), (QList<qint64>{5, 4, 2, 1}));
    QCOMPARE(m_list->model()->rowCount(), 5);
    levels.at(2)->setChecked(true);
    emit levels.at(2)->clicked();
    QVERIFY(all->isChecked());

    // Unchecking "all" hides every row and unchecks each level box. Checking it again shows all
    // five.
    all->setChecked(false);
    emit all->clicked();
    QVERIFY(ShownIds().isEmpty());
    QVERIFY(!levels.at(0)->isChecked());
    QCOMPARE(m_list->model()->rowCount(), 5);
    all->setChecked(true);
    emit all->clicked();
    QCOMPARE(ShownIds().size(), 5);
}

void TstAlarmRecordLatest::checkSurvivesSorting()
{
    NewList();
    // This id needs more than 32 bits, so a check that lost the upper bits would land on the wrong
    // alarm.
    CAlarmBean b = Alarm(1LL << 33, TimeAt(1));
    b.sourceName = "B";
    CAlarmBean a = Alarm(7, TimeAt(2));
    a.sourceName = "A";
    CAlarmBean c = Alarm(9, TimeAt(3));
    c.sourceName = "C";
    Fill({b, a, c});
    ALarmRecordModelEx* model = m_list->model();
    QVERIFY(model->setData(model->index(RowOf(1LL << 33), 0), Qt::Checked, Qt::CheckStateRole));
    // Sorting column 2 ascending orders the rows A, B, C by source name, which moves B to row 1.
    // Its check moves with it, because checks are kept by id.
    model->sort(2, Qt::AscendingOrder);
    QCOMPARE(RowOf(1LL << 33), 1);
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model->m_checkIds, (QList<qint64>{1LL << 33}));
}

void TstAlarmRecordLatest::headerToggle()
{
    NewList();
    Fill({Alarm(1, TimeAt(1), 0), Alarm(2, TimeAt(2), 1), Alarm(3, TimeAt(3), 1)});
    auto* view = m_list->findChild<AlarmRecordViewEx*>(QStringLiteral("latestTableView"));
    QHeaderView* header = view->horizontalHeader();
    auto pressCheckColumn = [header] {
        // Clicks 5 px into section 0 of the header, at mid-height. The tests use this to toggle
        // the checks of all rows.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    };
    pressCheckColumn();
    QCOMPARE(m_list->model()->m_checkIds.size(), 3);
    pressCheckColumn();
    QVERIFY(m_list->model()->m_checkIds.isEmpty());
    // The rows stay sorted by alarm time: a later alarm with an earlier time goes below.
    Raise(Alarm(4, TimeAt(0), 0));
    Deliver();
    m_list->OnRefreshAllDelay();
    QCOMPARE(m_list->displayList().last().alarmId, 4LL);

    // With level 2 hidden, every press checks the shown rows again.
    const QList<AlarmLevelCheck*> levels = m_list->findChildren<AlarmLevelCheck*>();
    // Hiding box index 1 hides alarms 2 and 3. Each header press then checks just the shown rows 1
    // and 4, and a second press leaves that set as it is.
    levels.at(1)->setChecked(false);
    emit levels.at(1)->clicked();
    pressCheckColumn();
    QCOMPARE(m_list->model()->m_checkIds, (QList<qint64>{1, 4}));
    pressCheckColumn();
    QCOMPARE(m_list->model()->m_checkIds, (QList<qint64>{1, 4}));
}

void TstAlarmRecordLatest::acknowledgeChecked()
{
    NewList();
    // Both ids carry upper bits and share their low word with alarm 1. If the ids were cut to 32
    // bits, the wrong alarm would be acknowledged and alarm 1 would change state.
    const qint64 high1 = (5LL << 32) | 1;
    const qint64 high2 = (6LL << 32) | 1;
    Fill({Alarm(high1, TimeAt(1)), Alarm(1, TimeAt(2)), Alarm(high2, TimeAt(3))});
    auto* button = m_list->findChild<QPushButton*>(QStringLiteral("btnPublic"));
    QVERIFY(button->isEnabled());

    button->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Please select at least one record."});

    ALarmRecordModelEx* model = m_list->model();
    model->setData(model->index(RowOf(high1), 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(RowOf(high2), 0), Qt::Checked, Qt::CheckStateRole);
    // A 200-character remark is typed; it is stored cut to its first 128 characters. The user
    // field shows the logged-in user.
    QString longRemark(200, QLatin1Char('r'));
    OnAckDialog([longRemark](AlarmRecordConfirmDlg* dlg) {
        QCOMPARE(dlg->findChild<QLineEdit*>(QStringLiteral("userEdit"))->text(),
                 QStringLiteral("admin"));
        dlg->findChild<MulitLineEdit*>(QStringLiteral("descriptionEdit"))->setPlainText(longRemark);
        PressButton(dlg, "btnOk");
    });
    button->click();

    for (qint64 id : {high1, high2}) {
        CAlarmBean stored;
        QVERIFY(SvcTest::StoredAlarm(id, stored));
        QCOMPARE(stored.state, 1);
        QCOMPARE(stored.ackUser, std::string("admin"));
        QCOMPARE(QString::fromStdString(stored.remarks), QString(128, QLatin1Char('r')));
        QVERIFY(!stored.ackTime.empty());
    }
    CAlarmBean other;
    QVERIFY(SvcTest::StoredAlarm(1, other));
    QCOMPARE(other.state, 0);
    // Acknowledged alarms leave the list. Only alarm 1 remains, and no check is left.
    QCOMPARE(m_list->fullList().size(), 1);
    QCOMPARE(m_list->fullList().first().alarmId, 1LL);
    QCOMPARE(model->rowCount(), 1);
    QVERIFY(model->m_checkIds.isEmpty());
}

void TstAlarmRecordLatest::doubleClickLeavesCheckedRows()
{
    NewList();
    Fill({Alarm(1, TimeAt(1)), Alarm(2, TimeAt(2)), Alarm(3, TimeAt(3))});
    ALarmRecordModelEx* model = m_list->model();
    model->setData(model->index(RowOf(1), 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(RowOf(2), 0), Qt::Checked, Qt::CheckStateRole);
    OnAckDialog([](AlarmRecordConfirmDlg* dlg) { PressButton(dlg, "btnOk"); });
    // A double click acknowledges only the clicked alarm 3. Alarms 1 and 2 stay unacknowledged,
    // still listed and still checked.
    m_list->doubleClickedLatest_slot(model->index(RowOf(3), 2));

    CAlarmBean stored;
    QVERIFY(SvcTest::StoredAlarm(3, stored));
    QCOMPARE(stored.state, 1);
    for (qint64 id : {1LL, 2LL}) {
        QVERIFY(SvcTest::StoredAlarm(id, stored));
        QCOMPARE(stored.state, 0);
        QVERIFY(RowOf(id) >= 0);
    }
    QCOMPARE(RowOf(3), -1);
    QCOMPARE(m_list->fullList().size(), 2);
    QCOMPARE(model->m_checkIds.size(), 2);
}

void TstAlarmRecordLatest::acknowledgeFailureKeepsAll()
{
    NewList();
    Fill({Alarm(1, TimeAt(1)), Alarm(2, TimeAt(2))});
    ALarmRecordModelEx* model = m_list->model();
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // The next "AlarmCheck" call fails with this code. The dialog stays open after OK, so the
    // answer records that and then cancels.
    SvcTest::FailNext("AlarmCheck", 2023);
    int stillOpen = 0;
    OnAckDialog([&stillOpen](AlarmRecordConfirmDlg* dlg) {
        PressButton(dlg, "btnOk");
        stillOpen = dlg->isVisible() ? 1 : 0;
        PressButton(dlg, "btnCancel");
    });
    m_list->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QCOMPARE(stillOpen, 1);
    // The failure's text is shown, while the list, the check and the stored state are all left as
    // they were.
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: The user is offline."});
    QCOMPARE(m_list->fullList().size(), 2);
    QCOMPARE(model->m_checkIds.size(), 1);
    CAlarmBean stored;
    QVERIFY(SvcTest::StoredAlarm(2, stored));
    QCOMPARE(stored.state, 0);
}

void TstAlarmRecordLatest::failedUserQueryKeepsIds()
{
    // The name only shows: the ids are acknowledged whatever the user query gives.
    NewList();
    const qint64 high = (7LL << 32) | 3;
    Fill({Alarm(high, TimeAt(1)), Alarm(3, TimeAt(2))});
    ALarmRecordModelEx* model = m_list->model();
    model->setData(model->index(RowOf(high), 0), Qt::Checked, Qt::CheckStateRole);
    // The user lookup fails, so the user field stays empty. The checked id is still acknowledged
    // with one "AlarmCheck" call and then leaves the list.
    SvcTest::FailNext("SessionQueryUserInfo", 2023);
    SvcTest::ClearCalls();
    OnAckDialog([](AlarmRecordConfirmDlg* dlg) {
        QVERIFY(dlg->findChild<QLineEdit*>(QStringLiteral("userEdit"))->text().isEmpty());
        PressButton(dlg, "btnOk");
    });
    m_list->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: The user is offline."});
    QCOMPARE(SvcTest::CountCalls("AlarmCheck"), 1);
    CAlarmBean stored;
    QVERIFY(SvcTest::StoredAlarm(high, stored));
    QCOMPARE(stored.state, 1);
    QCOMPARE(m_list->fullList().size(), 1);
    QCOMPARE(m_list->fullList().first().alarmId, 3LL);
}

void TstAlarmRecordLatest::operatorMayNotAcknowledge()
{
    // A second login switches the session to an account without the right to acknowledge. The
    // button is disabled, and a double click gives only the permission message with no store call.
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "operator", "operator123"), 0);
    NewList();
    Fill({Alarm(1, TimeAt(1))});
    QVERIFY(!m_list->findChild<QPushButton*>(QStringLiteral("btnPublic"))->isEnabled());
    auto* view = m_list->findChild<AlarmRecordViewEx*>(QStringLiteral("latestTableView"));
    const QPoint cell = view->visualRect(m_list->model()->index(0, 2)).center();
    // A double click follows a click, as the view sees it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"1: You do not have permission for this operation."});
    QCOMPARE(SvcTest::CountCalls("AlarmCheck"), 0);

    // Once the permission is granted, ResetAfterLogin enables the button.
    SvcTest::SetPermission(31, true);
    m_list->ResetAfterLogin();
    QVERIFY(m_list->findChild<QPushButton*>(QStringLiteral("btnPublic"))->isEnabled());
}

void TstAlarmRecordLatest::soundSwitch()
{
    NewList();
    QVERIFY(m_list->soundOn());
    auto* sound = m_list->findChild<QPushButton*>(QStringLiteral("btnAlarmSound"));
    QVERIFY(sound->styleSheet().contains(QLatin1String("sound_on_normal")));
    // A click turns the sound off and writes alarmSound 0 into the alarm config. After delivery,
    // the icon switches to the off style.
    sound->click();
    CAlarmParam param;
    QCOMPARE(Svc()->GetSysConfig(CFG_ALARM, param), 0);
    QCOMPARE(param.alarmSound, 0);
    Deliver();
    QTRY_VERIFY(sound->styleSheet().contains(QLatin1String("sound_off_normal")));

    // A change made elsewhere reaches the icon through the observer.
    param.alarmSound = 1;
    QCOMPARE(Svc()->SetSysConfig(CFG_ALARM, param), 0);
    Deliver();
    QTRY_VERIFY(sound->styleSheet().contains(QLatin1String("sound_on_normal")));
    QVERIFY(m_list->soundOn());
}

} // namespace alarm_tst_alarmrecord_latest

OMNILO_TEST_MAIN(alarm_tst_alarmrecord_latest::TstAlarmRecordLatest)
#include "tst_alarmrecord_latest.moc"
