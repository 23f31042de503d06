// The face library members page on the fixture site: paging, tiles, Select All, refusals
// while a task uses the library, and the member events.
#include "common/face_show_pictrue_wdt.h"
#include "common/pic_table_widget.h"
#include "common/txt_err_code.h"
#include "face/face_lib_list.h"
#include "face/face_lib_member_view_ex.h"
#include "face/face_lib_memeber_model.h"
#include "face/face_libform.h"
#include "face/face_libmemberdlg.h"

#include "face_fixture.h"
#include "test_main.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace face_tst_face_libform {

using namespace FaceFixture;

namespace {

// Reads the text of the child named name, looking for a QLineEdit first and otherwise a QLabel, so
// one helper serves both the page edit and the total label.
QString text(FaceLibForm& form, const char* name)
{
    if (auto* edit = form.findChild<QLineEdit*>(QLatin1String(name)))
        return edit->text();
    return form.findChild<QLabel*>(QLatin1String(name))->text();
}

// Which of first, previous, next and last are enabled, as four letters ("--NL").
QString pagingButtons(FaceLibForm& form)
{
    QString out;
    const char* const names[] = {"FirstPage", "PrevPage", "NextPage", "LastPage"};
    // Each button name's first character is the letter used, so FirstPage gives F and PrevPage
    // gives P. On page 2 of 3 all four buttons are enabled and the result is "FPNL".
    for (const char* name : names)
        out += form.findChild<QPushButton*>(QLatin1String(name))->isEnabled() ? QLatin1Char(name[0])
                                                                              : QLatin1Char('-');
    return out;
}

// Calls OnCurrentPageChanged itself after setting the text, as a user's edit would, so the form's
// clamping of the typed page runs before the test reads the edit back.
void typePage(FaceLibForm& form, const QString& page)
{
    form.findChild<QLineEdit*>(QStringLiteral("pageEdit"))->setText(page);
    form.OnCurrentPageChanged();
}

// Calls the activated slot explicitly because QComboBox emits activated only on user interaction,
// not on setCurrentIndex.
void choosePageSize(FaceLibForm& form, int index)
{
    form.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->setCurrentIndex(index);
    form.on_perPageNumberCombo_activated(index);
}

// Cells without a tile are skipped, so a short last row yields fewer tiles than the column count.
// The 17th member in rows of 8 gives a last row of 1.
QList<FaceShowPictrueWdt*> tilesOfRow(PicTableWidget* grid, int row)
{
    QList<FaceShowPictrueWdt*> tiles;
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (auto* tile = qobject_cast<FaceShowPictrueWdt*>(grid->cellWidget(row, column)))
            tiles << tile;
    }
    return tiles;
}

// Returns the first non-null pixmap among the tile's labels, or a null QImage while no label holds
// a picture. The tests read a null result as "the photo has not arrived yet".
QImage pictureOf(FaceShowPictrueWdt* tile)
{
    for (QLabel* label : tile->findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        if (!picture.isNull())
            return picture.toImage();
    }
    return QImage();
}

// Collects the non-empty label texts in findChildren order, for comparison with the member's own
// lines below.
QStringList linesOf(FaceShowPictrueWdt* tile)
{
    QStringList lines;
    for (QLabel* label : tile->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            lines << label->text();
    return lines;
}

// Empty fields are dropped (a null QString compares equal to an empty one), so a member without an
// ID number matches a tile that shows only its name.
QStringList linesOf(const CFaceInfo& member)
{
    QStringList lines{QString::fromStdString(member.strName), QString::fromStdString(member.strIdNo)};
    lines.removeAll(QString());
    return lines;
}

} // namespace

class TstFaceLibForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesThroughThirtyThreeMembers();
    void noLibraryShowsAnEmptyPage();
    void removingTheShownLibraryEmptiesThePage();
    void tilesInRowsOfEight();
    void turnedPageShowsItsOwnPhotos();
    void keptTilesShowOnlyTheirMember();
    void selectAllBothWays();
    void inUseRefusesEveryChange();
    void deleteNeedsAChoice();
    void refusedDeletesAreReported();
    void editIconOpensTheMemberDialog();
    void memberEventsReloadOnlyTheShownLibrary();
    void attributeColumnsFollowTheFlags();
    void typeTexts();

private:
    // Recreated by init for every test, so TakeTyped only returns messages raised by the current
    // test.
    std::unique_ptr<MessageProbe> m_messages;
};

void TstFaceLibForm::init()
{
    FreshLoggedIn();
    m_messages.reset(new MessageProbe);
}

void TstFaceLibForm::cleanup()
{
    // Clears faults set by FailItem and FailNext so a refusal arranged in one test cannot reach
    // the next.
    m_messages.reset();
    SvcTest::ClearFaults();
}

void TstFaceLibForm::pagesThroughThirtyThreeMembers()
{
    // 33 members at the default page size of 16 make pages of 16, 16 and 1. That gives "/3", and
    // the last page holds only Member 33.
    const int lib = LibraryWith(FACE_LIB_BLACK, "Wanted", 33);
    FaceLibForm form;
    form.OnQueryLib(lib);
    QCOMPARE(text(form, "totalNumberLable"), QStringLiteral("/3"));
    QCOMPARE(form.Members().size(), 16);
    QCOMPARE(pagingButtons(form), QStringLiteral("--NL"));

    // Page 9 lies beyond the last page and is clamped to 3, which disables next and last.
    typePage(form, QStringLiteral("9"));
    QCOMPARE(text(form, "pageEdit"), QStringLiteral("3"));
    QCOMPARE(form.Members().size(), 1);
    QCOMPARE(form.Members().front().strName, std::string("Member 33"));
    QCOMPARE(pagingButtons(form), QStringLiteral("FP--"));
    // Page 0 and a negative page both clamp to page 1. Each round starts from page 3 so the move
    // back to page 1 is visible.
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral("-5")}) {
        typePage(form, QStringLiteral("3"));
        typePage(form, typed);
        QCOMPARE(text(form, "pageEdit"), QStringLiteral("1"));
        QCOMPARE(form.Members().front().strName, std::string("Member 1"));
    }
    form.on_nextBtn_clicked();
    QCOMPARE(text(form, "pageEdit"), QStringLiteral("2"));
    QCOMPARE(pagingButtons(form), QStringLiteral("FPNL"));
    form.on_lastBtn_clicked();
    form.on_nextBtn_clicked(); // nothing beyond the last page
    QCOMPARE(text(form, "pageEdit"), QStringLiteral("3"));

    // Index 1 of the size combo gives 24 rows per page per the asserts. 33 members then split into
    // 24 and 9, giving "/2", and a size change returns to page 1.
    choosePageSize(form, 1);
    QCOMPARE(text(form, "pageEdit"), QStringLiteral("1"));
    QCOMPARE(text(form, "totalNumberLable"), QStringLiteral("/2"));
    QCOMPARE(form.Members().size(), 24);
    QCOMPARE(form.Members().front().strName, std::string("Member 1"));
}

void TstFaceLibForm::noLibraryShowsAnEmptyPage()
{
    const int empty = LibraryWith(FACE_LIB_BLACK, "Empty", 0);
    FaceLibForm form;
    // With no library chosen the form still reports one page and disables all four paging buttons.
    QCOMPARE(text(form, "totalNumberLable"), QStringLiteral("/1"));
    QCOMPARE(pagingButtons(form), QStringLiteral("----"));
    // Clears the call log so the count below sees only what the page-size change does. Without a
    // library it must not query.
    SvcTest::ClearCalls();
    choosePageSize(form, 2);
    QCOMPARE(text(form, "pageEdit"), QStringLiteral("1"));
    QCOMPARE(SvcTest::CountCalls("FaceQueryLib"), 0);
    // A library with zero members behaves like no library: no paging and an empty model.
    form.OnQueryLib(empty);
    QCOMPARE(pagingButtons(form), QStringLiteral("----"));
    QCOMPARE(form.Model()->rowCount(), 0);
}

void TstFaceLibForm::removingTheShownLibraryEmptiesThePage()
{
    const int shown = LibraryWith(FACE_LIB_BLACK, "Shown", 20);
    FaceLibForm form;
    // Selects the library through the form's own FaceLibList, clicking the first tree row with -1,
    // rather than calling OnQueryLib directly.
    auto* list = form.findChild<FaceLibList*>();
    QModelIndex row = list->findChild<QAbstractItemView*>()->model()->index(0, 0);
    list->on_pushTreeItemButton(-1, row);
    QCOMPARE(form.LibraryId(), shown);
    QCOMPARE(form.Members().size(), 16);
    QCOMPARE(pagingButtons(form), QStringLiteral("--NL"));

    // Deletes the shown library through the service. Deliver dispatches the resulting event, after
    // which the form drops the library (id -1) and resets the paging.
    QCOMPARE(Svc()->FaceDeleteLib(shown), 0);
    Deliver();
    QCOMPARE(form.LibraryId(), -1);
    QVERIFY(form.Members().isEmpty());
    QCOMPARE(form.Model()->rowCount(), 0);
    QCOMPARE(text(form, "totalNumberLable"), QStringLiteral("/1"));
    QCOMPARE(pagingButtons(form), QStringLiteral("----"));
}

void TstFaceLibForm::tilesInRowsOfEight()
{
    const long long lib = SvcTest::AddFixtureFaceLibrary();
    FaceLibForm form;
    // The page size is chosen before the query, so the one query returns all 17 fixture members at
    // 24 per page. In rows of 8 that is 8, 8 and 1.
    choosePageSize(form, 1);
    form.OnQueryLib(int(lib));
    // Switches to the picture view: the grid becomes visible and the member list view is hidden.
    form.on_btnPic_clicked();
    auto* grid = form.findChild<PicTableWidget*>();
    QVERIFY(grid->isVisibleTo(&form));
    QVERIFY(!form.findChild<FaceLibMemberViewEx*>()->isVisibleTo(&form));
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(tilesOfRow(grid, 0).size(), 8);
    QCOMPARE(tilesOfRow(grid, 1).size(), 8);
    QCOMPARE(tilesOfRow(grid, 2).size(), 1);
    // The failure picture is built the way the tiles scale it, 154x186 with a fast transformation,
    // so the comparison can be pixel-exact.
    const QImage failed = QPixmap(QStringLiteral(":/pic/status/load_pic_fail_2.png"))
                              .scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .toImage();
    // Decoded by a worker: each photo shows as it comes.
    QTRY_COMPARE(pictureOf(tilesOfRow(grid, 0).at(6)), failed); // no photo
    // The last tile's photo is awaited before the unwaited checks of tiles 7 and 0 below.
    QTRY_VERIFY(!pictureOf(tilesOfRow(grid, 2).at(0)).isNull());
    QCOMPARE(pictureOf(tilesOfRow(grid, 0).at(7)), failed); // bytes that are no picture
    QVERIFY(pictureOf(tilesOfRow(grid, 0).at(0)) != failed);
    // The first tile carries the first member's id, and its text lines are that member's name and
    // ID number.
    FaceShowPictrueWdt* first = tilesOfRow(grid, 0).at(0);
    QCOMPARE(first->id(), int(form.Members().front().nId));
    QStringList lines;
    for (QLabel* label : first->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            lines << label->text();
    QCOMPARE(lines, (QStringList{"张三", "ID100"}));
    QCOMPARE(grid->rowHeight(0), first->height());
}

// Page 1's photos, still being decoded when page 2 shows, never land on page 2's tiles.
void TstFaceLibForm::turnedPageShowsItsOwnPhotos()
{
    // At the default 16 per page, page 2 holds only the 17th member.
    const long long lib = SvcTest::AddFixtureFaceLibrary();
    FaceLibForm form;
    // The picture view is chosen before the query, so page 1's decodes start at once and are still
    // pending when next is clicked.
    form.on_btnPic_clicked();
    form.OnQueryLib(int(lib));
    form.on_nextBtn_clicked();
    // waitForDone blocks until every pooled worker finishes. processEvents then delivers their
    // queued results, stale page-1 ones included.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents(); // all the workers reported
    auto* grid = form.findChild<PicTableWidget*>();
    QCOMPARE(tilesOfRow(grid, 0).size(), 1);
    // Decodes the member's own bytes the same way as the expected picture. QImageReader scales to
    // 154x186, and the result is converted to RGB32 to match the pixmap-derived image.
    QBuffer bytes;
    bytes.setData(form.Members().front().byLibPic);
    QImageReader reader(&bytes);
    reader.setScaledSize(QSize(154, 186));
    const QImage own = reader.read();
    QVERIFY(!own.isNull());
    QCOMPARE(pictureOf(tilesOfRow(grid, 0).at(0)), own.convertToFormat(QImage::Format_RGB32));
}

// The tiles stay from page to page: a shorter page keeps no tile beyond its members, and no
// tick, current frame, text line or photo of the page before.
void TstFaceLibForm::keptTilesShowOnlyTheirMember()
{
    const long long lib = SvcTest::AddFixtureFaceLibrary(); // 17: page 2 holds one
    FaceLibForm form;
    form.OnQueryLib(int(lib));
    form.on_btnPic_clicked();
    auto* grid = form.findChild<PicTableWidget*>();
    auto* all = form.findChild<QCheckBox*>(QStringLiteral("AllChk"));
    // Waits for page 1's first photo so that there is a photo that could be left behind on the
    // kept tile.
    QTRY_VERIFY(!pictureOf(tilesOfRow(grid, 0).at(0)).isNull());
    // Ticks Select All and makes tile (0,0) current. The current tile is recognised by the frame
    // colour in its style sheet.
    all->click();
    grid->setCurrentCell(0, 0);
    const QString currentFrame = QStringLiteral("rgb(255, 153, 51)");
    QVERIFY(tilesOfRow(grid, 0).at(0)->styleSheet().contains(currentFrame));

    // Page 2 shrinks the grid to one row with one tile.
    form.on_nextBtn_clicked();
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(tilesOfRow(grid, 0).size(), 1);
    FaceShowPictrueWdt* tile = tilesOfRow(grid, 0).at(0);
    QCOMPARE(tile->id(), int(form.Members().front().nId));
    QCOMPARE(linesOf(tile), linesOf(form.Members().front()));
    QVERIFY(pictureOf(tile).isNull()); // its own photo is still on its way
    QVERIFY(!tile->checkBox()->isChecked());
    QVERIFY(!all->isChecked());
    QVERIFY(!tile->styleSheet().contains(currentFrame));
    // GetCheckedIds fills the list with the ids of ticked tiles; none may survive from page 1.
    QList<int> ticked;
    grid->GetCheckedIds(ticked);
    QVERIFY(ticked.isEmpty());
    QTRY_VERIFY(!pictureOf(tile).isNull());

    // Back on page 1, all 16 tiles show their members in order and unticked, so the earlier Select
    // All is not restored.
    form.on_prevBtn_clicked();
    const QList<FaceShowPictrueWdt*> tiles = tilesOfRow(grid, 0) + tilesOfRow(grid, 1);
    QCOMPARE(tiles.size(), 16);
    for (int i = 0; i < tiles.size(); ++i) {
        QCOMPARE(tiles.at(i)->id(), int(form.Members().at(i).nId));
        QCOMPARE(linesOf(tiles.at(i)), linesOf(form.Members().at(i)));
        QVERIFY(!tiles.at(i)->checkBox()->isChecked());
    }
}

void TstFaceLibForm::selectAllBothWays()
{
    const long long lib = SvcTest::AddFixtureFaceLibrary();
    FaceLibForm form;
    form.OnQueryLib(int(lib));
    form.on_btnPic_clicked();
    auto* grid = form.findChild<PicTableWidget*>();
    auto* all = form.findChild<QCheckBox*>(QStringLiteral("AllChk"));
    QList<FaceShowPictrueWdt*> tiles = tilesOfRow(grid, 0) + tilesOfRow(grid, 1);
    QCOMPARE(tiles.size(), 16);
    // Select All is checked before each click, so it must stay unticked through the first 15 ticks
    // and turn on only after the 16th.
    for (FaceShowPictrueWdt* tile : tiles) {
        QVERIFY(!all->isChecked());
        tile->checkBox()->click();
    }
    QVERIFY(all->isChecked());
    // Unticking any single tile clears Select All.
    tiles.at(3)->checkBox()->click();
    QVERIFY(!all->isChecked());
    // Select All drives every tile both ways: one click ticks all 16, the next unticks all 16.
    all->click();
    for (FaceShowPictrueWdt* tile : tiles)
        QVERIFY(tile->checkBox()->isChecked());
    all->click();
    for (FaceShowPictrueWdt* tile : tiles)
        QVERIFY(!tile->checkBox()->isChecked());
}

void TstFaceLibForm::inUseRefusesEveryChange()
{
    const long long lib = SvcTest::AddFixtureFaceLibrary();
    // Marks the fixture library as used by a task before the form loads it.
    UseLibrary(lib);
    FaceLibForm form;
    form.OnQueryLib(int(lib));
    // Ticks every row so that the delete button has targets and the refusal comes from the in-use
    // check.
    form.Model()->CheckAll();
    // Questions captures the question boxes. All three actions are refused with the same in-use
    // text and no FaceDelete call.
    Questions questions;
    SvcTest::ClearCalls();
    form.on_btnDel_clicked();
    form.OnEditMember(3);
    form.OnDelMember(3);
    const QString inUse = QStringLiteral("2: This face library is in use and cannot be edited.");
    QCOMPARE(questions.Take(), (QStringList{inUse, inUse, inUse}));
    QCOMPARE(SvcTest::CountCalls("FaceDelete"), 0);
    // A row beyond the page is ignored before any question.
    form.OnDelMember(16);
    // Row 16 is one past the last row, 15, of a 16-member page, so the call returns without asking
    // anything.
    QVERIFY(questions.Take().isEmpty());
}

void TstFaceLibForm::deleteNeedsAChoice()
{
    const long long lib = SvcTest::AddFixtureFaceLibrary();
    FaceLibForm form;
    form.OnQueryLib(int(lib));
    Questions questions;
    // With nothing ticked the page shows a message, not a question.
    form.on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Please select at least one image."});
    QVERIFY(questions.Take().isEmpty());

    // Ticks row 2 through the model's CheckStateRole, as the row's checkbox would, and keeps its
    // id for the check after deletion.
    form.Model()->setData(form.Model()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    const long long checked = form.Members().at(2).nId;
    form.on_btnDel_clicked();
    QCOMPARE(questions.Take(), QStringList{"1: Do you want to delete it?"});
    // After Deliver the page reloads: 17 members minus one still fill page 1 with 16 rows, and the
    // deleted id is gone.
    Deliver();
    QCOMPARE(form.Members().size(), 16);
    QVERIFY(std::none_of(form.Members().begin(),
                         form.Members().end(),
                         [checked](const CFaceInfo& m) { return m.nId == checked; }));
    // A fully successful delete raises no message.
    QVERIFY(m_messages->TakeTyped().isEmpty());
}

void TstFaceLibForm::refusedDeletesAreReported()
{
    const long long lib = SvcTest::AddFixtureFaceLibrary();
    FaceLibForm form;
    form.OnQueryLib(int(lib));
    // The library refuses two members.
    SvcTest::FailItem("FaceDelete", form.Members().at(0).nId, SVC_ERR_NOT_FOUND);
    SvcTest::FailItem("FaceDelete", form.Members().at(1).nId, SVC_ERR_NOT_FOUND);
    Questions questions;
    // Deleting row 0 alone reports the service's error text for the refused item.
    form.OnDelMember(0);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND)});
    // Rows 1 and 2 are ticked; row 1 is refused and row 2 deleted. The batch reports a one-and-one
    // summary instead of an error text.
    form.Model()->setData(form.Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    form.Model()->setData(form.Model()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    form.on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Result: 1 succeeded, 1 failed."});
    // FailNext fails the next FaceDelete call as a whole, and a single delete of row 3 shows that
    // error's text.
    SvcTest::FailNext("FaceDelete", SVC_ERR_DB_OPERATE);
    form.OnDelMember(3);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
}

void TstFaceLibForm::editIconOpensTheMemberDialog()
{
    const long long lib = SvcTest::AddFixtureFaceLibrary();
    FaceLibForm form;
    form.OnQueryLib(int(lib));
    QString shownName;
    // WhenShown runs once the member dialog appears. It reads the name field and cancels, so
    // OnEditMember returns.
    WhenShown<FaceLibMemberDlg>([&shownName](FaceLibMemberDlg* dlg) {
        shownName = dlg->findChild<QLineEdit*>(QStringLiteral("oName"))->text();
        dlg->on_btnCancel_clicked();
    });
    // Row 4 is the fifth fixture member on page 1, named "Person 5".
    form.OnEditMember(4);
    QCOMPARE(shownName, QStringLiteral("Person 5"));
}

void TstFaceLibForm::memberEventsReloadOnlyTheShownLibrary()
{
    // 20 members make pages of 16 and 4. The other library's 3 members let an event arrive for a
    // library that is not shown.
    const int shown = LibraryWith(FACE_LIB_BLACK, "Shown", 20);
    const int other = LibraryWith(FACE_LIB_BLACK, "Other", 3);
    FaceLibForm form;
    form.OnQueryLib(shown);
    form.on_nextBtn_clicked();
    QCOMPARE(text(form, "pageEdit"), QStringLiteral("2"));

    // Edits a member of the other library through the service. Its event must cause no query, and
    // the page stays on page 2.
    CFaceMemberQueryCond cond;
    int total = 0;
    std::list<CFaceInfo> members;
    QCOMPARE(Svc()->FaceQueryLib(other, cond, total, members), 0);
    CFaceInfo edited = members.front();
    edited.strName = "Changed";
    SvcTest::ClearCalls();
    QCOMPARE(Svc()->FaceEditInfo(other, edited), 0);
    Deliver();
    QCOMPARE(SvcTest::CountCalls("FaceQueryLib"), 0);
    QCOMPARE(text(form, "pageEdit"), QStringLiteral("2"));

    // While an import runs the page waits for its one refresh.
    form.OnRefreshLater(true, false);
    // While the refresh is deferred, deleting the first member of page 2 triggers no query when
    // its event is delivered.
    std::list<CBatchTaskResult> items{{form.Members().front().nId, 0}};
    QCOMPARE(Svc()->FaceDelete(shown, items), 0);
    Deliver();
    QCOMPARE(SvcTest::CountCalls("FaceQueryLib"), 0);
    // Ending the wait refreshes once: back to page 1, with 19 members still on two pages.
    form.OnRefreshLater(false, true);
    QCOMPARE(text(form, "pageEdit"), QStringLiteral("1"));
    QCOMPARE(text(form, "totalNumberLable"), QStringLiteral("/2"));

    // Back on page 2, deleting one of its members reloads at once. 18 members stay "/2", the page
    // edit returns to 1, and page 1 shows 16 members.
    form.on_nextBtn_clicked();
    items = {{form.Members().front().nId, 0}};
    QCOMPARE(Svc()->FaceDelete(shown, items), 0);
    Deliver();
    QCOMPARE(text(form, "pageEdit"), QStringLiteral("1"));
    QCOMPARE(text(form, "totalNumberLable"), QStringLiteral("/2"));
    QCOMPARE(form.Members().size(), 16);
}

void TstFaceLibForm::attributeColumnsFollowTheFlags()
{
    FaceLibForm form;
    auto* view = form.findChild<FaceLibMemberViewEx*>();
    // Column 6 is attribute 1 and column 9 attribute 4. Column 9 starts hidden because the
    // fixture's attribute 4 is disabled.
    QCOMPARE(form.Model()->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Attribute1"));
    QVERIFY(!view->isColumnHidden(6));
    QVERIFY(view->isColumnHidden(9));
    // Disables and renames property 1. After Deliver its column hides and its header takes the new
    // name, while the Operation column stays at 11.
    CCustomProperty prop;
    QCOMPARE(Svc()->FaceGetPropertyInfo(1, prop), 0);
    prop.bEnable = 0;
    prop.strName = "Height";
    QCOMPARE(Svc()->FaceEditProperty(prop), 0);
    Deliver();
    QVERIFY(view->isColumnHidden(6));
    QCOMPARE(form.Model()->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Height"));
    QCOMPARE(form.Model()->headerData(11, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Operation"));
}

void TstFaceLibForm::typeTexts()
{
    // Clears the log so the HasLogLine checks see only these calls.
    SvcTest::ClearLog();
    QCOMPARE(FaceLibForm::getLibTypeText(1), QStringLiteral("Whitelist"));
    // Library type 2 gives empty text, while ID type 5 gives "Other"; both are logged at level 3
    // as invalid.
    QCOMPARE(FaceLibForm::getLibTypeText(2), QString());
    QCOMPARE(FaceLibForm::getIdTypeText(2), QStringLiteral("Driver's License"));
    QCOMPARE(FaceLibForm::getIdTypeText(5), QStringLiteral("Other"));
    QCOMPARE(FaceLibForm::getGenderText(false), QStringLiteral("Female"));
    QVERIFY(SvcTest::HasLogLine(3, "Invalid face type [2]"));
    QVERIFY(SvcTest::HasLogLine(3, "Invalid ID type [5]"));
}

} // namespace face_tst_face_libform

// Builds the test main around this class. The moc include follows because Q_OBJECT is declared in
// this .cpp file.
OMNILO_TEST_MAIN(face_tst_face_libform::TstFaceLibForm)
#include "tst_face_libform.moc"
