// The face library list and its dialog on the fixture site.
#include "common/txt_err_code.h"
#include "face/face_lib_dlg.h"
#include "face/face_lib_list.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "face_fixture.h"
#include "test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>

#include <memory>

namespace face_tst_face_lib_list {

using namespace FaceFixture;

namespace {

// Takes the model of the list's first TreeViewEx child and casts it to TreeModel.
TreeModel* modelOf(FaceLibList& list)
{
    return static_cast<TreeModel*>(list.findChild<TreeViewEx*>()->model());
}

int rowOf(FaceLibList& list, int libId)
{
    // Searches top-level rows only, matching each item's bean id as an int; -1 when the library is
    // not listed.
    TreeModel* model = modelOf(list);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->ItemOf(model->index(row, 0))->bean.id.toInt() == libId)
            return row;
    }
    return -1;
}

// The id of the node button the library's row shows.
int buttonOf(FaceLibList& list, int libId)
{
    TreeModel* model = modelOf(list);
    const TreeItem* item = model->ItemOf(model->index(rowOf(list, libId), 0));
    // Returns -2 when the row is missing or shows other than exactly one button; the tooltip
    // checks below read id 0 as "In Use" and 1 as "Not In Use".
    return item && item->Buttons().size() == 1 ? item->Buttons().front().id : -2;
}

void clickRow(FaceLibList& list, int libId)
{
    QModelIndex index = modelOf(list)->index(rowOf(list, libId), 0);
    // Making the row current and then passing button -1 acts as a click on the row itself, which
    // the list answers with query_lib for that library, as removingTheClickedLibraryTellsTheOwner
    // checks.
    list.findChild<TreeViewEx*>()->setCurrentIndex(index);
    list.on_pushTreeItemButton(-1, index);
}

} // namespace

class TstFaceLibList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inUseButtonsFollowTheTasks();
    void removingTheClickedLibraryTellsTheOwner();
    void editAndDeleteNeedALibrary();
    void deleteAsksAndReportsTheRefusal();
    void dialogAddsAndRenames();
    void dialogKeepsARefusedName();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstFaceLibList::init()
{
    FreshLoggedIn();
    m_messages.reset(new MessageProbe);
}

void TstFaceLibList::cleanup()
{
    m_messages.reset();
    // Faults set through the service hooks are cleared so they do not carry into the next test.
    SvcTest::ClearFaults();
}

void TstFaceLibList::inUseButtonsFollowTheTasks()
{
    QList<int> ids;
    // 30 blacklists and one whitelist: SetLibType(FACE_LIB_BLACK) must show only the 30, and the
    // 250 by 200 window forces a scroll bar.
    for (int i = 0; i < 30; ++i)
        ids << LibraryWith(FACE_LIB_BLACK, qPrintable(QStringLiteral("Lib %1").arg(i)), 0);
    LibraryWith(FACE_LIB_WHITE, "White", 0);
    FaceLibList list;
    list.SetLibType(FACE_LIB_BLACK);
    list.resize(250, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(modelOf(list)->rowCount(), 30);
    QCOMPARE(buttonOf(list, ids[25]), 1);

    clickRow(list, ids[25]);
    QScrollBar* scroll = list.findChild<TreeViewEx*>()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    // One below the maximum is a position that a refresh resetting the view would change.
    scroll->setValue(scroll->maximum() - 1);
    const int scrolled = scroll->value();

    const long long task = UseLibrary(ids[25]);
    // Using the library flips its button to 0 while the current row and the scroll position
    // survive the refresh.
    Deliver();
    QCOMPARE(buttonOf(list, ids[25]), 0);
    QCOMPARE(modelOf(list)->GetCurrentId().toInt(), ids[25]);
    QCOMPARE(scroll->value(), scrolled);

    list.OnMouseOverTreeButton(0);
    QCOMPARE(QToolTip::text(), QStringLiteral("In Use"));
    list.OnMouseOverTreeButton(1);
    QCOMPARE(QToolTip::text(), QStringLiteral("Not In Use"));

    // Ending the task flips the button back to 1 and still keeps the current library.
    QVERIFY(SvcTest::RemoveFaceTask(task));
    Deliver();
    QCOMPARE(buttonOf(list, ids[25]), 1);
    QCOMPARE(modelOf(list)->GetCurrentId().toInt(), ids[25]);
}

void TstFaceLibList::removingTheClickedLibraryTellsTheOwner()
{
    const int shown = LibraryWith(FACE_LIB_BLACK, "Shown", 2);
    const int other = LibraryWith(FACE_LIB_BLACK, "Other", 0);
    FaceLibList list;
    list.SetLibType(FACE_LIB_BLACK);
    QSignalSpy queried(&list, &FaceLibList::query_lib);
    clickRow(list, shown);
    QCOMPARE(queried.takeFirst().at(0).toInt(), shown);

    // Deleting another library only removes its row; deleting the shown one then emits query_lib
    // with -1 and clears the queried id.
    QCOMPARE(Svc()->FaceDeleteLib(other), 0);
    Deliver();
    QCOMPARE(queried.count(), 0);
    QCOMPARE(modelOf(list)->rowCount(), 1);

    QCOMPARE(Svc()->FaceDeleteLib(shown), 0);
    Deliver();
    QCOMPARE(queried.count(), 1);
    QCOMPARE(queried.takeFirst().at(0).toInt(), -1);
    QCOMPARE(list.QueriedLibraryId(), -1);
    QCOMPARE(modelOf(list)->rowCount(), 0);
}

void TstFaceLibList::editAndDeleteNeedALibrary()
{
    LibraryWith(FACE_LIB_BLACK, "One", 0);
    FaceLibList list;
    list.SetLibType(FACE_LIB_BLACK);
    Questions questions;
    SvcTest::ClearCalls();
    // With no row selected both buttons show a type-1 message, ask nothing and call neither
    // FaceGetLibInfo nor FaceDeleteLib.
    list.on_btnEdit_clicked();
    list.on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{"1: Please select a library.", "1: Please select a library."}));
    QVERIFY(questions.Take().isEmpty());
    QCOMPARE(SvcTest::CountCalls("FaceGetLibInfo") + SvcTest::CountCalls("FaceDeleteLib"), 0);
}

void TstFaceLibList::deleteAsksAndReportsTheRefusal()
{
    const int used = LibraryWith(FACE_LIB_BLACK, "Used", 1);
    UseLibrary(used);
    FaceLibList list;
    list.SetLibType(FACE_LIB_BLACK);
    clickRow(list, used);
    {
        // The scoped Questions answers 0 for No and is gone at the closing brace; No must leave
        // FaceDeleteLib uncalled.
        Questions no(0);
        list.on_btnDel_clicked();
        QCOMPARE(no.Take(), QStringList{"1: Do you want to delete it?"});
    }
    QCOMPARE(SvcTest::CountCalls("FaceDeleteLib"), 0);
    Questions yes;
    list.on_btnDel_clicked();
    // With the second answer the delete is tried, but the library is in use, so the service's
    // error text is shown as a type-0 message and the row stays.
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FACE_LIB_IN_USE)});
    Deliver();
    QCOMPARE(modelOf(list)->rowCount(), 1);
}

void TstFaceLibList::dialogAddsAndRenames()
{
    CFaceLibInfo fresh;
    fresh.nType = FACE_LIB_WHITE;
    // A default CFaceLibInfo with only a type puts the dialog in add mode, labelled by that type,
    // with an empty name limited to 20 characters.
    FaceLibDlg add(fresh, nullptr);
    QVERIFY(add.IsAdd());
    QCOMPARE(add.findChild<QLabel*>(QStringLiteral("lblType"))->text(),
             QStringLiteral("Whitelist"));
    auto* name = add.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    QCOMPARE(name->text(), QString());
    QCOMPARE(name->maxLength(), 20);
    add.show();
    // OK with an empty name keeps the dialog open, shows a type-0 message and adds nothing.
    add.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(add.isVisible());
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Please enter a name."});
    QCOMPARE(SvcTest::CountCalls("FaceAddLib"), 0);
    // A non-ASCII name is accepted and stored unchanged as the only whitelist.
    name->setText(QStringLiteral("访客 Guests"));
    add.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(add.result(), int(QDialog::Accepted));
    std::list<CFaceLibInfo> libs;
    QCOMPARE(Svc()->FaceGetLib(FACE_LIB_WHITE, libs), 0);
    QCOMPARE(libs.size(), size_t(1));
    QCOMPARE(libs.front().strName, std::string("访客 Guests"));

    // The Edit button renames the current library through the same dialog.
    FaceLibList list;
    list.SetLibType(FACE_LIB_WHITE);
    clickRow(list, int(libs.front().nId));
    // The hook edits the dialog when the list shows it; the rename must keep the library's type.
    WhenShown<FaceLibDlg>([](FaceLibDlg* dlg) {
        dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Renamed"));
        dlg->on_btnOK_clicked();
    });
    list.on_btnEdit_clicked();
    CFaceLibInfo renamed;
    QCOMPARE(Svc()->FaceGetLibInfo(libs.front().nId, renamed), 0);
    QCOMPARE(renamed.strName, std::string("Renamed"));
    QCOMPARE(renamed.nType, FACE_LIB_WHITE);
}

void TstFaceLibList::dialogKeepsARefusedName()
{
    LibraryWith(FACE_LIB_BLACK, "Taken", 0);
    const int mine = LibraryWith(FACE_LIB_BLACK, "Mine", 0);
    CFaceLibInfo lib;
    QCOMPARE(Svc()->FaceGetLibInfo(mine, lib), 0);
    // A library read from the service opens the dialog in edit mode; a name another library holds
    // is refused, and the dialog stays open with the entered text so it can be changed.
    FaceLibDlg dlg(lib, nullptr);
    QVERIFY(!dlg.IsAdd());
    dlg.show();
    auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    name->setText(QStringLiteral("Taken"));
    dlg.on_btnOK_clicked();
    QVERIFY(dlg.isVisible());
    QCOMPARE(name->text(), QStringLiteral("Taken"));
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NAME_EXISTS)});
}

} // namespace face_tst_face_lib_list

OMNILO_TEST_MAIN(face_tst_face_lib_list::TstFaceLibList)
#include "tst_face_lib_list.moc"
