// The selected alarm sources of a plan: numbering, search, delete, the read-only mode and
// the source texts.
#include "alarmplan/alarm_config_src_list.h"
#include "alarmplan/alarm_source_text.h"
#include "base/svc.h"
#include "common/alarm_type_combo_box.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include "../tree/panel_probe.h"

#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace alarmplan_tst_alarm_config_src_list {

namespace {

const CHN_ID kRecorderCamera = (1LL << 32) | 2;
const CHN_ID kOtherCamera = (2LL << 32) | 2;

CAlarmSrcBean Src(int type, int subType, long long source)
{
    return {type, subType, source};
}

QList<int> Numbers(const AlarmConfigSrcList& list)
{
    QList<int> numbers;
    for (const AlarmSrcItem& item : list.items())
        numbers << item.number;
    return numbers;
}

QList<int> VisibleRows(AlarmConfigSrcList& list)
{
    auto* table = list.findChild<QTableView*>(QStringLiteral("oAlarmSrcTable"));
    QList<int> rows;
    for (int row = 0; row < list.GetSourceCount(); ++row) {
        if (!table->isRowHidden(row))
            rows << row;
    }
    return rows;
}

// Chooses the type box entry with this data, adding it when the box lists none.
void ChooseType(AlarmConfigSrcList& list, qlonglong data)
{
    auto* box = list.findChild<AlarmTypeComboBox*>(QStringLiteral("oAlarmTypeCbx"));
    auto* item = new QTreeWidgetItem(box->tree(), QStringList(QStringLiteral("type")));
    item->setData(0, Qt::UserRole, data);
    box->setCurrentIndex(box->count() - 1);
    QCOMPARE(box->currentData(Qt::UserRole).toLongLong(), data);
}

} // namespace

class TstAlarmConfigSrcList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void numbering();
    void numberFollowsOrder();
    void typeSets();
    void typeFilterIgnoresSubTypes();
    void deleteReappliesTheSearch();
    void readOnlyReportsTheFirstSource();
    void sourceTexts();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstAlarmConfigSrcList::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigSrcList::cleanup()
{
    m_messages.reset();
}

// AddSources numbers the items it keeps from 1, while SetSources numbers from 0; this slot checks
// both and also checks the round trip through GetSources.
void TstAlarmConfigSrcList::numbering()
{
    AlarmConfigSrcList list(nullptr);
    // The two identical 501 sources count as one, so only two items are kept, numbered 1 and 2.
    list.AddSources({Src(501, 0, 1), Src(501, 0, 1), Src(502, 0, 1)});
    QCOMPARE(Numbers(list), (QList<int>{1, 2}));
    // Src(502, 0, 1) is already listed and is skipped, so only the camera source is appended, and
    // it is numbered 3.
    list.AddSources({Src(502, 0, 1), Src(601, 0, kRecorderCamera)});
    QCOMPARE(Numbers(list), (QList<int>{1, 2, 3}));
    // SetSources replaces the whole list and numbers three distinct sources 0, 1 and 2.
    list.SetSources({Src(501, 0, 1), Src(801, 100501, kRecorderCamera), Src(601, 0, 1)});
    QCOMPARE(Numbers(list), (QList<int>{0, 1, 2}));
    // The out list starts with one stray entry, so a size of 3 afterwards shows that GetSources
    // replaces the list rather than appending to it.
    QList<CAlarmSrcBean> out{Src(1, 1, 1)};
    list.GetSources(out);
    QCOMPARE(out.size(), 3);
    // The sub type of the middle source comes back unchanged.
    QCOMPARE(out.at(1).subType, 100501);
}

void TstAlarmConfigSrcList::numberFollowsOrder()
{
    AlarmConfigSrcList list(nullptr);
    list.SetSources({Src(501, 0, 1), Src(502, 0, kRecorderCamera), Src(503, 0, kOtherCamera)});
    AlarmSrcModel* model = list.model();
    // After the descending sort on column 3, the No. column still reads 1, 2, 3 down the rows, so
    // the number shown follows the row position rather than travelling with each source.
    model->sort(3, Qt::DescendingOrder);
    QStringList numbers;
    for (int row = 0; row < model->rowCount(); ++row)
        numbers << model->index(row, 1).data().toString();
    QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
    // GetSources returns the sources in the model's sorted order, so the source that was set last
    // is read back first.
    QList<CAlarmSrcBean> out;
    list.GetSources(out);
    QCOMPARE(out.first().alarmType, 503); // "Tampering Detection Started" first, descending
}

void TstAlarmConfigSrcList::typeSets()
{
    // AlarmSourceTypeSet turns a type box code into the alarm types it covers. 1202, the code the
    // filter slot uses for "All", gives an empty set, 5004 expands to two types, and 1201 and 801
    // each map to themselves.
    QVERIFY(AlarmSourceTypeSet(1202).isEmpty());
    QCOMPARE(AlarmSourceTypeSet(5004), (QList<qint64>{601, 602}));
    QCOMPARE(AlarmSourceTypeSet(1203), QList<qint64>{}); // a group code the library lists empty
    QCOMPARE(AlarmSourceTypeSet(1201), QList<qint64>{1201});
    QCOMPARE(AlarmSourceTypeSet(801), QList<qint64>{801});
}

// A type search matches on the alarm type alone, and an empty type set combined with an empty
// keyword shows every row.
void TstAlarmConfigSrcList::typeFilterIgnoresSubTypes()
{
    AlarmConfigSrcList list(nullptr);
    // Rows 0 and 2 share type 801 but have different sub types, while row 1 has another type.
    list.SetSources({Src(801, 100501, kRecorderCamera), Src(501, 0, 1),
                     Src(801, 100508, kOtherCamera)});
    // After choosing 801 and searching, both 801 rows are shown even though their sub types
    // differ.
    ChooseType(list, 801);
    list.on_btnSearch_clicked();
    QCOMPARE(VisibleRows(list), (QList<int>{0, 2}));
    // "All" with a keyword: the digit matches the "No." of row 0 only.
    ChooseType(list, 1202);
    list.findChild<QLineEdit*>(QStringLiteral("oKeyEdit"))->setText(QStringLiteral("1"));
    list.on_oKeyEdit_returnPressed();
    QVERIFY(VisibleRows(list).contains(0));
    QVERIFY(!VisibleRows(list).contains(2));
    // With the keyword cleared and the all-types entry still chosen, the search hides nothing.
    list.findChild<QLineEdit*>(QStringLiteral("oKeyEdit"))->clear();
    list.on_btnSearch_clicked();
    QCOMPARE(VisibleRows(list), (QList<int>{0, 1, 2}));
}

void TstAlarmConfigSrcList::deleteReappliesTheSearch()
{
    AlarmConfigSrcList list(nullptr);
    // Deleting from an empty list with nothing checked only warns, and the probe records exactly
    // one typed message.
    list.on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Please select at least one item.")});
    // Rows 0 and 2 have type 501 and row 1 has type 601, so the 501 search leaves row 1 hidden.
    list.SetSources({Src(501, 0, 1), Src(601, 0, kRecorderCamera), Src(501, 0, kOtherCamera)});
    ChooseType(list, 501);
    list.on_btnSearch_clicked();
    QCOMPARE(VisibleRows(list), (QList<int>{0, 2}));
    AlarmSrcModel* model = list.model();
    // Only row 2 is ticked, through the check state of column 0.
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    // After the delete, two sources remain, renumbered 0 and 1. The search is applied again, so
    // the 601 source, now in row 1, stays hidden, and the checks are cleared.
    list.on_btnDel_clicked();
    QCOMPARE(Numbers(list), (QList<int>{0, 1}));
    QCOMPARE(VisibleRows(list), QList<int>{0});
    QVERIFY(model->CheckedIds().isEmpty());
    // The header ticks the visible row, then, with the numbers still apart, again only it.
    list.onTableViewHeaderClicked(0);
    // The only id ticked is 0, the remaining 501 source, and the hidden 601 row stays unticked.
    QCOMPARE(model->CheckedIds(), QList<int>{0});
}

void TstAlarmConfigSrcList::readOnlyReportsTheFirstSource()
{
    AlarmConfigSrcList list(nullptr);
    // In read-only mode, SetSources reports the first source it is given through click_alarm_src
    // and ticks it.
    list.SetEditable(false);
    QList<CAlarmSrcBean> clicked;
    // The signal hands over a reference, and the lambda stores a copy of each reported source in
    // clicked.
    connect(&list, &AlarmConfigSrcList::click_alarm_src,
            [&clicked](CAlarmSrcBean& source) { clicked << source; });
    // An empty set reports nothing.
    list.SetSources({});
    QVERIFY(clicked.isEmpty());
    // Only the first source, 601, is reported, and its row is the one ticked.
    list.SetSources({Src(601, 0, kRecorderCamera), Src(501, 0, 1)});
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().alarmType, 601);
    QCOMPARE(list.model()->CheckedIds(), QList<int>{0});
    // Clicking column 2 of row 1 reports that row's source as a second entry.
    list.OnClickTable(list.model()->index(1, 2));
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.last().alarmType, 501);
}

void TstAlarmConfigSrcList::sourceTexts()
{
    CDeviceBean recorder;
    // The expected texts are built from the names the service returns for device 2 and for
    // kRecorderCamera, so the check does not depend on how the fixture names them.
    QCOMPARE(Svc()->DevGetElement(2, recorder), 0);
    CChannelBean camera;
    QCOMPARE(Svc()->GetChnInfo(kRecorderCamera, camera), 0);
    // A channel source reads as the device name, a colon, and then the channel name.
    QCOMPARE(AlarmSourceText(Src(501, 0, kRecorderCamera)),
             QString::fromUtf8(recorder.name.c_str()) + QLatin1Char(':') +
                 QString::fromUtf8(camera.name.c_str()));
    // A device alarm names the device alone.
    QCOMPARE(AlarmSourceText(Src(19, 0, 2)), QString::fromUtf8(recorder.name.c_str()));
    // When the channel lookup fails, the text is empty rather than the device name alone.
    SvcTest::FailNext("GetChnInfo", SVC_ERR_NOT_FOUND);
    QCOMPARE(AlarmSourceText(Src(501, 0, kRecorderCamera)), QString());
    // A source whose channel is gone still counts.
    AlarmConfigSrcList list(nullptr);
    // The list keeps the source whose channel is gone, counts it, and shows an empty text in
    // column 2.
    list.SetSources({Src(501, 0, (9LL << 32) | 2)});
    QCOMPARE(list.GetSourceCount(), 1);
    QCOMPARE(list.model()->index(0, 2).data().toString(), QString());
}

} // namespace alarmplan_tst_alarm_config_src_list

// Builds the test program's entry point around this class; the .moc include after it is needed
// because the Q_OBJECT class is declared inside this .cpp file.
OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_src_list::TstAlarmConfigSrcList)
#include "tst_alarm_config_src_list.moc"
