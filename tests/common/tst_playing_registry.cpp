// The playing maps of the pages: what the panes record, what the pages read and when they
// hear of a change.
#include "common/playing_registry.h"

#include "live/live_form.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QtTest>

// Lets PlayingPage travel inside QVariant, which QSignalSpy uses to store the changed signal's
// argument and value<PlayingPage>() reads back.
Q_DECLARE_METATYPE(PlayingPage)

namespace common_tst_playing_registry {

class TestPlayingRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void screensChooseTheirPage();
    void addAndRemove();
    void unchangedCallsAreSilent();
    void pagesKeepTheirOwnMaps();
    void liveFormForwards();

private:
    // PlayingRegistry is one shared instance, so state left by one test would be seen by the next.
    PlayingRegistry& reg() { return *PlayingRegistry::Instance(); }
    void clear();
};

// Empties all four pages by removing each recorded handle; map is a copy, since auto drops the
// reference, so removals do not disturb the loop.
void TestPlayingRegistry::clear()
{
    for (PlayingPage page :
         {PlayingPage::Live, PlayingPage::Passenger, PlayingPage::Face, PlayingPage::Vehicle}) {
        const auto map = reg().Map(page);
        for (const auto& handles : map)
            for (N_HWND h : handles)
                reg().Remove(page, h);
    }
}

void TestPlayingRegistry::init()
{
    qRegisterMetaType<PlayingPage>();
    clear();
}

void TestPlayingRegistry::screensChooseTheirPage()
{
    // 0, 2, 3 and 4 map to Live and 7, 9, 11 to one page each; gaps, past-the-end and negative
    // indices give nullopt.
    const QList<QPair<int, std::optional<PlayingPage>>> cases = {
        {0, PlayingPage::Live},
        {2, PlayingPage::Live},
        {3, PlayingPage::Live},
        {4, PlayingPage::Live},
        {7, PlayingPage::Passenger},
        {9, PlayingPage::Face},
        {11, PlayingPage::Vehicle},
        {1, std::nullopt},
        {5, std::nullopt},
        {12, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : cases)
        QVERIFY2(PlayingRegistry::PageOfScreen(c.first) == c.second,
                 qPrintable(QString::number(c.first)));
}

void TestPlayingRegistry::addAndRemove()
{
    // 7 goes into the upper 32 bits and 12 into the lower; a key cut to 32 bits would read 12.
    const CHN_ID big = (CHN_ID(7) << 32) | 12; // a channel id beyond 32 bits stays whole
    QSignalSpy changed(&reg(), &PlayingRegistry::changed);
    reg().Add(PlayingPage::Live, big, 0x100);
    reg().Add(PlayingPage::Live, big, 0x200);
    reg().Add(PlayingPage::Live, 5, 0x300);
    // Each Add that records a new handle emits changed once.
    QCOMPARE(changed.count(), 3);
    // Handles of one channel keep the order they were added in.
    QCOMPARE(reg().Map(PlayingPage::Live).value(big), (QList<N_HWND>{0x100, 0x200}));
    QVERIFY(reg().IsPlaying(PlayingPage::Live, 5));

    reg().Remove(PlayingPage::Live, 0x100);
    QCOMPARE(reg().Map(PlayingPage::Live).value(big), QList<N_HWND>{0x200});
    reg().Remove(PlayingPage::Live, 0x200);
    QVERIFY(!reg().IsPlaying(PlayingPage::Live, big)); // an emptied channel is dropped
    QCOMPARE(reg().Map(PlayingPage::Live).keys(), QList<CHN_ID>{5});
    // Two removals bring the count to five; the signal names the page that changed.
    QCOMPARE(changed.count(), 5);
    QCOMPARE(changed.last().at(0).value<PlayingPage>(), PlayingPage::Live);
}

void TestPlayingRegistry::unchangedCallsAreSilent()
{
    reg().Add(PlayingPage::Live, 5, 0x300);
    QSignalSpy changed(&reg(), &PlayingRegistry::changed);
    // Re-adding an existing pair and removing a handle never added emit nothing, and no duplicate
    // entry appears.
    reg().Add(PlayingPage::Live, 5, 0x300);
    reg().Remove(PlayingPage::Live, 0x999);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reg().Map(PlayingPage::Live).value(5), QList<N_HWND>{0x300});
}

void TestPlayingRegistry::pagesKeepTheirOwnMaps()
{
    reg().Add(PlayingPage::Face, 5, 0x300);
    // Remove on one page leaves handles held by another page alone.
    reg().Remove(PlayingPage::Live, 0x300);
    QVERIFY(reg().IsPlaying(PlayingPage::Face, 5));
    QVERIFY(!reg().IsPlaying(PlayingPage::Live, 5));
}

void TestPlayingRegistry::liveFormForwards()
{
    // LiveForm's static helpers write into the Live page of the registry.
    LiveForm::addPlayingWnd(9, 0x400);
    QVERIFY(reg().IsPlaying(PlayingPage::Live, 9));
    LiveForm::removePlayingWnd(0x400);
    QVERIFY(!reg().IsPlaying(PlayingPage::Live, 9));
}

} // namespace common_tst_playing_registry

OMNILO_TEST_MAIN(common_tst_playing_registry::TestPlayingRegistry)
#include "tst_playing_registry.moc"
