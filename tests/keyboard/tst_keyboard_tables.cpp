// The keyboard page's camera and wall tables: loading, sorting, filtering, the header toggle,
// ticks kept over reloads, and edits and deletes the library refuses.
#include "keyboard_fixture.h"

#include "keyboard/keyboard_cam_modify_dlg.h"
#include "keyboard/keyboard_camera_cfg.h"
#include "keyboard/keyboard_info_model.h"
#include "keyboard/keyboard_widget.h"
#include "keyboard/keyboard_xwwall_cfg.h"
#include "keyboard/keyboard_xwwall_mod_dlg.h"

#include "common/custom_edit.h"
#include "common/pinyin_manager.h"
#include "common/txt_err_code.h"
#include "test_main.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace keyboard_tst_keyboard_tables {

using namespace KeyboardFixture;

namespace {

// Shorthand for the library singleton that the tests program and query directly.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// One of the two tables, by what tells them apart.
struct Table
{
    // Object name of the table's own widget inside the page; the view and both buttons are looked
    // up under it.
    QString host;
    QString edit;
    QString del;
    QString view;
    // Library call names in the form that SvcTest::CountCalls, FailNext and FailFor take them.
    std::string modifyOp;
    std::string removeOp;
};

// editTo and the data-driven tests tell the two tables apart by comparing host against
// kCamera.host.
const Table kCamera{QStringLiteral("cameraInfo"), QStringLiteral("oModifyCameraInfo"),
                    QStringLiteral("oDelCameraInfo"), QStringLiteral("cameraTableView"),
                    "NetKBModifyCamera", "NetKBRemoveCamera"};
const Table kWall{QStringLiteral("dxwallInfo"), QStringLiteral("btn_ModifyXWWallInfo"),
                  QStringLiteral("btn_DelXWWallInfo"), QStringLiteral("XWWallTableView"),
                  "NetKBModifyXWWall", "NetKBRemoveXWWall"};

} // namespace

} // namespace keyboard_tst_keyboard_tables

// Lets Table be used as a QTest data column and read with QFETCH; Qt requires this macro at global
// scope, which is why the namespace is closed around it.
Q_DECLARE_METATYPE(keyboard_tst_keyboard_tables::Table)

namespace keyboard_tst_keyboard_tables {

class TstKeyboardTables : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cameraTableSortedByNameAtFirst();
    void tickColumnKeepsItsWidthUnderTheApplicationFont();
    void ticksOutliveReloads();
    void headerToggleChecksTheShownRows();
    void filterAndStreamTexts();
    void eachKindReloadsItsOwnTable();
    void wallNumbersSortAsText();

    void editNeedsOneLiveTick_data();
    void editNeedsOneLiveTick();
    void refusedEditKeepsTheRow_data();
    void refusedEditKeepsTheRow();
    void deleteStopsAtTheFirstRefusal_data();
    void deleteStopsAtTheFirstRefusal();

private:
    QWidget* host(const Table& t) const { return m_page->findChild<QWidget*>(t.host); }
    QTableView* view(const Table& t) const { return host(t)->findChild<QTableView*>(t.view); }
    KeyboardInfoModel* model(const Table& t) const
    {
        return qobject_cast<KeyboardInfoModel*>(view(t)->model());
    }
    QStringList column(const Table& t, int c, bool shownOnly = false) const;
    // Row of an entry by its keyboard number, or -1 once a reload has dropped it.
    int rowOf(const Table& t, int number) const { return model(t)->Numbers().indexOf(number); }
    void tick(const Table& t, int number)
    {
        // The value 2 is Qt::Checked.
        model(t)->setData(model(t)->index(rowOf(t, number), 0), 2, Qt::CheckStateRole);
    }
    void click(const Table& t, const QString& button)
    {
        host(t)->findChild<QPushButton*>(button)->click();
    }
    // Answers the table's editor with a number.
    void editTo(const Table& t, int number);

    // m_messages is created before the page and reset after it, so messages the page raises while
    // it lives are always collected.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<KeyboardWidget> m_page;
};

void TstKeyboardTables::init()
{
    // Every test starts from the same fixture site; besides the entries programmed below, the
    // fixture supplies entry 7 on the camera side.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    LogIn();
    std::list<long long> cameras{MakeChannelId(1, 0), MakeChannelId(2, 0), MakeChannelId(2, 2)};
    QCOMPARE(svc()->NetKBSetCamera(cameras), 0);
    std::list<long long> walls{1, 2};
    QCOMPARE(svc()->NetKBSetXWWall(walls), 0);
    // Adds wall entry 3, so the wall table holds 1, 2 and 3.
    QVERIFY(SvcTest::ProgramKeyboardWall(3, 903));
    // Events from this setup are flushed before the page exists, so the page loads the finished
    // state rather than reacting to these changes.
    SvcTest::FlushEvents();
    m_messages.reset(new MessageProbe);
    m_page.reset(new KeyboardWidget(nullptr));
    m_page->resize(800, 700);
    m_page->show();
    // Calls the page made while loading are cleared, so CountCalls in each test counts only what
    // that test triggers.
    SvcTest::ClearCalls();
}

void TstKeyboardTables::cleanup()
{
    m_page.reset();
    m_messages.reset();
    SvcTest::ClearFaults();
}

// Reads display texts in model row order; the filter hides rows in the view instead of removing
// them from the model, so shownOnly asks the view which rows are hidden.
QStringList TstKeyboardTables::column(const Table& t, int c, bool shownOnly) const
{
    QStringList texts;
    for (int row = 0; row < model(t)->rowCount(); ++row) {
        if (!shownOnly || !view(t)->isRowHidden(row))
            texts << model(t)->index(row, c).data().toString();
    }
    return texts;
}

// OnDialog arranges an answer for the next editor that opens, so editTo must be called before the
// click that opens that editor, as in refusedEditKeepsTheRow.
void TstKeyboardTables::editTo(const Table& t, int number)
{
    // Types the new number into the editor and confirms it.
    const auto answer = [number](QDialog* editor) {
        editor->findChild<CustomEdit*>(QStringLiteral("keyboardCode"))->setText(QString::number(number));
        editor->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    };
    if (t.host == kCamera.host)
        OnDialog<KeyboardCamModifyDlg>(answer);
    else
        OnDialog<KeyboardXWWallModDlg>(answer);
}

void TstKeyboardTables::cameraTableSortedByNameAtFirst()
{
    // Column 2 holds the names; after the initial load they must already be in pinyin order, with
    // no sort requested.
    const QStringList names = column(kCamera, 2);
    QCOMPARE(names.size(), 4);
    for (int i = 1; i < names.size(); ++i)
        QVERIFY(PinyinManager::GetInstance()->Compare(names.at(i - 1), names.at(i)) <= 0);
    QCOMPARE(model(kCamera)->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Keyboard No."));
}

// The application's font (12 points, as the client sets it after login) makes a header's own
// minimum wider than the 25-pixel tick column; the column keeps its 25 through a relayout.
void TstKeyboardTables::tickColumnKeepsItsWidthUnderTheApplicationFont()
{
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSize(12);
    QApplication::setFont(font);
    QHeaderView probe(Qt::Horizontal);
    QVERIFY(probe.minimumSectionSize() > 25);
    QTableView* cameras = view(kCamera);
    // Columns are only laid out once the window is exposed, so the widths read before this would
    // mean nothing.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    const int last = cameras->columnWidth(3);
    m_page->resize(1100, 700);
    // The stretched column growing shows that the relayout really happened before the tick column
    // is measured.
    QTRY_VERIFY(cameras->columnWidth(3) > last); // the stretched column followed
    QCOMPARE(cameras->columnWidth(0), 25);
    QApplication::setFont(before);
}

void TstKeyboardTables::ticksOutliveReloads()
{
    // Entry 2 is ticked, then a new entry 9 arrives through the library and Deliver reloads the
    // table to five rows; the tick follows entry 2 to its new row, so ticks are kept by entry
    // number, not by row.
    tick(kCamera, 2);
    QVERIFY(SvcTest::ProgramKeyboardCamera(9, MakeChannelId(2, 3), 1));
    Deliver();
    QCOMPARE(model(kCamera)->rowCount(), 5);
    QCOMPARE(model(kCamera)->index(rowOf(kCamera, 2), 0).data(Qt::CheckStateRole).toInt(), 2);
    QCOMPARE(model(kCamera)->CheckedIds(), QList<int>{2});
}

void TstKeyboardTables::headerToggleChecksTheShownRows()
{
    // Moves entry 3 to the stream whose text is "Sub Stream", making it the only row that filter
    // shows.
    QCOMPARE(svc()->NetKBModifyCamera(CNetKBCameraInfo{3, 1, MakeChannelId(2, 2)}), 0);
    Deliver();
    auto* cfg = static_cast<KeyboardCameraCfg*>(host(kCamera));
    cfg->onFilter(QStringLiteral("Sub Stream"));
    QCOMPARE(column(kCamera, 1, true), QStringList{QStringLiteral("3")});
    cfg->onCameraInfoViewHeaderClicked(0);
    QCOMPARE(model(kCamera)->CheckedIds(), QList<int>{3});
    // The hidden entries are still unticked: a second press ticks the shown rows again.
    cfg->onCameraInfoViewHeaderClicked(0);
    QCOMPARE(model(kCamera)->CheckedIds(), QList<int>{3});
    cfg->onFilter(QString());
    // With every row shown, a press ticks all four entries while any of them is unticked, and the
    // next press, finding all ticked, clears them.
    cfg->onCameraInfoViewHeaderClicked(0);
    QCOMPARE(model(kCamera)->CheckedIds().size(), 4);
    cfg->onCameraInfoViewHeaderClicked(0);
    QVERIFY(model(kCamera)->CheckedIds().isEmpty());
}

void TstKeyboardTables::filterAndStreamTexts()
{
    // The fixture's entry 7 runs on stream 5, which has no text.
    QCOMPARE(model(kCamera)->index(rowOf(kCamera, 7), 3).data().toString(), QString());
    QCOMPARE(model(kCamera)->index(rowOf(kCamera, 1), 3).data().toString(),
             QStringLiteral("Main Stream"));
    // The filter matches the number column too: "7" keeps entry 7 and hides entry 1.
    static_cast<KeyboardCameraCfg*>(host(kCamera))->onFilter(QStringLiteral("7"));
    QVERIFY(column(kCamera, 1, true).contains(QStringLiteral("7")));
    QVERIFY(!column(kCamera, 1, true).contains(QStringLiteral("1")));
}

// Each change must reload only the table it concerns: a camera entry reloads cameras, while a wall
// entry or a renamed video wall reloads walls and leaves the camera call count at 1.
void TstKeyboardTables::eachKindReloadsItsOwnTable()
{
    QVERIFY(SvcTest::ProgramKeyboardCamera(9, MakeChannelId(2, 3), 1));
    Deliver();
    QCOMPARE(SvcTest::CountCalls("NetKBGetCamera"), 1);
    QCOMPARE(SvcTest::CountCalls("NetKBGetXWWall"), 0);
    QVERIFY(SvcTest::ProgramKeyboardWall(4, 904));
    Deliver();
    QCOMPARE(SvcTest::CountCalls("NetKBGetXWWall"), 1);
    CVideoWallInfo wall;
    QCOMPARE(svc()->VideoWallGetWall(2, wall), 0);
    wall.name = "Renamed";
    QCOMPARE(svc()->VideoWallEditWall(wall), 0);
    Deliver();
    QCOMPARE(SvcTest::CountCalls("NetKBGetXWWall"), 2);
    QCOMPARE(SvcTest::CountCalls("NetKBGetCamera"), 1);
    QVERIFY(column(kWall, 2).contains(QStringLiteral("-Renamed")));
}

void TstKeyboardTables::wallNumbersSortAsText()
{
    QVERIFY(SvcTest::ProgramKeyboardWall(10, 910));
    Deliver();
    // Column 1 compares as text, so "10" sorts between "1" and "2".
    model(kWall)->sort(1, Qt::AscendingOrder);
    QCOMPARE(column(kWall, 1), (QStringList{QStringLiteral("1"), QStringLiteral("10"),
                                            QStringLiteral("2"), QStringLiteral("3")}));
}

// Shared as the data of the two tests that follow, so each runs once for each table.
void TstKeyboardTables::editNeedsOneLiveTick_data()
{
    QTest::addColumn<Table>("table");
    QTest::newRow("cameras") << kCamera;
    QTest::newRow("walls") << kWall;
}

void TstKeyboardTables::editNeedsOneLiveTick()
{
    QFETCH(Table, table);
    m_messages->Take();
    tick(table, 1);
    tick(table, 2);
    click(table, table.edit);
    // TakeTyped prefixes each text with its message type; two ticks count as no valid selection,
    // and the ticks stay as they were.
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Please select an item.")});
    QCOMPARE(model(table)->CheckedIds(), (QList<int>{1, 2}));

    // A tick whose entry went in a reload edits nothing.
    model(table)->UncheckAllEntries();
    tick(table, 1);
    // Entry 1 is removed behind the page's back, so after Deliver its tick points at nothing; the
    // edit must then refuse without calling the library.
    QCOMPARE(table.host == kCamera.host ? svc()->NetKBRemoveCamera(1) : svc()->NetKBRemoveXWWall(1), 0);
    Deliver();
    QCOMPARE(rowOf(table, 1), -1);
    click(table, table.edit);
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Please select an item.")});
    QCOMPARE(SvcTest::CountCalls(table.modifyOp), 0);
}

void TstKeyboardTables::refusedEditKeepsTheRow_data()
{
    editNeedsOneLiveTick_data();
}

void TstKeyboardTables::refusedEditKeepsTheRow()
{
    QFETCH(Table, table);
    m_messages->Take();
    tick(table, 2);
    // Only the next modify call fails, so the second attempt below goes through.
    SvcTest::FailNext(table.modifyOp, SVC_ERR_DB_OPERATE);
    editTo(table, 40);
    click(table, table.edit);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    QVERIFY(rowOf(table, 2) >= 0);
    QCOMPARE(rowOf(table, 40), -1);
    // A refused edit keeps the old row, yet the ticks are cleared all the same.
    QVERIFY(model(table)->CheckedIds().isEmpty());

    tick(table, 2);
    editTo(table, 40);
    click(table, table.edit);
    QVERIFY(rowOf(table, 40) >= 0);
    QCOMPARE(rowOf(table, 2), -1);
    QVERIFY(m_messages->Take().isEmpty());
}

void TstKeyboardTables::deleteStopsAtTheFirstRefusal_data()
{
    editNeedsOneLiveTick_data();
}

void TstKeyboardTables::deleteStopsAtTheFirstRefusal()
{
    QFETCH(Table, table);
    m_messages->Take();
    // A third entry that exists in each table: 7 from the fixture for cameras, 3 from init for
    // walls.
    const QList<int> third = table.host == kCamera.host ? QList<int>{7} : QList<int>{3};
    tick(table, 2);
    tick(table, 1);
    tick(table, third.first());
    // Declining the question must leave ticks and calls untouched.
    QuestionHelpers::AnswerQuestion(false);
    click(table, table.del);
    QCOMPARE(model(table)->CheckedIds(), (QList<int>{2, 1, third.first()}));
    QCOMPARE(SvcTest::CountCalls(table.removeOp), 0);

    // The removal of entry 1 is set to fail, so deletion in ticking order removes 2, stops at 1,
    // and never reaches the third entry: two calls and one plain error message.
    SvcTest::FailFor(table.removeOp, "1", SVC_ERR_NOT_FOUND);
    QuestionHelpers::AnswerQuestion(true);
    click(table, table.del);
    QCOMPARE(rowOf(table, 2), -1);
    QVERIFY(rowOf(table, 1) >= 0);
    QVERIFY(rowOf(table, third.first()) >= 0);
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND)});
    QVERIFY(model(table)->CheckedIds().isEmpty());
    QCOMPARE(SvcTest::CountCalls(table.removeOp), 2);
}

} // namespace keyboard_tst_keyboard_tables

OMNILO_TEST_MAIN(keyboard_tst_keyboard_tables::TstKeyboardTables)
#include "tst_keyboard_tables.moc"
