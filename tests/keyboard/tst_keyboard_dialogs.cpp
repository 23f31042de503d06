// The keyboard page's editors and pickers: the streams and numbers an editor accepts, what
// the pickers offer on the demo site and in which order they hand the picks over.
#include "keyboard_fixture.h"

#include "keyboard/keyboard_cam_modify_dlg.h"
#include "keyboard/keyboard_device_dlg.h"
#include "keyboard/keyboard_group_cache.h"
#include "keyboard/keyboard_xwwall_dlg.h"
#include "keyboard/keyboard_xwwall_mod_dlg.h"

#include "common/custom_edit.h"
#include "common/txt_err_code.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"
#include "test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace keyboard_tst_keyboard_dialogs {

using namespace KeyboardFixture;

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Uses the dialog's first TreeViewEx. Gives null if its model is not a TreeModel.
TreeModel* treeOf(QDialog* dialog)
{
    return qobject_cast<TreeModel*>(dialog->findChild<TreeViewEx*>()->model());
}

// Matches on both id and node type, since the same id is used with different types. Returns null
// when no item matches, which the tests use to show an item is left out.
TreeItem* node(TreeModel* model, qlonglong id, int nodeType)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    for (TreeItem* item : qAsConst(all)) {
        if (item->bean.IdValue() == id && item->bean.nodeType == nodeType)
            return item;
    }
    return nullptr;
}

void tick(TreeModel* model, TreeItem* item)
{
    // Sets check state 2, which is Qt::Checked, through the model, as ticking the box would.
    model->setData(model->IndexOfItem(item), 2, Qt::CheckStateRole);
}

QStringList topNames(TreeModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

// The last call's arguments.
std::string lastArgs(const std::string& op)
{
    std::string args = "none";
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op)
            args = call.args;
    }
    return args;
}

} // namespace

// cleanup also clears the injected service faults, so a FailNext or FailAlways cannot reach the
// next test.
class TstKeyboardDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cameraEditorStreams();
    void cameraEditorNumbers();
    void wallEditorNumbers();
    void cameraPickerOffers();
    void cameraPickerHandsOverLastFirst();
    void cameraPickerReadsTheGroupsAgainOnlyAfterAChange();
    void wallPicker();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstKeyboardDialogs::init()
{
    // Registered so that QSignalSpy can hold CNetKBCameraInfo arguments and give them back through
    // value().
    qRegisterMetaType<CNetKBCameraInfo>();
    TestSupport::FreshSite();
    LogIn();
    m_messages.reset(new MessageProbe);
}

void TstKeyboardDialogs::cleanup()
{
    m_messages.reset();
    SvcTest::ClearFaults();
}

void TstKeyboardDialogs::cameraEditorStreams()
{
    // The recorder offers two streams: a stored third stream opens and saves as the main one.
    KeyboardCamModifyDlg editor(nullptr);
    // The second list holds the numbers already in use; here that is only 8, the camera's own
    // number.
    editor.SetCameraInfo(CNetKBCameraInfo{8, 2, MakeChannelId(2, 5)}, {8});
    auto* streams = editor.findChild<QComboBox*>(QStringLiteral("cbxStreamType"));
    QCOMPARE(streams->count(), 2);
    QCOMPARE(streams->currentText(), QStringLiteral("Main Stream"));
    QSignalSpy sent(&editor, &KeyboardCamModifyDlg::sendCurrentCamInfo);
    editor.on_btnOK_clicked();
    // One emission, with stream 0 and the camera id unchanged, after which the dialog is accepted.
    QCOMPARE(sent.size(), 1);
    const auto saved = sent.at(0).at(0).value<CNetKBCameraInfo>();
    QCOMPARE(saved.streamType, 0);
    QCOMPARE(saved.cameraId, MakeChannelId(2, 5));
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // The name as the default group calls it.
    KeyboardCamModifyDlg renamed(nullptr);
    renamed.SetCameraInfo(CNetKBCameraInfo{2, 1, MakeChannelId(2, 1)}, {2});
    QCOMPARE(renamed.findChild<QLineEdit*>(QStringLiteral("editPublic"))->text(),
             QStringLiteral("Main Entrance 主入口"));
    // A stored stream 1 opens as the second entry.
    QCOMPARE(renamed.findChild<QComboBox*>()->currentIndex(), 1);
}

void TstKeyboardDialogs::cameraEditorNumbers()
{
    KeyboardCamModifyDlg editor(nullptr);
    // Own number 5, with 5 and 9 both in use.
    editor.SetCameraInfo(CNetKBCameraInfo{5, 0, MakeChannelId(1, 0)}, {5, 9});
    auto* number = editor.findChild<CustomEdit*>(QStringLiteral("keyboardCode"));
    number->setText(QStringLiteral("0"));
    // Numbers below 1 are raised to 1 when editing ends.
    number->OnEditEnd();
    QCOMPARE(number->text(), QStringLiteral("1"));
    number->clear();
    // The box takes at most 8 digits, so the ninth key is ignored.
    QTest::keyClicks(number, QStringLiteral("123456789"));
    QCOMPARE(number->text(), QStringLiteral("12345678"));

    QSignalSpy sent(&editor, &KeyboardCamModifyDlg::sendCurrentCamInfo);
    number->clear();
    // An empty number and a number in use (9) are each refused with a typed message, and nothing
    // is emitted.
    editor.on_btnOK_clicked();
    number->setText(QStringLiteral("9"));
    editor.on_btnOK_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{QStringLiteral("1: Please enter a keyboard number."),
                          QStringLiteral("1: The keyboard number already exists. Please try again.")}));
    QCOMPARE(sent.size(), 0);
    // Its own number is no other entry's.
    number->setText(QStringLiteral("5"));
    editor.on_btnOK_clicked();
    // Accepted, although 5 is in the in-use list.
    QCOMPARE(sent.size(), 1);
}

void TstKeyboardDialogs::wallEditorNumbers()
{
    KeyboardXWWallModDlg editor(nullptr);
    // Own number 2, with 2 and 10 in use.
    editor.SetWallInfo(CNetKBXWWallInfo{3, 2, 0}, {2, 10});
    QCOMPARE(editor.findChild<QLineEdit*>(QStringLiteral("editPublic"))->text(),
             QStringLiteral("Decoder D1-DX Wall D1"));
    auto* number = editor.findChild<CustomEdit*>(QStringLiteral("keyboardCode"));
    for (const auto& typed : {qMakePair(QStringLiteral("0"), QStringLiteral("1")),
                              qMakePair(QStringLiteral("300"), QStringLiteral("254"))}) {
        number->setText(typed.first);
        number->OnEditEnd();
        QCOMPARE(number->text(), typed.second);
    }
    QList<CNetKBXWWallInfo> sent;
    // Collects a copy of every emitted wall.
    connect(&editor, &KeyboardXWWallModDlg::sendCurrentWallInfo,
            [&sent](CNetKBXWWallInfo& wall) { sent << wall; });
    number->clear();
    editor.on_btnOK_clicked();
    // The wall's own number counts as taken.
    number->setText(QStringLiteral("2"));
    editor.on_btnOK_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{QStringLiteral("1: Please input a keyboard number."),
                          QStringLiteral("1: The keyboard number already exists. Please try again.")}));
    number->setText(QStringLiteral("7"));
    editor.on_btnOK_clicked();
    // Only the last OK emits: number 7, with the other fields unchanged.
    QCOMPARE(sent, (QList<CNetKBXWWallInfo>{CNetKBXWWallInfo{3, 7, 0}}));
}

void TstKeyboardDialogs::cameraPickerOffers()
{
    Keyboard_Device_Dlg picker(nullptr);
    TreeModel* model = treeOf(&picker);
    // The empty group, and the nested groups without cameras, are dropped.
    const QStringList groups = topNames(model);
    QCOMPARE(groups.first(), QStringLiteral("Default Group"));
    QVERIFY(!groups.contains(QStringLiteral("空组 Empty")));
    QVERIFY(!groups.contains(QStringLiteral("Unused")));
    QVERIFY(node(model, MakeChannelId(2, 2), TREE_NODE_VIDEO));
    // Numbered (the lobby), offline ("Gate Camera") and cloud cameras are left out.
    for (qlonglong id : {MakeChannelId(1, 0), MakeChannelId(4, 0), MakeChannelId(27, 0)})
        QVERIFY2(!node(model, id, TREE_NODE_VIDEO), qPrintable(QString::number(id)));

    // OK with nothing ticked gives a typed message and sets no camera.
    picker.on_btnOK_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Select a camera.")});
    QCOMPARE(SvcTest::CountCalls("NetKBSetCamera"), 0);
}

void TstKeyboardDialogs::cameraPickerHandsOverLastFirst()
{
    Keyboard_Device_Dlg picker(nullptr);
    TreeModel* model = treeOf(&picker);
    const qlonglong a = MakeChannelId(2, 2), b = MakeChannelId(3, 0), c = MakeChannelId(2, 9);
    // Only the first NetKBSetCamera call fails.
    SvcTest::FailNext("NetKBSetCamera", SVC_ERR_CAMERA_NOT_EXIST);
    for (qlonglong id : {a, b, c})
        tick(model, node(model, id, TREE_NODE_VIDEO));
    picker.on_btnOK_clicked();
    // The picks are sent in reverse tick order: c, b, a.
    QCOMPARE(lastArgs("NetKBSetCamera"), QStringLiteral("%1 %2 %3").arg(c).arg(b).arg(a).toStdString());
    // The failure shows the error code's text, and the dialog is not accepted.
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CAMERA_NOT_EXIST)});
    QVERIFY(picker.result() != QDialog::Accepted);
    // The ticks are gone after the failed set, so a second OK asks for a camera.
    picker.on_btnOK_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Select a camera.")});

    tick(model, node(model, a, TREE_NODE_VIDEO));
    picker.on_btnOK_clicked();
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    std::list<CNetKBCameraInfo> numbered;
    QCOMPARE(svc()->NetKBGetCamera(numbered), 0);
    // The newly numbered camera comes last in the list.
    QCOMPARE(numbered.back().cameraId, MakeChannelId(2, 2));
}

void TstKeyboardDialogs::cameraPickerReadsTheGroupsAgainOnlyAfterAChange()
{
    // Keeps the group tree across pickers. GroupQueryElement calls count its reads.
    KeyboardGroupCache groups;
    SvcTest::ClearCalls();
    auto offered = [&groups](qlonglong id) {
        Keyboard_Device_Dlg picker(nullptr, &groups);
        return node(treeOf(&picker), id, TREE_NODE_VIDEO) != nullptr;
    };
    // Read ahead once, then kept.
    groups.SetReadAhead(true);
    QVERIFY(offered(MakeChannelId(2, 2)));
    QVERIFY(offered(MakeChannelId(2, 2)));
    QCOMPARE(SvcTest::CountCalls("GroupQueryElement"), 1);
    // A camera numbered since is left out, the groups kept.
    std::list<long long> numbered{MakeChannelId(2, 2)};
    // Numbering a camera changes what the picker offers without a new group read.
    QCOMPARE(svc()->NetKBSetCamera(numbered), 0);
    // Delivers the library's event for the change before the next picker opens.
    Deliver();
    QVERIFY(!offered(MakeChannelId(2, 2)));
    QCOMPARE(SvcTest::CountCalls("GroupQueryElement"), 1);

    // A change of the groups is read again, ahead of the next opening.
    COrgBean group;
    group.id = 900;
    group.parentId = -1;
    group.kind = ORG_LOGIC_GROUP;
    group.name = "Added 新组";
    group.orderNo = 90;
    QVERIFY(SvcTest::SetLogicGroup(group, {MakeChannelId(3, 5)}));
    Deliver();
    // The read ahead follows the group change event, so the count is retried until it reaches 2.
    QTRY_COMPARE(SvcTest::CountCalls("GroupQueryElement"), 2);
    {
        Keyboard_Device_Dlg picker(nullptr, &groups);
        QVERIFY(topNames(treeOf(&picker)).contains(QStringLiteral("Added 新组")));
    }
    // The opening used the read-ahead result and made no read of its own.
    QCOMPARE(SvcTest::CountCalls("GroupQueryElement"), 2);

    // A failed read is not kept: the read ahead and the opening's both fail, the next
    // opening reads again.
    SvcTest::FailNext("GroupQueryElement", SVC_ERR_DB_OPERATE, 2);
    QVERIFY(SvcTest::SetLogicGroup(group, {}));
    Deliver();
    QTRY_COMPARE(SvcTest::CountCalls("GroupQueryElement"), 3);
    // The failed read ahead is call 3 and this opening's failed read is call 4.
    QVERIFY(!offered(MakeChannelId(2, 3)));
    QVERIFY(offered(MakeChannelId(2, 3)));
    // The next opening reads again as call 5 and offers the camera.
    QCOMPARE(SvcTest::CountCalls("GroupQueryElement"), 5);
}

void TstKeyboardDialogs::wallPicker()
{
    // Both demo walls numbered: the ADUs list no walls.
    {
        Keyboard_XWWall_Dlg picker(nullptr);
        TreeModel* model = treeOf(&picker);
        // Decoder 3 is already numbered, so it is not listed.
        QVERIFY(!node(model, 3, TREE_NODE_DECODE));
        TreeItem* offline = node(model, 24, TREE_NODE_ANY);
        QVERIFY(offline);
        // Device 24 gets the offline ADU icon and no children.
        QCOMPARE(offline->icon, QStringLiteral(":/pic/tree_node/dev_ADU_offline.png"));
        QCOMPARE(offline->childCount(), 0);
        picker.on_btnOK_clicked();
        QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select a DX video wall.")});
        // A device without walls sends an empty list, which the library accepts.
        tick(model, node(model, 31, TREE_NODE_ANY));
        picker.on_btnOK_clicked();
        QCOMPARE(lastArgs("NetKBSetXWWall"), std::string());
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }
    // After these two removals, decoders 4 and 3 are offered and can be ticked.
    QCOMPARE(svc()->NetKBRemoveXWWall(2), 0);
    QCOMPARE(svc()->NetKBRemoveXWWall(10), 0);
    Keyboard_XWWall_Dlg picker(nullptr);
    TreeModel* model = treeOf(&picker);
    TreeItem* adu = node(model, 9, TREE_NODE_ANY);
    QCOMPARE(adu->icon, QStringLiteral(":/pic/tree_node/dev_ADU.png"));
    tick(model, node(model, 4, TREE_NODE_DECODE));
    tick(model, node(model, 3, TREE_NODE_DECODE));
    picker.on_btnOK_clicked();
    // Sent in reverse tick order, 4 then 3, as the camera picker does.
    QCOMPARE(lastArgs("NetKBSetXWWall"), std::string("4 3"));
    std::list<CNetKBXWWallInfo> walls;
    QCOMPARE(svc()->NetKBGetXWWall(walls), 0);
    QCOMPARE(walls.size(), size_t(2));
    // The first entry in the list now has number 1.
    QCOMPARE(walls.front().keyboardNo, 1);
}

} // namespace keyboard_tst_keyboard_dialogs

OMNILO_TEST_MAIN(keyboard_tst_keyboard_dialogs::TstKeyboardDialogs)
#include "tst_keyboard_dialogs.moc"
