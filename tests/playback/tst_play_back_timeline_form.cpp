// The timeline form: zoom by slider, buttons and wheel; shown rows; dates from records; the
// synchronous clock; picking a lock on the ruler; the calendar; the play source labels.
#include "playback/play_back_timeline_form.h"
#include "playback/playback_meta_types.h"
#include "playback/play_back_timeline_delegate.h"
#include "playback/time_line_view_header.h"
#include "playback/timeline_view.h"

#include "common/custom_calendar.h"
#include "test_support.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace playback_tst_play_back_timeline_form {

// Each test builds a new form in init() and deletes it in cleanup().
class TstPlayBackTimelineForm : public QObject
{
    Q_OBJECT

private slots:
    // The fixture site supplies channel 1, whose name appears in the top label.
    void initTestCase() { TestSupport::FreshSite(SvcTest::Site::Fixture); }
    void init();
    void cleanup();

    void sliderSelectsTheWindow_data();
    void sliderSelectsTheWindow();
    void zoomStopsAtBothEndsAndFollowsTheWheel();
    void shownRowsSetTheHeight_data();
    void shownRowsSetTheHeight();
    void recordsOfAnotherDateMoveTheWindow();
    void syncClockReports_data();
    void syncClockReports();
    void syncClockSleepsWhileHidden();
    void lockPickTakesAFifthOfATick();
    void calendarTogglesAndHidesOnDeactivation();
    void unknownSourceGreysEveryLabel();
    void tipRepaintsOncePerPlace();

private:
    QSlider* slider() const { return m_form->findChild<QSlider*>(QStringLiteral("playBackVerSlider")); }
    TimeLineViewHeader* header() const { return m_form->timeHeader(); }

    PlayBackTimelineForm* m_form = nullptr;
};

void TstPlayBackTimelineForm::init()
{
    m_form = new PlayBackTimelineForm;
}

void TstPlayBackTimelineForm::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

// Slider values are mapped to a window and a tick count: 1 → a day in 12 ticks, 4 → 12 h in 12, 7
// → 2 h in 4, and 11 → 5 min in 5.
void TstPlayBackTimelineForm::sliderSelectsTheWindow_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("ticks");
    QTest::newRow("1") << 1 << 86400 << 12;
    QTest::newRow("4") << 4 << 43200 << 12;
    QTest::newRow("7") << 7 << 7200 << 4;
    QTest::newRow("11") << 11 << 300 << 5;
}

void TstPlayBackTimelineForm::sliderSelectsTheWindow()
{
    QFETCH(int, value);
    QFETCH(int, span);
    QFETCH(int, ticks);
    // A new form starts at zoom 1, which is the full day.
    QCOMPARE(m_form->zoomValue(), 1);
    QCOMPARE(header()->span(), 86400);
    slider()->setValue(value);
    QCOMPARE(header()->span(), span);
    QCOMPARE(header()->tickCount(), ticks);
}

void TstPlayBackTimelineForm::zoomStopsAtBothEndsAndFollowsTheWheel()
{
    // Zooming out at the lowest value leaves zoom at 1.
    m_form->on_pushButton_zoomout_clicked();
    QCOMPARE(m_form->zoomValue(), 1);
    QCOMPARE(header()->span(), 86400);
    QWidget* viewport = m_form->view()->viewport();
    // Each wheel-up notch of 120 raises the zoom by one, so six notches take it from 1 to 7, which
    // is a 2 h window.
    for (int i = 0; i < 6; ++i) {
        QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &up);
    }
    QCOMPARE(m_form->zoomValue(), 7);
    QCOMPARE(header()->span(), 7200);
    slider()->setValue(11);
    // Zooming in at 11 leaves the 5 min window in place, so 11 is the highest value.
    m_form->on_pushButton_zoomin_clicked();
    QCOMPARE(m_form->zoomValue(), 11);
    QCOMPARE(header()->span(), 300);
}

// The heights grow by 26 px for each shown row: 42, 68 and 94. With no row shown, the height stays
// at the 68 set by the first call.
void TstPlayBackTimelineForm::shownRowsSetTheHeight_data()
{
    QTest::addColumn<bool>("center");
    QTest::addColumn<bool>("device");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<int>("height");
    QTest::newRow("one") << false << true << false << 42;
    QTest::newRow("two") << true << false << true << 68;
    QTest::newRow("three") << true << true << true << 94;
    QTest::newRow("none") << false << false << false << 68;
}

void TstPlayBackTimelineForm::shownRowsSetTheHeight()
{
    QFETCH(bool, center);
    QFETCH(bool, device);
    QFETCH(bool, backup);
    QFETCH(int, height);
    m_form->setSourceRowsVisible(true, true, false); // 68 before
    m_form->setSourceRowsVisible(center, device, backup);
    QCOMPARE(m_form->view()->maximumHeight(), height);
    // Row 0 is the centre row and follows its flag, even in the "none" case where the height is
    // not changed.
    QCOMPARE(m_form->view()->isRowHidden(0), !center);
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("label_backup"))->isHidden(), !backup);
}

// Records for the date already shown emit nothing. Records for another date move the window there.
void TstPlayBackTimelineForm::recordsOfAnotherDateMoveTheWindow()
{
    QSignalSpy dates(m_form, &PlayBackTimelineForm::date_changed);
    m_form->setRecords(1, QDate::currentDate(), {}, -1);
    QCOMPARE(dates.count(), 0);
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("LabelPlayBacktimeTop"))->text(),
             QStringLiteral("Camera-Camera 1"));

    // The zoom is raised first, to show that a change of date resets the window to a full day.
    slider()->setValue(5);
    const QDate other(2026, 2, 3);
    m_form->setRecords(1, other, {}, -1);
    QCOMPARE(dates.count(), 1);
    QCOMPARE(dates.at(0).at(0).toDate(), other);
    QCOMPARE(header()->span(), 86400);
    // The centre is local noon of the new date.
    QCOMPARE(header()->centerTime(), int(QDateTime(other, QTime(12, 0)).toSecsSinceEpoch()));
    QCOMPARE(m_form->findChild<QPushButton*>(QStringLiteral("btndateEdit"))->text(),
             QStringLiteral("2026/02/03"));
}

// At 1x each tick adds 1 s, and at 1/4 each tick adds 0.25 s. The third report argument is the
// whole number of seconds played in the first five ticks: 5 or 1.
void TstPlayBackTimelineForm::syncClockReports_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("perTick");
    QTest::addColumn<int>("covered");
    QTest::newRow("1x") << int(PLAY_SPEED_1) << 1.0 << 5;
    QTest::newRow("1/4") << int(PLAY_SPEED_1_4) << 0.25 << 1;
}

void TstPlayBackTimelineForm::syncClockReports()
{
    QFETCH(int, speed);
    QFETCH(double, perTick);
    QFETCH(int, covered);
    const int start = 1770000000;
    m_form->setSyncPlay(true);
    m_form->setSyncSpeed(PLAYBACK_SPEED_E(speed));
    QSignalSpy reports(m_form, &PlayBackTimelineForm::sync_play_time);
    QSignalSpy asks(m_form, &PlayBackTimelineForm::get_play_time);
    m_form->OnPlayRecord(start, REC_SRC_DEVICE);
    // A report goes out every fifth tick, so tick / 5 gives 0 for ticks 1–4, 1 for ticks 5–9 and 2
    // for tick 10.
    for (int tick = 1; tick <= 10; ++tick) {
        m_form->OnSyncTimeOut();
        int pos = 0;
        m_form->getPlayPos(pos);
        // At 1/4 speed the position still reaches start + 2 by tick 10, so the fractions carry
        // over between ticks.
        QCOMPARE(pos, int(start + tick * perTick));
        QCOMPARE(reports.count(), tick / 5);
    }
    QCOMPARE(reports.at(0).at(0).toInt(), int(REC_SRC_DEVICE));
    QCOMPARE(reports.at(0).at(1).toInt(), int(start + 5 * perTick));
    QCOMPARE(reports.at(0).at(2).toInt(), covered);
    // While the clock drives the cursor, the form never asks for the play time.
    QCOMPARE(asks.count(), 0);
    // A set play position is ignored while the clock drives the cursor.
    m_form->setPlayPos(start - 100);
    int pos = 0;
    m_form->getPlayPos(pos);
    QCOMPARE(pos, int(start + 10 * perTick));
    m_form->setSyncPlay(false);
    // With sync off, a timeout asks for the play time once.
    m_form->OnSyncTimeOut();
    QCOMPARE(asks.count(), 1);
}

// A hidden timeline wakes nobody, unless a synchronised playback needs its clock.
void TstPlayBackTimelineForm::syncClockSleepsWhileHidden()
{
    // The clock starts on show and stops on hide. Sync play restarts it while the form is hidden,
    // and pausing the sync stops it again.
    QVERIFY(!m_form->syncClockRunning());
    m_form->show();
    QVERIFY(m_form->syncClockRunning());
    m_form->hide();
    QVERIFY(!m_form->syncClockRunning());
    m_form->setSyncPlay(true);
    m_form->OnPlayRecord(1770000000, REC_SRC_DEVICE);
    QVERIFY(m_form->syncClockRunning());
    m_form->setSyncPause(true);
    QVERIFY(!m_form->syncClockRunning());
}

// At zoom 1 a tick is 86400 / 12 = 7200 s, so a fifth of it is 1440 s. A lock beginning 1440 s
// past the tip is picked and one at 1441 s is not.
void TstPlayBackTimelineForm::lockPickTakesAFifthOfATick()
{
    // Without a layout the tip stands at the window's start.
    const int t = header()->tipTime();
    CPlaybackLockInfo far;
    far.lockId = "far";
    far.beginTime = t + 1441;
    CPlaybackLockInfo near;
    near.lockId = "near";
    near.beginTime = t + 1440;
    QSignalSpy shown(m_form, &PlayBackTimelineForm::show_lock);
    m_form->setLocks(1, {far, near});
    m_form->view()->OnHeaderClicked();
    QCOMPARE(shown.count(), 1);
    auto* picked = shown.at(0).at(0).value<CPlaybackLockInfo*>();
    QVERIFY(picked);
    QCOMPARE(picked->lockId, std::string("near"));
    m_form->setLocks(1, {far});
    m_form->view()->OnHeaderClicked();
    // With nothing in reach, show_lock is still emitted, with a null pointer.
    QCOMPARE(shown.at(1).at(0).value<CPlaybackLockInfo*>(), nullptr);
}

// The first click shows the calendar and asks for the day marks of today's date. The second click
// hides it without asking. The third shows it again and asks again, and a WindowDeactivate event
// hides it.
void TstPlayBackTimelineForm::calendarTogglesAndHidesOnDeactivation()
{
    QSignalSpy asks(m_form, &PlayBackTimelineForm::pop_calendar_daliyrec);
    m_form->on_btndateEdit_clicked();
    QVERIFY(m_form->calendar()->isVisible());
    QCOMPARE(asks.count(), 1);
    QCOMPARE(asks.at(0).at(0).toDate(), QDate::currentDate());
    m_form->on_btndateEdit_clicked();
    QVERIFY(!m_form->calendar()->isVisible());
    m_form->on_btndateEdit_clicked();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(m_form->calendar(), &deactivate);
    QVERIFY(!m_form->calendar()->isVisible());
    QCOMPARE(asks.count(), 2);
}

// The device source makes row 1 the playing row and its label white. The unknown source 3 clears
// the playing row and turns all three labels grey.
void TstPlayBackTimelineForm::unknownSourceGreysEveryLabel()
{
    m_form->setPlaySource(REC_SRC_DEVICE);
    QCOMPARE(m_form->view()->rowPainter()->playingRow(), 1);
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("label_device"))->styleSheet(),
             QStringLiteral("QLabel{color:#ffffff;}"));
    m_form->setPlaySource(3);
    QCOMPARE(m_form->view()->rowPainter()->playingRow(), -1);
    for (const char* name : {"label_center", "label_device", "label_backup"})
        QCOMPARE(m_form->findChild<QLabel*>(QLatin1String(name))->styleSheet(),
                 QStringLiteral("QLabel{color:#999999;}"));
}

// A sized and exposed form gives the ruler a real width for the tip. Each grab paints the viewport
// at once.
void TstPlayBackTimelineForm::tipRepaintsOncePerPlace()
{
    m_form->resize(1000, 143);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    TimeLineViewHeader* ruler = header();
    QVERIFY(ruler->rulerWidth() > 300);
    QSignalSpy repaints(ruler, &TimeLineViewHeader::sig_repaint);
    ruler->setTipPos(300);
    ruler->viewport()->grab();
    // The first paint after the tip moves emits one repaint signal. A second paint at the same
    // place emits none.
    QCOMPARE(repaints.count(), 1);
    ruler->viewport()->grab();
    QCOMPARE(repaints.count(), 1);
    // The tip stands over the time under it.
    QCOMPARE(ruler->tipTime(), ruler->startTime() + int(86400.0 * 300 / ruler->rulerWidth()));
    // Removing the tip with -1 does not emit a repaint either.
    ruler->setTipPos(-1);
    ruler->viewport()->grab();
    QCOMPARE(repaints.count(), 1);
}

} // namespace playback_tst_play_back_timeline_form

OMNILO_TEST_MAIN(playback_tst_play_back_timeline_form::TstPlayBackTimelineForm)
#include "tst_play_back_timeline_form.moc"
