/*
 * Tests ModelEx's sorting, filtering, row colours, check boxes and header arrow by driving a small
 * device model over a TableViewEx. DeviceModel keeps its rows in a list it does not own and
 * answers ModelEx's changePos signal by swapping two list entries, so a sort reaches the list only
 * through those swaps, which it counts. DeviceTable builds the list, view and model together as a
 * page does. The helpers read the result back both from the list and from the rows the view leaves
 * visible. Pinyin readings are loaded once before the tests so names in Chinese script can be
 * ordered.
 */
#include "common/model_ex.h"
#include "common/no_focus_delegate.h"
#include "common/pinyin_manager.h"
#include "common/shared_tables.h"
#include "common/table_view_ex.h"

#include "test_support.h"
#include "test_main.h"

#include <QHeaderView>
#include <QPainter>
#include <QtTest>

namespace common_tst_model_ex {

namespace {

// One table row, parsed from an entry of the form name|address.
struct Device
{
    QString name;
    QString ip;
};

// A device list as the pages build them: check column, name, address.
class DeviceModel : public ModelEx
{
    Q_OBJECT

public:
    // The three header texts match columns 0 to 2, and column 2 is set as the address column,
    // which the ipv4 sort rows expect to be ordered by numeric address. Without the changePos
    // connection the list would never change, and the sort test would see the original order.
    DeviceModel(QTableView* view, QList<Device>* devices, QObject* parent)
        : ModelEx(view, parent)
        , m_devices(devices)
    {
        m_headerTexts << QStringLiteral("√") << QStringLiteral("Name") << QStringLiteral("IP Address");
        SetIpColumn(2);
        connect(this, &ModelEx::changePos, this, &DeviceModel::OnChangePos);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A table model has rows and columns only at the root, so any valid parent gets none.
        return parent.isValid() ? 0 : m_devices->size();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // The row is read straight from the list, so the list must already hold every row the
        // model reports; new entries are followed by Refresh.
        const Device& d = m_devices->at(index.row());
        if (role == Qt::DisplayRole && index.column() == 1)
            return d.name;
        if (role == Qt::DisplayRole && index.column() == 2)
            return d.ip;
        // The check state is looked up by name, so it follows a device through swaps, and two
        // devices with the same name share one check.
        if (role == Qt::CheckStateRole && index.column() == 0)
            return m_checked.contains(d.name) ? Qt::Checked : Qt::Unchecked;
        // Other roles and columns, including the background and foreground colours the tests read,
        // fall back to ModelEx.
        return ModelEx::data(index, role);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Only the check state of the check column is writable; any other edit returns false.
        if (role != Qt::CheckStateRole || index.column() != 0)
            return false;
        const QString name = m_devices->at(index.row()).name;
        // Removing and then re-inserting makes any value other than Unchecked, including
        // PartiallyChecked, count as checked, and a repeated check leaves a single entry.
        m_checked.remove(name);
        if (value.toInt() != Qt::Unchecked)
            m_checked.insert(name);
        emit dataChanged(index, index);
        return true;
    }

    // Public so the tests can read which names are checked and how many swaps a sort took.
    QSet<QString> m_checked;
    int m_swaps = 0;

public slots:
    // Runs once for each exchange a ModelEx sort asks for; a and b index the list directly.
    void OnChangePos(int a, int b)
    {
        m_devices->swapItemsAt(a, b);
        ++m_swaps;
    }

private:
    QList<Device>* m_devices; // not owned
};

QList<Device> devicesFrom(const QStringList& entries)
{
    QList<Device> devices;
    for (const QString& entry : entries)
        devices.append({entry.section(QLatin1Char('|'), 0, 0), entry.section(QLatin1Char('|'), 1, 1)});
    return devices;
}

QStringList namesOf(const QList<Device>& devices)
{
    QStringList names;
    for (const Device& d : devices)
        names << d.name;
    return names;
}

// Lists the column-1 names in model row order, skipping rows the view hides; this is how Filter's
// effect becomes visible.
QStringList shownNames(const QTableView& view, const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!view.isRowHidden(row))
            names << model.index(row, 1).data().toString();
    }
    return names;
}

// A device table as a page builds it: the page's list, the view and the model over both.
struct DeviceTable
{
    // Members are built in declaration order, so devices and view exist before model takes their
    // addresses, and the view receives the model only in the body, after all three are built.
    explicit DeviceTable(const QStringList& entries)
        : devices(devicesFrom(entries))
    {
        view.setModel(&model);
    }

    // Mouse tests need real geometry, so the result reports whether the window was exposed in
    // time.
    bool showOnScreen()
    {
        view.resize(400, 300);
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    QPoint cellCenter(int row, int column) const { return view.visualRect(model.index(row, column)).center(); }

    QList<Device> devices;
    TableViewEx view;
    // Declared last, so it is destroyed first, before the view and the list it points at.
    DeviceModel model{&view, &devices, nullptr};
};

} // namespace

class TestModelEx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sort_data();
    void sort();
    void filter();
    void refreshKeepsFilterAndSort();
    void rowColours();
    void checksFollowSelection();
    void clickBesideRowsDropsCurrentRow();
    void sortArrowSparesCheckColumn();
    void delegateDrawsRowLine();
};

void TestModelEx::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    // Without these readings the pinyin rows of sort_data could not order the Chinese names.
    QVERIFY(PinyinManager::GetInstance()->LoadReadings(
        TestSupport::TestData(QStringLiteral("common/unihan_readings.txt"))));
}

void TestModelEx::sort_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");

    const int asc = Qt::AscendingOrder;
    const int desc = Qt::DescendingOrder;
    // Empty and one-row tables must sort without any swap, because the bound in sort works out to
    // zero for both.
    QTest::newRow("no rows") << QStringList() << 1 << asc << QStringList();
    QTest::newRow("one row") << QStringList{"a|1.1.1.1"} << 1 << desc << QStringList{"a"};
    QTest::newRow("two rows") << QStringList{"b|", "a|"} << 1 << asc << QStringList{"a", "b"};
    QTest::newRow("two rows, descending") << QStringList{"a|", "b|"} << 1 << desc << QStringList{"b", "a"};
    // Only the last row is out of place, but b, c, a is a cycle of three, so it needs two swaps,
    // which is exactly the bound for three rows.
    QTest::newRow("last row moves") << QStringList{"b|", "c|", "a|"} << 1 << asc
                                    << QStringList{"a", "b", "c"};

    const QStringList names = {QStringLiteral("张三|"), "Bob|", QStringLiteral("10号|"), QStringLiteral("阿姨|"),
                               "alice|", "bob|", QStringLiteral("王五|"), "Carol|"};
    // The expected order puts the digit-led name first, then the Latin names without regard to
    // case, then the Chinese names by reading. Bob stays ahead of bob because the two compare
    // equal and the sort is stable.
    QTest::newRow("pinyin, ascending, stable")
        << names << 1 << asc
        << QStringList{QStringLiteral("10号"), "alice", "Bob", "bob", "Carol", QStringLiteral("阿姨"),
                       QStringLiteral("王五"), QStringLiteral("张三")};
    // Descending reverses the groups but keeps the equal names Bob and bob in input order, so it
    // is not simply the ascending list reversed.
    QTest::newRow("pinyin, descending, stable")
        << names << 1 << desc
        << QStringList{QStringLiteral("张三"), QStringLiteral("王五"), QStringLiteral("阿姨"), "Carol", "Bob",
                       "bob", "alice", QStringLiteral("10号")};

    const QStringList addresses = {"a|192.168.1.10", "b|10.0.0.2", "c|200.1.1.1", "d|9.255.255.255",
                                   "e|192.168.1.9", "f|10.0.0.2", "g|1.0.0.1"};
    QTest::newRow("ipv4, ascending") << addresses << 2 << asc
                                     << QStringList{"g", "d", "b", "f", "e", "a", "c"};
    QTest::newRow("ipv4, descending") << addresses << 2 << desc
                                      << QStringList{"c", "a", "e", "b", "f", "d", "g"};
    // Many rows with repeats: a stable order reached by exchanges alone.
    QStringList many;
    QStringList manyAscending;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("n%1-%2|").arg((i * 7919) % 53, 2, 10, QLatin1Char('0')).arg(i % 3);
    for (const QString& entry : qAsConst(many))
        manyAscending << entry.section(QLatin1Char('|'), 0, 0);
    // The repeated entries are identical strings, so stability cannot show here; stable_sort just
    // gives the plain text order the model must reach.
    std::stable_sort(manyAscending.begin(), manyAscending.end());
    QTest::newRow("300 rows") << many << 1 << asc << manyAscending;

    // A column past the last one leaves the rows in the order given.
    QTest::newRow("column out of range") << QStringList{"b|", "a|"} << 5 << asc << QStringList{"b", "a"};
}

void TestModelEx::sort()
{
    QFETCH(QStringList, rows);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    DeviceTable table(rows);
    table.model.sort(column, static_cast<Qt::SortOrder>(order));

    // Both the list and the view's visible order must match, which shows that the swaps reached
    // the list and that the view re-read it.
    QCOMPARE(namesOf(table.devices), expected);
    QCOMPARE(shownNames(table.view, table.model), expected);
    // Any permutation of n rows can be reached with at most n-1 exchanges, and qMax keeps the
    // bound at zero for an empty table.
    QVERIFY(table.model.m_swaps <= qMax(rows.size() - 1, 0));
}

void TestModelEx::filter()
{
    DeviceTable table({"Lobby|192.168.1.10", "Gate|10.0.0.2", "Yard|192.168.7.1"});

    // The filter matches the address column as well as the name and, as the gATe call shows,
    // ignores case; an empty text shows every row again.
    table.model.Filter(QStringLiteral("192.168"));
    QCOMPARE(shownNames(table.view, table.model), (QStringList{"Lobby", "Yard"}));
    table.model.Filter(QStringLiteral("gATe"));
    QCOMPARE(shownNames(table.view, table.model), QStringList{"Gate"});
    table.model.Filter(QString());
    QCOMPARE(shownNames(table.view, table.model), (QStringList{"Lobby", "Gate", "Yard"}));
}

void TestModelEx::refreshKeepsFilterAndSort()
{
    DeviceTable table({"Lobby|", "Gate|", "Yard|"});

    table.devices.append({QStringLiteral("Aisle"), QString()});
    table.model.Refresh(); // not sorted yet: the list's order stands
    QCOMPARE(namesOf(table.devices), (QStringList{"Lobby", "Gate", "Yard", "Aisle"}));

    // The filter and sort are set before the new rows arrive, and Refresh must apply both to them.
    // The list ends sorted by name in descending order, and only names containing an a in either
    // case stay visible.
    table.model.Filter(QStringLiteral("a"));
    table.model.sort(1, Qt::DescendingOrder);
    table.devices.append({QStringLiteral("Hall"), QString()});
    table.devices.append({QStringLiteral("Roof"), QString()});
    table.model.Refresh();
    QCOMPARE(namesOf(table.devices), (QStringList{"Yard", "Roof", "Lobby", "Hall", "Gate", "Aisle"}));
    QCOMPARE(shownNames(table.view, table.model), (QStringList{"Yard", "Hall", "Gate", "Aisle"}));
}

void TestModelEx::rowColours()
{
    DeviceTable table({"a|", "b|", "c|"});
    auto background = [&](int row) { return table.model.index(row, 1).data(Qt::BackgroundRole).value<QColor>(); };

    table.view.setCurrentIndex(table.model.index(1, 1));
    table.model.SetHoverRow(1);
    QCOMPARE(background(1), ThemeColors[1]); // the current row wins over the hover row
    table.model.SetHoverRow(2);
    QCOMPARE(background(2), ThemeColors[2]);
    // Row 0 is neither current nor hovered, so it gets ThemeColors[3], and the address column's
    // text is expected in ThemeColors[7].
    QCOMPARE(background(0), ThemeColors[3]);
    QCOMPARE(table.model.index(0, 2).data(Qt::ForegroundRole).value<QColor>(), ThemeColors[7]);

    // Emitting the view's reset signal drops the hover row, so row 2 returns to ThemeColors[3].
    emit table.view.mouse_over_reset();
    QCOMPARE(background(2), ThemeColors[3]);
    // The check column is user-checkable, while the name column is not editable.
    QCOMPARE(table.model.flags(table.model.index(0, 0)) & Qt::ItemIsUserCheckable, Qt::ItemIsUserCheckable);
    QCOMPARE(table.model.flags(table.model.index(0, 1)) & Qt::ItemIsEditable, Qt::NoItemFlags);
}

void TestModelEx::checksFollowSelection()
{
    DeviceTable table({"r0|", "r1|", "r2|", "r3|"});
    QVERIFY(table.showOnScreen());

    // A plain click in any column of a row selects that row and checks only it, so the checks
    // follow the selection.
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, table.cellCenter(1, 2));
    QCOMPARE(table.model.m_checked, QSet<QString>{"r1"});
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::ControlModifier, table.cellCenter(3, 1));
    QCOMPARE(table.model.m_checked, (QSet<QString>{"r1", "r3"}));
    // A shift-click extends from the last clicked row 3 up to row 0, so all four rows end up
    // checked.
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::ShiftModifier, table.cellCenter(0, 1));
    QCOMPARE(table.model.m_checked, (QSet<QString>{"r0", "r1", "r2", "r3"}));

    // The check column toggles its own box only.
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, table.cellCenter(1, 2));
    // The check indicator's position comes from the view's own style, so the click lands on row
    // 2's box rather than elsewhere in the cell.
    QStyleOptionViewItem option;
    option.initFrom(table.view.viewport());
    option.rect = table.view.visualRect(table.model.index(2, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint box = table.view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &table.view).center();
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, box);
    // r1 stays checked from the plain click, and only r2's box changes, so clicking the box does
    // not reselect.
    QCOMPARE(table.model.m_checked, (QSet<QString>{"r1", "r2"}));
}

void TestModelEx::clickBesideRowsDropsCurrentRow()
{
    DeviceTable table({"a|", "b|"});
    QVERIFY(table.showOnScreen());

    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, table.cellCenter(1, 1));
    QCOMPARE(table.view.currentIndex().row(), 1);
    table.model.SetHoverRow(1);
    // A point 5 pixels above the viewport's bottom lies below both rows, because two rows fill far
    // less than the view's height.
    QTest::mouseMove(table.view.viewport(), QPoint(10, table.view.viewport()->height() - 5));
    // Moving the mouse there keeps row 1 in the current-row colour.
    QCOMPARE(table.model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), ThemeColors[1]);
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, QPoint(10, table.view.viewport()->height() - 5));
    // Clicking empty space clears the current index, and row 1 returns to ThemeColors[3] rather
    // than any hover colour.
    QVERIFY(!table.view.currentIndex().isValid());
    QCOMPARE(table.model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), ThemeColors[3]);
}

void TestModelEx::sortArrowSparesCheckColumn()
{
    DeviceTable table({"a|", "b|"});
    QHeaderView* header = table.view.horizontalHeader();

    // While the model is checkable, pressing the check column's section shows no sort arrow; after
    // SetCheckable(false), the same press leaves the arrow shown.
    emit header->sectionPressed(0);
    QVERIFY(!header->isSortIndicatorShown());
    emit header->sectionPressed(2);
    QVERIFY(header->isSortIndicatorShown());
    table.model.SetCheckable(false);
    emit header->sectionPressed(0);
    QVERIFY(header->isSortIndicatorShown());
    QVERIFY(table.view.isSortingEnabled());
}

void TestModelEx::delegateDrawsRowLine()
{
    QList<Device> devices = devicesFrom({"a|"});
    // Painting a cell needs no view, because the delegate draws straight into an image.
    DeviceModel model(nullptr, &devices, nullptr);
    NoFocusDelegate delegate;
    QImage image(60, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus;
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 1));
    }
    // Pixel (30, 29) lies on the image's last row, where the row line is expected in
    // ThemeColors[106]. The size hint keeps the option's width of 60 but gives a height of 100
    // instead of the rect's 30.
    QCOMPARE(QColor(image.pixel(30, 29)), ThemeColors[106]);
    QCOMPARE(delegate.sizeHint(option, model.index(0, 1)), QSize(60, 100));
}

} // namespace common_tst_model_ex

OMNILO_TEST_MAIN(common_tst_model_ex::TestModelEx)
#include "tst_model_ex.moc"
