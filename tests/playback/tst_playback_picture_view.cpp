// The picture list: channels without pictures, the preview of a row, following the viewer,
// equal records and indexes past the end.
#include "service_manager.h"

#include "result_list_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include "playback/playback_picture_view.h"

#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace playback_tst_playback_picture_view {

using namespace ResultListFixture;

namespace {

CSnapBean picture(CHN_ID channel, N_TIME_T time, const char* path)
{
    CSnapBean p;
    // The 64-bit channel id is split into its low and high 32-bit halves.
    p.chnIdLow = unsigned(quint64(channel) & 0xffffffffu);
    p.chnIdHigh = unsigned(quint64(channel) >> 32);
    p.snapTime = time;
    p.picPath = path;
    return p;
}

} // namespace

class TestPlaybackPictureView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsAndPreviews();
    void followsTheViewer();
};

void TestPlaybackPictureView::initTestCase()
{
    // QSignalSpy can record an argument only of a registered type, so qlonglong is registered
    // under the name CHN_ID that picture_preview uses.
    qRegisterMetaType<qlonglong>("CHN_ID");
    TestSupport::FreshSite();
}

void TestPlaybackPictureView::rowsAndPreviews()
{
    PlaybackPictureView view;
    PlaybackPictureView::PictureMap map;
    map[kLobby] = {};
    map[kNvr2] = {picture(kNvr2, At(8, 0, 0), "a.jpg"), picture(kNvr2, At(8, 0, 5), "b.jpg"),
                  picture(kNvr2, At(8, 0, 9), "c.jpg")};
    view.SetPictureMap(map);
    const QStringList rows = Rows(*view.Model());
    // One channel row and one row per picture. Picture rows appear in Rows with two leading
    // spaces, while IndexNamed takes the bare text.
    QCOMPARE(rows.size(), 4); // no row for the empty channel
    QCOMPARE(rows.at(3), QStringLiteral("  2024/05/01  08:00:09"));

    QSignalSpy previews(&view, &PlaybackPictureView::picture_preview);
    QModelIndex third = IndexNamed(*view.Model(), QStringLiteral("2024/05/01  08:00:09"));
    view.on_pushTreeItemButton(-1, third);
    QModelIndex channel = view.Model()->index(0, 0);
    view.on_pushTreeItemButton(-1, channel);
    view.OnTreeDoubleClicked(channel);
    // Only button -1 on a picture row emits. The channel row's button and a double-click on it
    // emit nothing.
    QCOMPARE(previews.count(), 1);
    QCOMPARE(previews.at(0).at(0).toLongLong(), qlonglong(kNvr2));
    // The arguments are the channel and the picture's zero-based place in its list: the third
    // picture is 2.
    QCOMPARE(previews.at(0).at(1).toInt(), 2);
}

void TestPlaybackPictureView::followsTheViewer()
{
    PlaybackPictureView view;
    QTreeView* tree = view.Model()->View();
    view.PictureChanged(kNvr2, 0); // nothing to follow yet
    PlaybackPictureView::PictureMap map;
    // The first and third records are equal, which is what the index-2 check below relies on.
    map[kNvr2] = {picture(kNvr2, At(8, 0, 0), "a.jpg"), picture(kNvr2, At(8, 0, 5), "b.jpg"),
                  picture(kNvr2, At(8, 0, 0), "a.jpg")};
    view.SetPictureMap(map);
    QSignalSpy previews(&view, &PlaybackPictureView::picture_preview);

    view.PictureChanged(kNvr2, 1);
    // PictureChanged only moves the current row and never emits picture_preview.
    QCOMPARE(tree->currentIndex().row(), 1);
    view.PictureChanged(kNvr2, 2); // equal to the first record: its row
    QCOMPARE(tree->currentIndex().row(), 0);
    view.PictureChanged(kNvr2, 3); // the count: nothing
    // A channel with no pictures is ignored, so the current row stays on 0.
    view.PictureChanged(kLobby, 0);
    QCOMPARE(tree->currentIndex().row(), 0);
    QCOMPARE(previews.count(), 0);
}

} // namespace playback_tst_playback_picture_view

OMNILO_TEST_MAIN(playback_tst_playback_picture_view::TestPlaybackPictureView)
#include "tst_playback_picture_view.moc"
