/*
 * Checks PopInfoList, a table of the messages the PopInfo panel has handed on, and MsgModel, the
 * model behind it. Each test builds a new list and points the PopInfo singleton at a local main
 * frame; cleanup deletes the list before the panel. Entries appear as the panel shows or discards
 * messages, newest on top, in three columns: type name, time and text. modelCells drives MsgModel
 * directly over a list the test owns.
 */
#include "common/msg_model.h"
#include "common/pop_info.h"
#include "common/pop_info_list.h"

#include "test_support.h"
#include "test_main.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace common_tst_pop_info_list {

class TstPopInfoList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsShownMessagesNewestFirst();
    void discardedMessagesGoOnTop();
    void headerPressKeepsOrder();
    void modelCells();

private:
    QStringList Column(int column) const;
    QTableView* View() const { return m_list->findChild<QTableView*>(QStringLiteral("tableView")); }
    QString ShownText() const
    {
        return PopInfo::GetInstance()
            ->findChildren<QLabel*>(QStringLiteral("Infolabel"))
            .at(1)
            ->text();
    }

    QWidget m_mainFrame;
    PopInfoList* m_list = nullptr;
};

void TstPopInfoList::initTestCase()
{
    TestSupport::FreshSite();
}

void TstPopInfoList::init()
{
    m_list = new PopInfoList(nullptr);
    PopInfo::GetInstance()->pMainFrame = &m_mainFrame;
}

void TstPopInfoList::cleanup()
{
    delete m_list;
    m_list = nullptr;
    PopInfo::DelInstance();
}

QStringList TstPopInfoList::Column(int column) const
{
    QStringList texts;
    // Reads through the view's model, so the order checked is the order the table displays.
    const QAbstractItemModel* model = View()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

void TstPopInfoList::listsShownMessagesNewestFirst()
{
    PopInfo* panel = PopInfo::GetInstance();
    panel->ShowMsg(PopMsg(1, QStringLiteral("m1"), "", -1, ""));
    panel->ShowMsg(PopMsg(0, QStringLiteral("m2"), "", -1, ""));
    panel->ShowMsg(PopMsg(3, QStringLiteral("m3"), "", 1, ""));
    // One message a tick, in the order given; the history grows as they show.
    QCOMPARE(ShownText(), QStringLiteral("m1"));
    // Queued messages are not listed until they are shown.
    QCOMPARE(Column(2), QStringList{"m1"});
    panel->OnTimeout();
    QCOMPARE(ShownText(), QStringLiteral("m2"));
    QCOMPARE(Column(2), (QStringList{"m2", "m1"}));
    panel->OnTimeout();
    QCOMPARE(ShownText(), QStringLiteral("m3"));
    panel->OnTimeout();
    QVERIFY(panel->isHidden());

    QCOMPARE(Column(2), (QStringList{"m3", "m2", "m1"}));
    // Types 1 and 3 are named Message, type 0 Alarm.
    QCOMPARE(Column(0), (QStringList{"Message", "Alarm", "Message"}));
    for (const QString& time : Column(1))
        QVERIFY(QTime::fromString(time, QStringLiteral("hh:mm:ss")).isValid());
}

void TstPopInfoList::discardedMessagesGoOnTop()
{
    PopInfo* panel = PopInfo::GetInstance();
    for (const char* text : {"shown", "waiting 1", "waiting 2"})
        panel->ShowMsg(PopMsg(1, QString::fromLatin1(text), "", -1, ""));
    panel->findChild<QPushButton*>(QStringLiteral("PopFrameClosed"))->click();
    // Close hands on the two waiting messages after the shown one, each inserted on top, so the
    // last queued comes first.
    QCOMPARE(Column(2), (QStringList{"waiting 2", "waiting 1", "shown"}));
}

void TstPopInfoList::headerPressKeepsOrder()
{
    PopInfo* panel = PopInfo::GetInstance();
    for (const char* text : {"b", "c", "a"}) {
        panel->ShowMsg(PopMsg(1, QString::fromLatin1(text), "", -1, ""));
        panel->OnTimeout();
    }
    m_list->show();
    QHeaderView* header = View()->horizontalHeader();
    // A point 5 pixels into header section 2, halfway down the header.
    const QPoint timeSection(header->sectionViewportPosition(2) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, timeSection);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, timeSection);
    // Two clicks leave the newest-first order a, c, b and show no sort indicator: pressing the
    // header does not sort.
    QCOMPARE(Column(2), (QStringList{"a", "c", "b"}));
    QVERIFY(!header->isSortIndicatorShown());
    // Still newest first when the next message arrives after a sort.
    panel->ShowMsg(PopMsg(1, QStringLiteral("0"), "", -1, ""));
    // A message arriving after the clicks still goes on top.
    QCOMPARE(Column(2), (QStringList{"0", "a", "c", "b"}));
}

void TstPopInfoList::modelCells()
{
    QList<PopMsg> history = {PopMsg(7, QStringLiteral("odd"), "", -1, ""),
                             PopMsg(2, QStringLiteral("saved"), "", -1, "")};
    // The model is handed the test's list by pointer, so later changes to that list reach it.
    MsgModel model(nullptr, &history, nullptr);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Msg"));
    // Type 7 has no name, so its type cell holds no value.
    QVERIFY(!model.index(0, 0).data().isValid());
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Message"));
    QVERIFY(model.setData(model.index(1, 2), QStringLiteral("changed"), Qt::DisplayRole));
    // setData reports success, yet the cell still shows what the history holds.
    QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("saved"));
    const QModelIndex stale = model.index(1, 2);
    history.removeLast(); // the owner's list shrank before a refresh
    // The index made before the list shrank now points past its end and yields an invalid value.
    QVERIFY(!model.data(stale, Qt::DisplayRole).isValid());
}

} // namespace common_tst_pop_info_list

OMNILO_TEST_MAIN(common_tst_pop_info_list::TstPopInfoList)
#include "tst_pop_info_list.moc"
