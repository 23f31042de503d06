// The tag list and the tag dialog: row keys of high channels and odd tag ids, the day's
// bounds, the highlight, the pending selection, rename and delete, and the name checks.
#include "service_manager.h"

#include "../tree/panel_probe.h"
#include "result_list_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include "common/custom_edit.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_tag_view.h"

#include <QLineEdit>
#include <QTreeView>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace playback_tst_playback_tag_view {

using namespace ResultListFixture;

namespace {

// Fills only the four fields the tag tests compare and look up.
CPlaybackTagInfo tag(CHN_ID channel, const char* id, N_TIME_T time, const char* name)
{
    CPlaybackTagInfo t;
    t.chnId = channel;
    t.tagId = id;
    t.tagTime = time;
    t.tagName = name;
    return t;
}

// Keeps the rows that Rows renders with a leading space, trimmed. The channel rows are left out,
// and a trailing "*" marks the highlighted tag.
QStringList tagNames(TreeModel& model)
{
    QStringList names;
    for (const QString& row : Rows(model)) {
        if (row.startsWith(QLatin1Char(' ')))
            names << row.trimmed();
    }
    return names;
}

} // namespace

class TestPlaybackTagView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void playedTagReadsBackWhole_data();
    void playedTagReadsBackWhole();
    void tagsAtTheDayBoundsAreLeftOut();
    void highlightFollowsThePlayedTagAndClearsOnAnEmptyList();
    void addedTagIsSelectedOnceByTheNextRebuild();
    void freshRebuildsClearTheSearch();
    void renameAndDelete();
    void noTagRowGivesAMessage();
    void nameDialog();
};

void TestPlaybackTagView::initTestCase()
{
    TestSupport::FreshSite();
}

void TestPlaybackTagView::init()
{
    SvcTest::ClearLog();
}

void TestPlaybackTagView::playedTagReadsBackWhole_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<QString>("tagId");
    QTest::newRow("channel 2^32 + 5") << qlonglong(kHighChannel) << QStringLiteral("t1");
    QTest::newRow("tag id with $") << qlonglong(kLobby) << QStringLiteral("a$b$");
}

void TestPlaybackTagView::playedTagReadsBackWhole()
{
    QFETCH(qlonglong, channel);
    QFETCH(QString, tagId);
    // Confirms that the fixture's high channel really is above 32 bits, so the first row tests
    // what its name claims.
    QCOMPARE(qlonglong(kHighChannel), (1LL << 32) + 5);
    PlaybackTagView view;
    view.SetSearchType(100);
    // The name mixes non-ASCII and ASCII text, and the row is found again by that full name.
    RECORDTAG_LIST tags = {tag(channel, tagId.toUtf8().constData(), At(12, 0, 0), "门口 door")};
    view.SetTagList(channel, kDay, tags);

    QList<CPlaybackTagInfo> played;
    connect(&view, &PlaybackTagView::play_RecTag, [&](CPlaybackTagInfo* t) { played << *t; });
    QModelIndex row = IndexNamed(*view.Model(), QStringLiteral("门口 door"));
    // The tag sent on a double click must equal the one that was given in, channel and id
    // included.
    view.OnTreeDoubleClicked(row);
    QCOMPARE(played.size(), 1);
    QVERIFY(played.at(0) == tags.front());

    CPlaybackTagInfo selected;
    view.Model()->View()->setCurrentIndex(IndexNamed(*view.Model(), QStringLiteral("门口 door")));
    // Reading the current row back must also give the same tag.
    QVERIFY(view.GetSelectedTag(selected));
    QVERIFY(selected == tags.front());
}

void TestPlaybackTagView::tagsAtTheDayBoundsAreLeftOut()
{
    PlaybackTagView view;
    // There is one tag on each bound of the day and one a second inside each. Only "first" and
    // "last" are listed.
    RECORDTAG_LIST tags = {tag(kLobby, "1", At(0, 0, 0), "midnight"),
                           tag(kLobby, "2", At(0, 0, 1), "first"),
                           tag(kLobby, "3", At(23, 59, 58), "last"),
                           tag(kLobby, "4", At(23, 59, 59), "end")};
    view.SetTagList(kLobby, kDay, tags);
    QCOMPARE(tagNames(*view.Model()), QStringList({"first", "last"}));
}

void TestPlaybackTagView::highlightFollowsThePlayedTagAndClearsOnAnEmptyList()
{
    PlaybackTagView view;
    view.SetSearchType(100);
    RECORDTAG_LIST tags = {tag(kLobby, "1", At(9, 0, 0), "a"), tag(kLobby, "2", At(10, 0, 0), "b")};
    view.SetTagList(kLobby, kDay, tags);
    QModelIndex a = IndexNamed(*view.Model(), QStringLiteral("a"));
    // Button 0 on a row highlights that tag. A double click on another row moves the highlight
    // there.
    view.on_pushTreeItemButton(0, a);
    QCOMPARE(tagNames(*view.Model()), QStringList({"a*", "b"}));
    QModelIndex b = IndexNamed(*view.Model(), QStringLiteral("b"));
    view.OnTreeDoubleClicked(b);
    QCOMPARE(tagNames(*view.Model()), QStringList({"a", "b*"}));

    // This tag lies on the next day, so the list keeps no tag at all.
    RECORDTAG_LIST outside = {tag(kLobby, "2", At(10, 0, 0, kDay.addDays(1)), "b")};
    view.SetTagList(kLobby, kDay, outside); // nothing kept, the highlight stays
    view.SetTagList(kLobby, kDay, tags);
    QCOMPARE(tagNames(*view.Model()), QStringList({"a", "b*"}));

    RECORDTAG_LIST none;
    // A list that is truly empty does drop the highlight, so the rebuild that follows shows no
    // star.
    view.SetTagList(kLobby, kDay, none);
    view.SetTagList(kLobby, kDay, tags);
    QCOMPARE(tagNames(*view.Model()), QStringList({"a", "b"}));
}

void TestPlaybackTagView::addedTagIsSelectedOnceByTheNextRebuild()
{
    PlaybackTagView view;
    RECORDTAG_LIST tags = {tag(kLobby, "1", At(9, 0, 0), "a")};
    view.SetTagList(kLobby, kDay, tags);
    CPlaybackTagInfo added = tag(kLobby, "2", At(10, 0, 0), "b");
    // The added tag is remembered, and the next rebuild that holds it makes it the current row.
    view.FinishAddTag(added);
    tags.push_back(added);
    view.SetTagList(kLobby, kDay, tags);
    QCOMPARE(view.Model()->GetCurrentItem()->bean.name, QStringLiteral("b"));

    // After the first rebuild has used the key, choosing "a" by hand must survive a further
    // rebuild.
    view.Model()->View()->setCurrentIndex(IndexNamed(*view.Model(), QStringLiteral("a")));
    view.SetTagList(kLobby, kDay, tags); // the key is forgotten: the current row stays
    QCOMPARE(view.Model()->GetCurrentItem()->bean.name, QStringLiteral("a"));
}

void TestPlaybackTagView::freshRebuildsClearTheSearch()
{
    PlaybackTagView view;
    QSignalSpy cleared(&view, &PlaybackTagView::clear_search);
    // Clearing the tags and setting a whole new map each clear the search once.
    view.ClearTags();
    QCOMPARE(cleared.count(), 1);
    PlaybackTagView::TagMap map;
    map[kLobby] = {tag(kLobby, "1", At(9, 0, 0), "a")};
    view.SetTagMap(map);
    QCOMPARE(cleared.count(), 2);
    CPlaybackTagInfo renamed = tag(kLobby, "1", At(9, 0, 0), "z");
    view.FinishTagModifyDel(renamed, false); // keeps the state: no clearing
    QCOMPARE(cleared.count(), 2);
}

void TestPlaybackTagView::renameAndDelete()
{
    PlaybackTagView view;
    view.SetSearchType(100);
    PlaybackTagView::TagMap map;
    map[kLobby] = {tag(kLobby, "1", At(9, 0, 0), "a"), tag(kLobby, "2", At(10, 0, 0), "b")};
    // Tags of the unknown channel are not listed, but the map still holds them.
    map[kUnknown] = {tag(kUnknown, "9", At(9, 0, 0), "hidden")};
    view.SetTagMap(map);
    QCOMPARE(tagNames(*view.Model()), QStringList({"a", "b"}));
    QModelIndex b = IndexNamed(*view.Model(), QStringLiteral("b"));
    view.Model()->View()->setCurrentIndex(b); // as the press before the double click does
    view.OnTreeDoubleClicked(b);

    // The rename carries a zero time, so the row is matched by channel and id alone. It keeps its
    // highlight and stays current.
    CPlaybackTagInfo rename = tag(kLobby, "2", 0, "renamed");
    view.FinishTagModifyDel(rename, false);
    QCOMPARE(tagNames(*view.Model()), QStringList({"a", "renamed*"}));
    QCOMPARE(view.Model()->GetCurrentItem()->bean.name, QStringLiteral("renamed"));

    CPlaybackTagInfo gone = tag(kLobby, "2", 0, "");
    // Deleting by the same channel and id removes the row.
    view.FinishTagModifyDel(gone, true);
    QCOMPARE(tagNames(*view.Model()), QStringList({"a"}));

    // A tag on a channel that has no row is not found, and a level-4 log line names it as
    // channel~id.
    CPlaybackTagInfo stray = tag(kNvr1, "x$y", 0, "");
    view.FinishTagModifyDel(stray, true);
    QVERIFY(SvcTest::HasLogLine(
        4, QStringLiteral(" modify or del tag not find %1~x$y").arg(kNvr1).toStdString()));

    PlaybackTagView::TagMap back;
    view.GetTagMap(back);
    QCOMPARE(back[kUnknown].size(), size_t(1)); // unreadable channels keep their tags
}

void TestPlaybackTagView::noTagRowGivesAMessage()
{
    MessageProbe messages;
    PlaybackTagView view;
    RECORDTAG_LIST tags = {tag(kLobby, "1", At(9, 0, 0), "a")};
    view.SetTagList(kLobby, kDay, tags);
    CPlaybackTagInfo out;
    QVERIFY(!view.GetSelectedTag(out)); // nothing current
    // Row 0 is the channel row, which is not a tag, so it fails with the same typed message as
    // having no current row.
    view.Model()->View()->setCurrentIndex(view.Model()->index(0, 0)); // the channel row
    QVERIFY(!view.GetSelectedTag(out));
    QCOMPARE(messages.TakeTyped(),
             QStringList({"1: Please select a tag.", "1: Please select a tag."}));
}

void TestPlaybackTagView::nameDialog()
{
    MessageProbe messages;
    PlaybackCustomTag dialog;
    // An empty name with a fixed time. The time field is read-only and shows the time as date and
    // clock.
    dialog.SetTagInfo(QString(), At(12, 0, 0));
    auto* name = dialog.findChild<CustomEdit*>(QStringLiteral("lineEdit_tagName"));
    auto* time = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_tagTime"));
    QVERIFY(name && time);
    QVERIFY(!time->isEnabled());
    QCOMPARE(time->text(), QStringLiteral("2024-05-01 12:00:00"));

    // OK with an empty name shows a type-0 message and leaves the dialog without a result.
    dialog.OnBtnOk();
    QCOMPARE(messages.TakeTyped(), QStringList({"0: Please enter the tag name."}));
    QCOMPARE(dialog.result(), 0);

    name->setText(QString());
    // Sixteen letters are typed, but only the first twelve are kept.
    QTest::keyClicks(name, QStringLiteral("abcdefghijklmnop"));
    QString typed;
    dialog.GetTagName(typed);
    QCOMPARE(typed, QStringLiteral("abcdefghijkl"));
    dialog.OnBtnOk();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

} // namespace playback_tst_playback_tag_view

OMNILO_TEST_MAIN(playback_tst_playback_tag_view::TestPlaybackTagView)
#include "tst_playback_tag_view.moc"
