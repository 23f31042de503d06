// The live view page shows its grid of panes on its own screen.
#include "live/live_form.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include "test_support.h"

#include <QtTest>

class TestLiveForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::FreshSite(SvcTest::Site::Fixture); }
    void pageShowsFourLivePanes_data();
    void pageShowsFourLivePanes();
};

void TestLiveForm::pageShowsFourLivePanes_data()
{
    QTest::addColumn<int>("screen");
    for (int screen : {0, 2, 3, 4})
        QTest::addRow("screen %d", screen) << screen;
}

void TestLiveForm::pageShowsFourLivePanes()
{
    QFETCH(int, screen);
    LiveForm page(screen, nullptr);
    page.resize(800, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    VideoManager* grid = page.Grid();
    QCOMPARE(grid->ScreenId(), screen);
    QCOMPARE(grid->CurrentLayout(), 3);
    QTRY_COMPARE(grid->size(), page.size());
    for (int i = 0; i < 4; ++i) {
        QVERIFY(grid->Pane(i)->isVisible());
        QVERIFY(grid->Pane(i)->IsLive());
        QCOMPARE(grid->Pane(i)->ScreenId(), screen);
    }
    QVERIFY(!grid->Pane(4));
}

QTEST_MAIN(TestLiveForm)
#include "tst_live_form.moc"
