// The record file tree: span and type texts, checks that pass between groups and visible
// files, row removal, empty groups and the "Download" offer.
#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include "playback/file_tree_model.h"
#include "playback/file_tree_view_ex.h"

#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace playback_tst_file_tree_model {

namespace {

// Builds a bean with kind 1 and only its display text set. The tests use such beans as group rows
// and add files under the item that comes back.
CFileItemBean group(const QString& text)
{
    CFileItemBean g;
    g.kind = 1;
    g.text = text;
    return g;
}

// Builds a file bean from the record's begin and end seconds, its record type and its download
// flag. The kind is left at its default, so it differs from the kind 1 that group() sets. A
// download of 1 is what the "Download" test treats as a downloadable row.
CFileItemBean file(N_TIME_T begin, N_TIME_T end, int type = REC_TYPE_NORMAL, int download = 0)
{
    CFileItemBean f;
    f.record.beginTime = begin;
    f.record.endTime = end;
    f.record.recordType = type;
    f.download = download;
    return f;
}

// Copies the bean into a fresh item and lets the model insert it. A null parent puts the row at
// the top level. The returned pointer is the model's own item, which later calls pass as a parent.
FileTreeItem* add(FileTreeModel& model, const CFileItemBean& bean, FileTreeItem* parent)
{
    FileTreeItem prepared;
    prepared.bean = bean;
    return model.AddItem(prepared, parent);
}

} // namespace

// Each test function, and each data row, runs against a new view and model built by init().
class TestFileTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void checksPassBetweenGroupsAndVisibleFiles();
    void removeRowsRefusesNothingToRemove();
    void emptyGroupsAreHidden();
    void downloadOnlyOnDownloadableRows();

private:
    FileTreeViewEx* m_view = nullptr;
    FileTreeModel* m_model = nullptr;
};

// Resets the test site once before any test function runs.
void TestFileTreeModel::initTestCase()
{
    TestSupport::FreshSite();
}

// The model is built with the view passed in. Hidden rows and check states therefore start fresh
// for every test.
void TestFileTreeModel::init()
{
    m_view = new FileTreeViewEx;
    m_model = new FileTreeModel(m_view, m_view);
}

void TestFileTreeModel::cleanup()
{
    // Only the view is deleted here.
    delete m_view;
}

// Span is given in seconds. For example, 9·3600 + 5·60 + 3 = 32703 s is expected as "09:05:03".
// Hours do not wrap at 24, so 360000 s reads "100:00:00". A smart record (REC_TYPE_SMART) is
// expected to read "General", the same as a normal one, while an alarm record reads "Alarm".
void TestFileTreeModel::texts_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("spanText");
    QTest::addColumn<QString>("typeText");
    QTest::newRow("9 h 5 min 3 s") << 9 * 3600 + 5 * 60 + 3 << int(REC_TYPE_NORMAL) << "09:05:03" << "General";
    QTest::newRow("100 h") << 100 * 3600 << int(REC_TYPE_ALARM) << "100:00:00" << "Alarm";
    QTest::newRow("59 s") << 59 << int(REC_TYPE_SMART) << "00:00:59" << "General";
}

void TestFileTreeModel::texts()
{
    QFETCH(int, span);
    QFETCH(int, type);
    QFETCH(QString, spanText);
    QFETCH(QString, typeText);
    // A single "Day" group at the top level holds one file that begins at 1000 s.
    FileTreeItem* g = add(*m_model, group(QStringLiteral("Day")), nullptr);
    add(*m_model, file(1000, 1000 + span, type), g);
    m_view->setModel(m_model);
    const QModelIndex groupIndex = m_model->index(0, 0);
    QCOMPARE(m_model->data(groupIndex).toString(), QStringLiteral("Day"));
    // A group row shows its text in column 0 only.
    QVERIFY(!m_model->data(m_model->index(0, 1)).isValid());
    // 1000 s is 16 min 40 s, so this text holds only if the begin time is formatted in UTC.
    QCOMPARE(m_model->data(m_model->index(0, 0, groupIndex)).toString(),
             QStringLiteral("1970-01-01 00:16:40"));
    QCOMPARE(m_model->data(m_model->index(0, 1, groupIndex)).toString(), spanText);
    QCOMPARE(m_model->data(m_model->index(0, 2, groupIndex)).toString(), typeText);
    // There are three display columns: begin time, span and type. Column 3 gives no display data.
    QVERIFY(!m_model->data(m_model->index(0, 3, groupIndex)).isValid());
}

void TestFileTreeModel::checksPassBetweenGroupsAndVisibleFiles()
{
    // The tree is All > Day > three files (0–50, 100–150, 200–250), plus a childless top-level
    // "Empty" group at row 1.
    FileTreeItem* top = add(*m_model, group(QStringLiteral("All")), nullptr);
    FileTreeItem* g = add(*m_model, group(QStringLiteral("Day")), top);
    for (int i = 0; i < 3; ++i)
        add(*m_model, file(i * 100, i * 100 + 50), g);
    add(*m_model, group(QStringLiteral("Empty")), nullptr);
    m_view->setModel(m_model);
    const QModelIndex topIndex = m_model->index(0, 0);
    const QModelIndex groupIndex = m_model->index(0, 0, topIndex);
    const QModelIndex hidden = m_model->index(2, 0, groupIndex);
    // The third file is hidden before checking, so that the cascade can be seen to skip it.
    m_view->setRowHidden(2, groupIndex, true);
    QSignalSpy changed(m_model, &FileTreeModel::check_changed);
    auto check = [&](const QModelIndex& i) { return m_model->data(i, Qt::CheckStateRole).toInt(); };

    // Checking the group checks each visible child and emits check_changed exactly once for the
    // whole cascade.
    QVERIFY(m_model->setData(groupIndex, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(check(m_model->index(0, 0, groupIndex)), int(Qt::Checked));
    QCOMPARE(check(m_model->index(1, 0, groupIndex)), int(Qt::Checked));
    QCOMPARE(check(hidden), int(Qt::Unchecked)); // hidden: left alone, and not counted
    QCOMPARE(check(groupIndex), int(Qt::Checked));
    // "All" has one child, "Day", which is now fully checked, so "All" reads Checked as well.
    QCOMPARE(check(topIndex), int(Qt::Checked));

    // One visible file is still checked, yet the group reads Unchecked. So a group reads Checked
    // only when all of its visible children are checked.
    m_model->setData(m_model->index(1, 0, groupIndex), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(check(groupIndex), int(Qt::Unchecked));
    // The stored checked flags follow the derived state, not only the value that data() returns.
    QVERIFY(!m_model->ItemOf(groupIndex)->checked);
    QVERIFY(!m_model->ItemOf(topIndex)->checked); // the change climbed

    // A group without children reports its own flag; other roles change nothing.
    const QModelIndex empty = m_model->index(1, 0);
    QVERIFY(m_model->setData(empty, Qt::Checked, Qt::DisplayRole));
    QCOMPARE(check(empty), int(Qt::Unchecked));
    m_model->setData(empty, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(check(empty), int(Qt::Checked));
}

// Two files (0–10 and 10–20) sit under one group.
void TestFileTreeModel::removeRowsRefusesNothingToRemove()
{
    FileTreeItem* g = add(*m_model, group(QStringLiteral("Day")), nullptr);
    add(*m_model, file(0, 10), g);
    add(*m_model, file(10, 20), g);
    m_view->setModel(m_model);
    const QModelIndex groupIndex = m_model->index(0, 0);
    // A count of zero is refused and reported as false.
    QVERIFY(!m_model->removeRows(0, 0, groupIndex));
    // This second model's index points at an item that is not in m_model, so removeRows must
    // refuse it.
    FileTreeModel other(nullptr, nullptr);
    add(other, group(QStringLiteral("x")), nullptr);
    QVERIFY(!m_model->removeRows(0, 1, other.index(0, 0))); // an index without item here
    QCOMPARE(m_model->rowCount(groupIndex), 2);
    // Removing row 0 shifts the file that begins at 10 up to row 0.
    QVERIFY(m_model->removeRows(0, 1, groupIndex));
    QCOMPARE(m_model->rowCount(groupIndex), 1);
    QCOMPARE(m_model->ItemOf(m_model->index(0, 0, groupIndex))->bean.record.beginTime, 10);
}

void TestFileTreeModel::emptyGroupsAreHidden()
{
    FileTreeItem* full = add(*m_model, group(QStringLiteral("Full")), nullptr);
    add(*m_model, file(0, 10), full);
    FileTreeItem* empty = add(*m_model, group(QStringLiteral("Empty")), nullptr);
    m_view->setModel(m_model);
    // HideEmptyGroups sets view row visibility for top-level rows: "Full" (row 0) stays shown and
    // the childless "Empty" (row 1) is hidden.
    m_model->HideEmptyGroups();
    QVERIFY(!m_view->isRowHidden(0, QModelIndex()));
    QVERIFY(m_view->isRowHidden(1, QModelIndex()));
    // Adding a child does not unhide the group by itself. The next HideEmptyGroups call recomputes
    // the state and shows the group.
    add(*m_model, file(0, 10), empty);
    m_model->HideEmptyGroups();
    QVERIFY(!m_view->isRowHidden(1, QModelIndex()));
}

void TestFileTreeModel::downloadOnlyOnDownloadableRows()
{
    // Two top-level file rows: row 0 is downloadable (download 1) and row 1 is not.
    add(*m_model, file(0, 10, REC_TYPE_NORMAL, 1), nullptr);
    add(*m_model, file(10, 20, REC_TYPE_NORMAL, 0), nullptr);
    m_view->setModel(m_model);
    // The view is shown and exposed so that visualRect gives real cell geometry for the mouse
    // events.
    m_view->resize(600, 200);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // Sends a button-less mouse move to the centre of the cell, then reads the hovered button of
    // that row's column-0 item. A result of -1 means no button is hovered.
    auto hoverAt = [&](int row, int column) {
        const QRect cell = m_view->visualRect(m_model->index(row, column));
        QMouseEvent move(QEvent::MouseMove, cell.center(), m_view->viewport()->mapToGlobal(cell.center()),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &move);
        return m_model->ItemOf(m_model->index(row, 0))->HoverButton();
    };
    // Row 1 has no download offer, even in column 3. Column 2 of the downloadable row offers
    // nothing either, and no tooltip appears.
    QCOMPARE(hoverAt(1, 3), -1);
    QCOMPARE(hoverAt(0, 2), -1);
    QVERIFY(QToolTip::text().isEmpty());
    // Only column 3 of a downloadable row reports button 0 and shows the "Download" tooltip.
    QCOMPARE(hoverAt(0, 3), 0);
    QCOMPARE(QToolTip::text(), QStringLiteral("Download"));
}

} // namespace playback_tst_file_tree_model

OMNILO_TEST_MAIN(playback_tst_file_tree_model::TestFileTreeModel)
#include "tst_file_tree_model.moc"
