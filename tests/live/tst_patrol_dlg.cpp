/*
 * Drives the sequence-editing dialog against a fresh fixture site after login. Channels are
 * checked in its tree, moved into its list with the step button, and stored through the service on
 * OK. Each test gets a dialog from init, either empty or built from a stored sequence, and waits
 * until the tree is filled, because the tree is only built once the dialog is shown. The tests
 * cover the 256-channel cap, the interval field's range and digit limit, the order of the OK
 * checks, duplicate channels, refused stores that leave the dialog open, Cancel, and which device
 * classes the tree lists.
 */
#include "common/custom_check.h"
#include "common/custom_edit.h"
#include "live/patrol_chn_panel.h"
#include "live/patrol_dlg.h"
#include "live/patrol_list.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"

#include "service_manager.h"
#include "common/txt_err_code.h"
#include "test_support.h"
#include "test_main.h"

// After the library's records, which it uses.
#include "../tree/panel_probe.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace live_tst_patrol_dlg {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Builds sequence 1, named Tour, holding count entries that cycle through channels 0 to 3 of
// device 2 with stream 0. For example, 254 entries leave room for exactly two more channels under
// the 256 cap.
CPatrolBean withEntries(int count)
{
    CPatrolBean bean;
    bean.id = 1;
    bean.name = "Tour";
    for (int i = 0; i < count; ++i) {
        CPatrolRes res;
        res.channel = MakeChannelId(2, i % 4);
        res.stream = 0;
        bean.resList.push_back(res);
    }
    return bean;
}

} // namespace

class TestPatrolDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void channelLimit();
    void interval_data();
    void interval();
    void fourthDigit();
    void emptyIntervalStoresMinimum();
    void checksInOrder();
    void sameChannelTwice();
    void refusedStoreStaysOpen_data();
    void refusedStoreStaysOpen();
    void cancelStoresNothing();
    void treeHoldsEncodingDevicesOnly();

private:
    // Replaces any earlier dialog, so tests that need a stored sequence call this again after
    // init.
    void makeDialog(CPatrolBean* bean);
    PatrolChnPanel* tree() const
    {
        return m_dlg->findChild<PatrolChnPanel*>(QStringLiteral("oChn"));
    }
    PatrolList* list() const { return m_dlg->findChild<PatrolList*>(QStringLiteral("oList")); }
    CustomEdit* edit(const char* name) const
    {
        return m_dlg->findChild<CustomEdit*>(QLatin1String(name));
    }
    // By the style names the dialog gives its buttons.
    QPushButton* button(const char* name) const
    {
        return m_dlg->findChild<QPushButton*>(QLatin1String(name));
    }
    TreeItem* channelNode(CHN_ID id) const;
    void check(CHN_ID id, bool on);

    // Catches the messages the dialog shows. cleanup destroys the dialog before this probe, so the
    // probe still exists while the dialog is torn down.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<PatrolDlg> m_dlg;
};

void TestPatrolDlg::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
    makeDialog(nullptr);
}

void TestPatrolDlg::cleanup()
{
    m_dlg.reset();
    m_messages.reset();
}

void TestPatrolDlg::makeDialog(CPatrolBean* bean)
{
    m_dlg = std::make_unique<PatrolDlg>(bean, nullptr);
    m_dlg->show(); // the tree is built when it is shown
    // Waiting for one known video channel shows that the tree has been built.
    QTRY_VERIFY(channelNode(MakeChannelId(2, 1)));
}

// Both id and node type must match, because a device node can carry the same id value as a
// channel.
TreeItem* TestPatrolDlg::channelNode(CHN_ID id) const
{
    QList<TreeItem*> all;
    tree()->GetModel()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id && item->bean.nodeType == TREE_NODE_VIDEO)
            return item;
    }
    return nullptr;
}

void TestPatrolDlg::check(CHN_ID id, bool on)
{
    TreeModel* model = tree()->GetModel();
    // Checks or unchecks the node through the model's check-state role, rather than by clicking in
    // the view.
    model->setData(
        model->IndexOfItem(channelNode(id)), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void TestPatrolDlg::channelLimit()
{
    // 254 stored entries plus two checks reach 256. The third check is refused with a type-1
    // message and stays unchecked.
    CPatrolBean bean = withEntries(254);
    makeDialog(&bean);
    check(MakeChannelId(2, 0), true);
    check(MakeChannelId(2, 1), true); // 256 in all
    QVERIFY(m_messages->Take().isEmpty());
    check(MakeChannelId(2, 2), true); // the 257th
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral(
                 "1: The number of selected video channels reached the upper limit.")});
    QList<qlonglong> checked;
    tree()->GetCheckedChannels(checked, false);
    QCOMPARE(checked, (QList<qlonglong>{MakeChannelId(2, 0), MakeChannelId(2, 1)}));

    // The step moves the two checked channels into the list, making 256 rows. Any further check is
    // then refused outright, and exactly one more message is shown.
    button("btnStep1")->click();
    QCOMPARE(list()->GetRowCount(), 256);
    check(MakeChannelId(1, 0), true);
    tree()->GetCheckedChannels(checked, false);
    QVERIFY(checked.isEmpty());
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestPatrolDlg::interval_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");

    // The range is 5 to 300. An empty field stays empty, and IntervalOf turns it into 5.
    QTest::newRow("below the range") << "2"
                                     << "5" << 5;
    QTest::newRow("above the range") << "999"
                                     << "300" << 300;
    QTest::newRow("inside") << "42"
                            << "42" << 42;
    QTest::newRow("empty") << ""
                           << "" << 5;
}

void TestPatrolDlg::interval()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);

    CustomEdit* interval = edit("oInterval");
    interval->setText(typed);
    // OnEditEnd is called directly; the clamping is applied there.
    interval->OnEditEnd();
    QCOMPARE(interval->text(), shown);
    QCOMPARE(PatrolDlg::IntervalOf(interval->text()), stored);
}

void TestPatrolDlg::fourthDigit()
{
    CustomEdit* interval = edit("oInterval");
    interval->clear();
    interval->setFocus();
    QTest::keyClicks(interval, QStringLiteral("1234"));
    // The field accepts at most three digits, so the fourth keypress is dropped.
    QCOMPARE(interval->text(), QStringLiteral("123"));
}

void TestPatrolDlg::emptyIntervalStoresMinimum()
{
    CPatrolBean bean;
    QCOMPARE(svc()->PatrolGetElement(1, bean), 0);
    makeDialog(&bean);
    // Clearing the interval of stored sequence 1 and pressing OK stores 5, not 0.
    edit("oInterval")->clear();
    button("btnOk")->click();
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    QCOMPARE(svc()->PatrolGetElement(1, bean), 0);
    QCOMPARE(bean.interval, 5);
}

void TestPatrolDlg::checksInOrder()
{
    // The first OK fails on the missing name. The second, with a name, fails on the empty channel
    // list. Only one message is shown per press, nothing is stored, and the result stays 0.
    button("btnOk")->click();
    edit("oNameEdit")->setText(QStringLiteral("New"));
    button("btnOk")->click();
    QCOMPARE(m_messages->Take(),
             (QStringList{QStringLiteral("Please enter sequence resource name."),
                          QStringLiteral("Please add at least one video channel.")}));
    QCOMPARE(SvcTest::CountCalls("PatrolAddElement"), 0);
    QCOMPARE(m_dlg->result(), 0);
}

void TestPatrolDlg::sameChannelTwice()
{
    // Stepping with nothing checked only shows a message.
    button("btnStep1")->click();
    QCOMPARE(m_messages->Take(),
             QStringList{QStringLiteral("Please select at least one channel.")});
    // The same channel is stepped in twice, and both entries are kept in the stored sequence.
    for (int i = 0; i < 2; ++i) {
        check(MakeChannelId(2, 1), true);
        button("btnStep1")->click();
    }
    edit("oNameEdit")->setText(QStringLiteral("Twice"));
    button("btnOk")->click();
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    std::list<CPatrolBean> all;
    QCOMPARE(svc()->PatrolQueryElement(all, 1), 0);
    QCOMPARE(all.back().name, std::string("Twice"));
    QCOMPARE(int(all.back().resList.size()), 2);
    QCOMPARE(all.back().resList.back().channel, MakeChannelId(2, 1));
    QCOMPARE(all.back().resList.back().stream, 1); // automatic becomes sub in a sequence
}

void TestPatrolDlg::refusedStoreStaysOpen_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("code");
    // Each row names the service call to fail and the error code it returns.
    QTest::newRow("new sequence") << QStringLiteral("PatrolAddElement") << 1001;
    QTest::newRow("edited sequence") << QStringLiteral("PatrolModifyElement") << 2033;
}

// A refused store shows its code's text, stores nothing and keeps the dialog as typed.
void TestPatrolDlg::refusedStoreStaysOpen()
{
    QFETCH(QString, op);
    QFETCH(int, code);
    CPatrolBean bean;
    QCOMPARE(svc()->PatrolGetElement(1, bean), 0);
    // The edited case opens stored sequence 1. The new case first builds a sequence from one
    // checked channel.
    if (op == QLatin1String("PatrolModifyElement"))
        makeDialog(&bean);
    else {
        check(MakeChannelId(2, 1), true);
        button("btnStep1")->click();
    }
    edit("oNameEdit")->setText(QStringLiteral("Typed"));
    std::list<CPatrolBean> before;
    QCOMPARE(svc()->PatrolQueryElement(before, 1), 0);
    // Only the next call fails, so the second OK below stores normally and accepts the dialog.
    SvcTest::FailNext(op.toStdString(), code);
    button("btnOk")->click();
    // The message has type 0 and carries the text for the returned code.
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(code)});
    QCOMPARE(m_dlg->result(), 0);
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(edit("oNameEdit")->text(), QStringLiteral("Typed"));
    std::list<CPatrolBean> after;
    QCOMPARE(svc()->PatrolQueryElement(after, 1), 0);
    // The stored sequences are unchanged in count and in the first one's name.
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.front().name, before.front().name);
    button("btnOk")->click();
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
}

void TestPatrolDlg::cancelStoresNothing()
{
    edit("oNameEdit")->setText(QStringLiteral("New"));
    check(MakeChannelId(2, 1), true);
    button("btnStep1")->click();
    // Cancel after a name and a channel were entered rejects the dialog without any add call.
    button("btnCancel")->click();
    QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
    QCOMPARE(SvcTest::CountCalls("PatrolAddElement"), 0);
}

void TestPatrolDlg::treeHoldsEncodingDevicesOnly()
{
    // The demo site replaces the fixture for this test, and a new empty dialog replaces the one
    // init made.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    m_dlg = std::make_unique<PatrolDlg>(nullptr, nullptr);
    m_dlg->show();
    QList<TreeItem*> all;
    // The comma expression clears and refills the list on each retry, until the tree holds more
    // than 10 items.
    QTRY_VERIFY((all.clear(), tree()->GetModel()->GetAllItems(nullptr, all), all.size() > 10));
    QSet<int> classes;
    for (TreeItem* item : all) {
        if (item->bean.nodeType != TREE_NODE_DEVICE)
            continue;
        CDeviceBean device;
        QCOMPARE(svc()->DevGetElement(item->bean.IdValue(), device), 0);
        classes << device.deviceClass;
    }
    QVERIFY(!classes.isEmpty());
    // Every device node's class must be one of 0, 4 or 5.
    QVERIFY((classes - QSet<int>{0, 4, 5}).isEmpty());
}

} // namespace live_tst_patrol_dlg

OMNILO_TEST_MAIN(live_tst_patrol_dlg::TestPatrolDlg)
#include "tst_patrol_dlg.moc"
