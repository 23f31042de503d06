// The right panel: the section of each playback type, the reset of its fields, playing a
// tag by time or as a record around it, and delete of the selected tag.
#include "service_manager.h"

#include "../tree/panel_probe.h"
#include "result_list_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include "playback/playback_right_panel.h"
#include "common/custom_edit.h"
#include "common/search_line_edit.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_tag_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace playback_tst_playback_right_panel {

using namespace ResultListFixture;

namespace {

// The form's fields, found by class: the style sheet's names are shared.
QLineEdit* secondsEdit(QWidget& panel, int k)
{
    // The k-th CustomEdit in child order. The tests treat index 0 as the seconds before a tag and
    // index 1 as the seconds after it.
    return panel.findChildren<CustomEdit*>().value(k);
}

QLineEdit* keywordEdit(QWidget& panel)
{
    return panel.findChild<SearchLineEdit*>();
}

// The shown section frame and the checked header, by their form names.
QString shownSection(QWidget& panel)
{
    // Each visible frame adds the text of each known header it holds, with "+" for checked and "-"
    // for unchecked. "Recordings+" therefore means a single shown section whose header is checked.
    QStringList shown;
    const QList<QFrame*> frames = panel.findChildren<QFrame*>(QStringLiteral("frameFileView"));
    const char* names[] = {"Recordings", "Tags", "Locked Recordings", "Pictures"};
    for (QFrame* frame : frames) {
        if (frame->isHidden())
            continue;
        for (const char* name : names) {
            for (QPushButton* header : frame->findChildren<QPushButton*>(QStringLiteral("RecordFile"))) {
                if (header->text() == QLatin1String(name))
                    shown << QLatin1String(name) + QLatin1String(header->isChecked() ? "+" : "-");
            }
        }
    }
    return shown.join(QLatin1Char(','));
}

CPlaybackTagInfo noonTag()
{
    CPlaybackTagInfo t;
    t.chnId = kNvr2;
    t.tagId = "T1";
    t.tagTime = At(12, 0, 0);
    t.tagName = "noon";
    return t;
}

} // namespace

class TestPlaybackRightPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sectionOfEachType_data();
    void sectionOfEachType();
    void typeChangeResetsTheFields();
    void tagSearchPlaysARecordAroundTheTag();
    void recordingsPlayTheTagTime_data();
    void recordingsPlayTheTagTime();
    void deleteNeedsASelectedTag();
};

void TestPlaybackRightPanel::initTestCase()
{
    TestSupport::FreshSite();
}

void TestPlaybackRightPanel::sectionOfEachType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("stopAfter");
    QTest::newRow("recordings") << 0 << "Recordings+" << false;
    // Only the tag row has a visible seconds-after field.
    QTest::newRow("tags") << 100 << "Tags+" << true;
    QTest::newRow("locks") << 200 << "Locked Recordings+" << false;
    QTest::newRow("events") << 1000 << "Recordings+" << false;
    QTest::newRow("local") << 2000 << "Recordings+" << false;
    QTest::newRow("vca") << 3000 << "Recordings+" << false;
    QTest::newRow("pictures") << 2001 << "Pictures+" << false;
}

void TestPlaybackRightPanel::sectionOfEachType()
{
    QFETCH(int, type);
    QFETCH(QString, section);
    QFETCH(bool, stopAfter);
    PlaybackRightPanel panel;
    panel.SetPlaybackType(type);
    QCOMPARE(shownSection(panel), section);
    // Index 1 is the seconds-after field, which is visible only where stopAfter is set.
    QCOMPARE(!secondsEdit(panel, 1)->isHidden(), stopAfter);
    // The lists follow their header buttons.
    QCOMPARE(panel.pFileView->isHidden(), section != QLatin1String("Recordings+"));
    QCOMPARE(panel.pTagView->isHidden(), section != QLatin1String("Tags+"));
    QCOMPARE(panel.pLockFile->isHidden(), section != QLatin1String("Locked Recordings+"));
}

void TestPlaybackRightPanel::typeChangeResetsTheFields()
{
    PlaybackRightPanel panel;
    panel.SetPlaybackType(100);
    auto* before = secondsEdit(panel, 0);
    auto* after = secondsEdit(panel, 1);
    auto* keyword = keywordEdit(panel);
    // Every field is changed away from its default, so the reset after the type change can be
    // seen.
    before->setText(QStringLiteral("45"));
    after->setText(QStringLiteral("90"));
    keyword->setText(QStringLiteral("door"));
    // Type 300 still shows the tag section, and both seconds fields go back to 30 while the
    // keyword field goes back to its hint text.
    panel.SetPlaybackType(300);
    QCOMPARE(shownSection(panel), QStringLiteral("Tags+"));
    QCOMPARE(before->text(), QStringLiteral("30"));
    QCOMPARE(after->text(), QStringLiteral("30"));
    QCOMPARE(keyword->text(), QStringLiteral("Enter Keywords"));
}

void TestPlaybackRightPanel::tagSearchPlaysARecordAroundTheTag()
{
    PlaybackRightPanel panel;
    panel.SetPlaybackType(100);
    // Seconds-before keeps its default of 30 and seconds-after is 60.
    secondsEdit(panel, 1)->setText(QStringLiteral("60"));
    QList<CRecordBean> played;
    connect(&panel, &PlaybackRightPanel::play_tagfile, [&](CRecordBean* r) { played << *r; });
    RECORDTAG_LIST tags = {noonTag()};
    panel.pTagView->SetTagList(kNvr2, kDay, tags);
    QModelIndex row = IndexNamed(*panel.pTagView->Model(), QStringLiteral("noon"));
    // A double click in the tag type plays a record around the tag. For a tag at 12:00:00 that
    // runs from 30 s before to 60 s after, 11:59:30 to 12:01:00, on the tag's channel and from the
    // center.
    panel.pTagView->OnTreeDoubleClicked(row);
    QCOMPARE(played.size(), 1);
    QCOMPARE(played.at(0).chnId, kNvr2);
    QCOMPARE(played.at(0).beginTime, At(11, 59, 30));
    QCOMPARE(played.at(0).endTime, At(12, 1, 0));
    QCOMPARE(played.at(0).recordSrc, int(REC_SRC_CENTER));
}

void TestPlaybackRightPanel::recordingsPlayTheTagTime_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("seconds");
    // A null value leaves the field untouched, so the default of 30 is sent. The empty, non-null
    // string clears it, and 0 is sent.
    QTest::newRow("default") << QString() << 30;
    QTest::newRow("emptied") << QStringLiteral("") << 0;
}

void TestPlaybackRightPanel::recordingsPlayTheTagTime()
{
    QFETCH(QString, before);
    QFETCH(int, seconds);
    PlaybackRightPanel panel;
    panel.SetPlaybackType(0);
    if (!before.isNull())
        secondsEdit(panel, 0)->setText(before);
    QList<QPair<N_TIME_T, int>> played;
    connect(&panel, &PlaybackRightPanel::play_tagtime,
            [&](N_TIME_T time, int before) { played << qMakePair(time, before); });
    RECORDTAG_LIST tags = {noonTag()};
    panel.pTagView->SetTagList(kNvr2, kDay, tags);
    QModelIndex row = IndexNamed(*panel.pTagView->Model(), QStringLiteral("noon"));
    // In the recordings type, button 0 of the tag row plays at the tag's own time and sends the
    // seconds-before value along with it.
    panel.pTagView->on_pushTreeItemButton(0, row);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).first, At(12, 0, 0));
    QCOMPARE(played.at(0).second, seconds);
}

void TestPlaybackRightPanel::deleteNeedsASelectedTag()
{
    MessageProbe messages;
    PlaybackRightPanel panel;
    panel.SetPlaybackType(100);
    QList<QPair<QString, bool>> requests;
    connect(&panel, &PlaybackRightPanel::modify_del_tag, [&](CPlaybackTagInfo& t, bool del) {
        requests << qMakePair(QString::fromStdString(t.tagId), del);
    });
    RECORDTAG_LIST tags = {noonTag()};
    panel.pTagView->SetTagList(kNvr2, kDay, tags);
    // With no current row, delete and modify each show the same message and send no request.
    panel.OnBtnTagDel();
    panel.OnBtnTagModify();
    QCOMPARE(requests.size(), 0);
    QCOMPARE(messages.Take(), QStringList({"Please select a tag.", "Please select a tag."}));

    // Once the tag row is current, delete sends that tag with the delete flag set to true.
    panel.pTagView->Model()->View()->setCurrentIndex(
        IndexNamed(*panel.pTagView->Model(), QStringLiteral("noon")));
    panel.OnBtnTagDel();
    QCOMPARE(requests, (QList<QPair<QString, bool>>{qMakePair(QStringLiteral("T1"), true)}));
}

} // namespace playback_tst_playback_right_panel

OMNILO_TEST_MAIN(playback_tst_playback_right_panel::TestPlaybackRightPanel)
#include "tst_playback_right_panel.moc"
