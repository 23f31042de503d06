/*
 * Tests TreeModel together with TreeViewEx: index and flag basics, rebuilds that keep or drop view
 * state, sorting, lookups and the choice of delegate. init creates a new 240 by 200 view before
 * each case, and cleanup deletes the view and the model afterwards, so each case starts by calling
 * makeModel or by constructing its own model. Trees are described as NodeDesc values and built
 * with helpers such as Build, AddDesc, IndexOf and Find. The rebuild cases build once, change
 * expansion, checks, scrolling or the filter, build again and compare the result. initTestCase
 * loads the reading table that the sort keys are built from.
 */
#include "common/pinyin_manager.h"
#include "tree/parent_delegate.h"
#include "tree/tree_delegate_factory.h"
#include "tree/tree_item_delegate.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "test_support.h"
#include "test_main.h"
#include "tree_fixture.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace tree_tst_treemodel {

class TestTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemModelBasics();
    void rebuildKeepsExpansionCurrentAndScroll();
    void rebuildKeepsChecks();
    void keepStateRebuildOfCheckableTreeClearsFilter();
    void clearOnEmptyTreeKeepsRememberedState();
    void rebuildWithoutRestore();
    void prunedNodesAreForgotten();
    void rebuildShowsWhatAFreshBuildShows();
    void rebuildFollowsNewReadings();
    void sortOrder();
    void sortDescending();
    void lookups();
    void delegatesByType();

private:
    std::vector<NodeDesc> bigTree() const;
    void makeModel(bool checkable, bool horizontalScroll = false);
    QStringList describe(TreeModel& model, TreeViewEx& view) const;

    TreeViewEx* m_view = nullptr;
    // Both pointers are created per case and deleted in cleanup. m_model stays null until
    // makeModel runs or a case assigns it.
    TreeModel* m_model = nullptr;
};

void TestTreeModel::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QVERIFY(PinyinManager::GetInstance()->LoadReadings(
        TestSupport::TestData(QStringLiteral("common/unihan_readings.txt"))));
}

void TestTreeModel::init()
{
    m_view = new TreeViewEx;
    // A fixed size keeps the number of visible rows the same in every run, so the scroll positions
    // the cases set stay within range.
    m_view->resize(240, 200);
}

void TestTreeModel::cleanup()
{
    delete m_view;
    delete m_model;
    m_view = nullptr;
    m_model = nullptr;
}

void TestTreeModel::makeModel(bool checkable, bool horizontalScroll)
{
    // The caller chooses checkable and horizontalScroll. The 0 in the sixth position is the
    // delegate type that delegatesByType varies.
    m_model = new TreeModel(m_view, checkable, horizontalScroll, true, false, 0, nullptr);
    m_view->setModel(m_model);
}

// Two organisations of devices with channels: far more rows than the view shows.
std::vector<NodeDesc> TestTreeModel::bigTree() const
{
    std::vector<NodeDesc> top;
    for (int o = 1; o <= 2; ++o) {
        NodeDesc org{o, o == 1 ? "North" : "South", TREE_NODE_ORG};
        for (int d = 1; d <= 5; ++d) {
            // Device ids are 11 to 15 and 21 to 25, so the first digit names the organisation.
            // Each device gets cameras 1 to 6, giving 2 + 10 + 60 = 72 nodes in all.
            const qlonglong dev = o * 10 + d;
            NodeDesc device{dev, "Device", TREE_NODE_DEVICE};
            for (int c = 0; c < 6; ++c)
                device.children.push_back({MakeChannelId(dev, c + 1), "Camera", TREE_NODE_VIDEO});
            org.children.push_back(device);
        }
        top.push_back(org);
    }
    return top;
}

void TestTreeModel::itemModelBasics()
{
    makeModel(true);
    Build(*m_model, {{1, "Org", TREE_NODE_ORG, {{5, "Cam", TREE_NODE_VIDEO}}}}, false);
    const QModelIndex org = m_model->index(0, 0);
    const QModelIndex cam = m_model->index(0, 0, org);
    // 51 is Qt::ItemIsSelectable | ItemIsEditable | ItemIsUserCheckable | ItemIsEnabled (1 + 2 +
    // 16 + 32). The 35 expected after SetCheckable(false) lacks only ItemIsUserCheckable (16).
    QCOMPARE(int(m_model->flags(org)), 51);
    // The invalid root index gets no flags at all.
    QCOMPARE(int(m_model->flags(QModelIndex())), 0);
    QCOMPARE(m_model->data(cam, Qt::DisplayRole), QVariant(QStringLiteral("Cam")));
    QCOMPARE(m_model->data(cam, Qt::EditRole), QVariant(QStringLiteral("Cam")));
    // No tooltip text is set, and data() returns an invalid QVariant rather than an empty string.
    QCOMPARE(m_model->data(cam, Qt::ToolTipRole), QVariant());
    QCOMPARE(m_model->data(cam, Qt::CheckStateRole), QVariant(Qt::Unchecked));
    QCOMPARE(m_model->parent(cam), org);
    QCOMPARE(m_model->parent(org), QModelIndex());
    QVERIFY(!m_model->index(1, 0).isValid());
    QCOMPARE(m_model->rowCount(org), 1);
    QCOMPARE(m_model->columnCount(), 1);
    m_model->SetCheckable(false);
    QCOMPARE(int(m_model->flags(org)), 35);
    m_view->setCurrentIndex(QModelIndex());
    // With no current index GetCurrentId gives -1, and the next line pins that it is held as an
    // int.
    QCOMPARE(m_model->GetCurrentId(), QVariant(-1));
    QCOMPARE(m_model->GetCurrentId().userType(), int(QMetaType::Int));
    // The view is expected to carry the object name TreeShowLine once the model is set up.
    QCOMPARE(m_view->objectName(), QStringLiteral("TreeShowLine"));
}

void TestTreeModel::rebuildKeepsExpansionCurrentAndScroll()
{
    makeModel(false);
    // The view is shown and exposed so that rows are laid out and the scroll bar has a range to
    // set.
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    Build(*m_model, bigTree(), false);
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 1))); // top level opens after a fresh build
    m_view->expand(IndexOf(*m_model, 12));
    m_view->expand(IndexOf(*m_model, 23));
    // Org 1 is collapsed while its child 12 stays expanded, and org 2 stays open from the fresh
    // build.
    m_view->collapse(IndexOf(*m_model, 1));
    m_view->setCurrentIndex(IndexOf(*m_model, MakeChannelId(23, 4)));
    // Processing events lets the view finish layout, so that setValue(4) falls inside the scroll
    // bar's range.
    QCoreApplication::processEvents();
    m_view->verticalScrollBar()->setValue(4);
    QCOMPARE(m_view->verticalScrollBar()->value(), 4);

    Build(*m_model, bigTree(), true);
    // Expansion comes back node by node: 1 closed, 12 still open beneath it, 2 open from the first
    // build, 23 open, and 22, never opened, closed.
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 1)));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 12)));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 2)));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 23)));
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 22)));
    QCOMPARE(m_model->GetCurrentId(), QVariant(MakeChannelId(23, 4)));
    // The vertical scroll position and the current channel also survive the rebuild.
    QCOMPARE(m_view->verticalScrollBar()->value(), 4);
}

void TestTreeModel::rebuildKeepsChecks()
{
    makeModel(true);
    Build(*m_model, bigTree(), false);
    // Checking device 12 checks its six cameras, while checking channel 1 of device 21 checks only
    // that camera.
    m_model->setData(IndexOf(*m_model, 12), Qt::Checked, Qt::CheckStateRole);
    m_model->setData(IndexOf(*m_model, MakeChannelId(21, 1)), Qt::Checked, Qt::CheckStateRole);
    std::vector<NodeDesc> next = bigTree();
    // next[0].children[1] is device 12 and children[0] is device 11. A camera added under the
    // checked device comes back checked, and one added under the unchecked device does not.
    next[0].children[1].children.push_back({MakeChannelId(12, 9), "New under checked", TREE_NODE_VIDEO});
    next[0].children[0].children.push_back({MakeChannelId(11, 9), "New under unchecked", TREE_NODE_VIDEO});
    Build(*m_model, next, true);
    QList<qlonglong> ids;
    m_model->GetCheckedIds(ids, TREE_NODE_VIDEO, true, true);
    QList<qlonglong> expected;
    for (int c = 1; c <= 6; ++c)
        expected << MakeChannelId(12, c);
    // The ids are expected in tree order: device 12's six cameras, then its new camera 9, then
    // camera 1 of device 21.
    expected << MakeChannelId(12, 9) << MakeChannelId(21, 1);
    QCOMPARE(ids, expected);
    QCOMPARE(m_model->data(IndexOf(*m_model, 12), Qt::CheckStateRole), QVariant(Qt::Checked));
    // Device 11 stays unchecked even though a new child joined it.
    QCOMPARE(m_model->data(IndexOf(*m_model, 11), Qt::CheckStateRole), QVariant(Qt::Unchecked));
}

void TestTreeModel::keepStateRebuildOfCheckableTreeClearsFilter()
{
    makeModel(true);
    Build(*m_model, bigTree(), false);
    m_model->Filter(QStringLiteral("north"));
    // The keyword matches the organisation North, so org 2, South, is hidden.
    QVERIFY(!Shown(*m_model, 2));
    Build(*m_model, bigTree(), true);
    // In a checkable tree, a rebuild that keeps state empties the filter text and shows every row
    // again.
    QCOMPARE(m_model->FilterText(), QString());
    QVERIFY(Shown(*m_model, 2));
}

void TestTreeModel::clearOnEmptyTreeKeepsRememberedState()
{
    makeModel(false);
    Build(*m_model, bigTree(), false);
    m_view->expand(IndexOf(*m_model, 21));
    m_model->Clear(true); // remembers, then empties
    m_model->Clear(true); // empty: remembers nothing new
    Build(*m_model, bigTree(), true);
    // The expansion saved by the first Clear is not lost when the second Clear runs on the empty
    // tree, and the keep-state build restores it. Device 11 was never expanded and stays closed.
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 21)));
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 11)));
}

void TestTreeModel::rebuildWithoutRestore()
{
    makeModel(false, true);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    std::vector<NodeDesc> wide = bigTree();
    // The long name makes the content wider than the 240 pixel view, so the horizontal scroll bar
    // gets a maximum above 0.
    wide[0].name = "A very long organisation name that needs a horizontal scroll bar to be read";
    Build(*m_model, wide, false);
    m_view->expand(IndexOf(*m_model, 11));
    QCoreApplication::processEvents();
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->maximum());
    QVERIFY(m_view->horizontalScrollBar()->value() > 0);
    Build(*m_model, wide, false);
    // A build that does not keep state starts over: only the top level reopens, device 11 closes
    // and the horizontal scroll returns to 0.
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 1)));
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 11)));
    QCOMPARE(m_view->horizontalScrollBar()->value(), 0);

    m_view->SetExpandAll(true);
    Build(*m_model, wide, false);
    // With SetExpandAll on, a fresh build opens every level, so devices 11 and 25 are expanded as
    // well.
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 11)));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 25)));
}

// A node the builder prunes again must not be restored, checked or selected.
void TestTreeModel::prunedNodesAreForgotten()
{
    makeModel(true);
    Build(*m_model, bigTree(), false);
    m_view->expand(IndexOf(*m_model, 11));
    m_model->setData(IndexOf(*m_model, 11), Qt::Checked, Qt::CheckStateRole);
    // BeginUpdate(true) starts a rebuild that keeps state. The organisations are added one at a
    // time, and device 11, the first child of org 1, is removed again before EndUpdate.
    m_model->BeginUpdate(true);
    for (const NodeDesc& desc : bigTree()) {
        TreeItem* org = AddDesc(*m_model, desc, nullptr);
        if (desc.id == 1)
            m_model->RemoveItem(org->child(0), org);
    }
    m_model->EndUpdate(false, true);
    QVERIFY(!Find(*m_model, 11));
    QList<qlonglong> ids;
    // The type argument has every bit set. The list is expected to be empty because the only
    // checks were on device 11 and its cameras, all of which were pruned.
    m_model->GetCheckedIds(ids, ~0, false, false);
    QVERIFY(ids.isEmpty());
}

namespace {

// A node as the panels add it: icon, overlays, buttons and hover icons from its status.
TreeItem* addDressed(TreeModel& model, const NodeDesc& desc, TreeItem* parent)
{
    // tmpl is a stack template that AddItem copies into a node of the model; only the returned
    // node belongs to the tree.
    TreeItem tmpl(nullptr);
    SetDesc(tmpl, desc);
    // Every decoration comes from the status, so a status change in the later tree changes what
    // the node carries. For example, status 5 gives :/icon/5.png, one overlay, 5 % 3 = 2 buttons
    // with ids 0 and 1, and :/hover/5.png. Status 0 gives no overlay and no buttons.
    tmpl.icon = QStringLiteral(":/icon/%1.png").arg(desc.status);
    if (desc.status)
        tmpl.overlays << QStringLiteral(":/overlay/%1.png").arg(desc.status);
    QList<TreeItemButton> buttons;
    for (int b = 0; b < desc.status % 3; ++b)
        buttons.append({b, QStringLiteral(":/button/%1.png").arg(b)});
    tmpl.SetButtons(buttons);
    tmpl.SetHoverIcons(QStringList(QStringLiteral(":/hover/%1.png").arg(desc.status)));
    TreeItem* node = model.AddItem(&tmpl, parent);
    for (const NodeDesc& child : desc.children)
        addDressed(model, child, node);
    return node;
}

void buildDressed(TreeModel& model, const std::vector<NodeDesc>& top)
{
    // Both building paths in the next test go through this pair of calls; only the model and the
    // state it already holds differ.
    model.BeginUpdate(false);
    for (const NodeDesc& desc : top)
        addDressed(model, desc, nullptr);
    model.EndUpdate(false, false);
}

} // namespace

// Everything a node shows or carries, one line a node in tree order.
QStringList TestTreeModel::describe(TreeModel& model, TreeViewEx& view) const
{
    QStringList lines;
    std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            const TreeItem* item = model.ItemOf(index);
            // The key bytes are written as hex, so any difference in the key shows up in the line.
            const QString pinyin = QString::fromLatin1(item->bean.pinyin.toHex());
            QStringList buttons;
            for (const TreeItemButton& button : item->Buttons())
                buttons << QString::number(button.id) + button.icon;
            // The %N markers are filled in order, one per argument, over the chained arg calls.
            // %16 folds two flags into one number, the item's own expanded flag times 10 plus the
            // view's, so 11 means both say open, and 10 or 1 shows the item and the view disagree.
            lines << QStringLiteral("%1%2 %3 %4 [%5] %6/%7 %8 [%9] [%10] [%11] %12 %13 %14 %15 %16 "
                                    "%17 %18")
                         .arg(QString(depth, QLatin1Char(' ')))
                         .arg(item->bean.IdValue())
                         .arg(item->bean.nodeType)
                         .arg(item->bean.name, pinyin)
                         .arg(item->bean.status)
                         .arg(item->bean.sortKey)
                         .arg(item->icon, item->overlays.join(QLatin1Char(',')),
                              buttons.join(QLatin1Char(',')),
                              item->HoverIcons().join(QLatin1Char(',')))
                         .arg(item->textRole)
                         .arg(item->HoverButton())
                         .arg(item->ButtonsLeft())
                         .arg(item->row())
                         .arg(int(item->IsExpanded()) * 10 + int(view.isExpanded(index)))
                         .arg(int(view.isRowHidden(row, parent)))
                         .arg(model.data(index, Qt::CheckStateRole).toInt());
            // The children are walked right after their parent, so the lines come out in
            // pre-order, the same order the tree shows.
            walk(index, depth + 1);
        }
    };
    walk(QModelIndex(), 0);
    return lines;
}

// A rebuild takes the nodes of the tree before it over: whatever changed, and whatever the
// view did to the old nodes, it shows what a new model of the same records shows.
void TestTreeModel::rebuildShowsWhatAFreshBuildShows()
{
    makeModel(true);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    std::vector<NodeDesc> before = bigTree();
    NodeDesc& busy = before[0].children[2]; // device 13: more cameras than looked ahead
    for (int c = 7; c <= 40; ++c)
        busy.children.push_back({MakeChannelId(13, c), "Camera", TREE_NODE_VIDEO});
    // Camera 2 of device 11 is renamed Gate so that the filter set below matches exactly one node.
    before[0].children[0].children[1].name = "Gate";
    buildDressed(*m_model, before);
    m_view->expand(IndexOf(*m_model, 11));
    m_view->expand(IndexOf(*m_model, 22));
    // Per-node display state is changed by hand on device 11. The comparison further down requires
    // a rebuilt node to show none of it.
    Find(*m_model, 11)->textRole = 2;
    Find(*m_model, 11)->SetHoverButton(1);
    Find(*m_model, 11)->SetButtonsLeft(40);
    // The check on device 23 and the gate filter are also set on the old tree, and the view has
    // processed both before the rebuild.
    m_model->setData(IndexOf(*m_model, 23), Qt::Checked, Qt::CheckStateRole);
    m_model->Filter(QStringLiteral("gate"));
    QCoreApplication::processEvents();

    std::vector<NodeDesc> after = before;
    NodeDesc& north = after[0];
    north.children[0].children[1].name = "走廊 Lobby";                  // renamed
    north.children[0].children[2].status = 5;                          // offline, new icon
    north.children[2].children.insert(north.children[2].children.begin(),
                                      {MakeChannelId(13, 99), "First", TREE_NODE_VIDEO});
    north.children.erase(north.children.begin() + 1);                  // device 12 gone
    north.children.insert(north.children.begin(), {10, "New", TREE_NODE_DEVICE, {}, 2}); // added
    NodeDesc& south = after[1];
    south.children[1].children.push_back(south.children[0].children[0]); // camera moved
    south.children[0].children.erase(south.children[0].children.begin());
    south.children[3].children[0].type = TREE_NODE_AUDIO;              // same id, other type
    std::reverse(south.children.begin(), south.children.end());        // devices reordered
    // Rebuilt on the same model and view, which still hold the expansion, check, filter and
    // per-node state set above.
    buildDressed(*m_model, after);

    TreeViewEx freshView;
    freshView.resize(m_view->size());
    freshView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&freshView));
    // The same arguments that makeModel(true) passes, so the two models differ only in what
    // happened to them before.
    TreeModel fresh(&freshView, true, false, true, false, 0, nullptr);
    freshView.setModel(&fresh);
    buildDressed(fresh, after);
    QCoreApplication::processEvents();
    // Every field of every node is compared, including row, hidden flag and check state, so
    // nothing set on the old nodes may show through in the rebuilt model.
    QCOMPARE(describe(*m_model, *m_view), describe(fresh, freshView));

    // The filter reads the new names, not what it kept of the old ones.
    for (const QString& keyword : {QStringLiteral("gate"), QStringLiteral("LOBBY"), QString()}) {
        m_model->Filter(keyword);
        fresh.Filter(keyword);
        QCoreApplication::processEvents();
        QCOMPARE(describe(*m_model, *m_view), describe(fresh, freshView));
    }
    // fresh is declared after freshView and so is destroyed first; detaching it here leaves
    // freshView without a model when that happens.
    freshView.setModel(nullptr);
}

// A name that stays the same reads as the reading table now says.
void TestTreeModel::rebuildFollowsNewReadings()
{
    makeModel(false);
    // Node 2's name is one character, and node 1's adds Latin text to the same character.
    const std::vector<NodeDesc> tree{{1, "王 Hall", TREE_NODE_ORG, {{2, "王", TREE_NODE_VIDEO}}}};
    Build(*m_model, tree, false);
    PinyinManager* pinyin = PinyinManager::GetInstance();
    const QByteArray wang = Find(*m_model, 2)->bean.pinyin;
    QCOMPARE(wang, pinyin->SortKey(QStringLiteral("王")));

    QTemporaryDir dir;
    QFile readings(dir.filePath(QStringLiteral("readings.txt")));
    QVERIFY(readings.open(QIODevice::WriteOnly));
    // A two-line table in the reading-file format that gives two characters one reading. It is
    // loaded in place of the shared table.
    readings.write("U+738B\tkMandarin\thuáng\nU+9EC4\tkMandarin\thuáng\n");
    readings.close();
    QVERIFY(pinyin->LoadReadings(readings.fileName()));
    // The names are unchanged, yet the rebuild still computes their keys from the table now loaded
    // instead of keeping the stored ones.
    Build(*m_model, tree, false);
    // Read anew: the key of 黄, which the new table reads alike.
    QCOMPARE(Find(*m_model, 2)->bean.pinyin, pinyin->SortKey(QStringLiteral("黄")));
    QVERIFY(Find(*m_model, 2)->bean.pinyin != wang);
    QCOMPARE(Find(*m_model, 1)->bean.pinyin, pinyin->SortKey(QStringLiteral("王 Hall")));
    // Reloads the shared table so that the cases after this one sort with it.
    QVERIFY(pinyin->LoadReadings(
        TestSupport::TestData(QStringLiteral("common/unihan_readings.txt"))));
}

void TestTreeModel::sortOrder()
{
    makeModel(false);
    // Names: 阿 a, 李 li, 王 wang, 张 zhang; plain characters come before readings.
    Build(*m_model,
          {{9, "张", TREE_NODE_DEVICE,
            {{4, "王", TREE_NODE_VIDEO, {}, 0, 2},
             {3, "阿", TREE_NODE_VIDEO, {}, 0, 2},
             {2, "Zulu", TREE_NODE_VIDEO, {}, 0, 5},
             {1, "李", TREE_NODE_VIDEO, {}, 0, 1},
             {8, "Door", TREE_NODE_DOOR, {}, 0, 0}}},
           {7, "王", TREE_NODE_ORG,
            {{6, "李", TREE_NODE_VIDEO, {}, 0, 9}, {5, "阿", TREE_NODE_VIDEO, {}, 0, 1}}},
           {10, "Alpha", TREE_NODE_ORG}},
          false, true);
    auto order = [](TreeItem* parent) {
        QList<qlonglong> ids;
        // A null parent gives an empty list instead of a crash.
        for (TreeItem* child : parent ? parent->children() : QList<TreeItem*>()) {
            ids << child->bean.IdValue();
        }
        return ids;
    };
    QList<qlonglong> top;
    for (int r = 0; r < m_model->rowCount(); ++r)
        top << m_model->ItemOf(m_model->index(r, 0))->bean.IdValue();
    // Ids 10 and 7 are organisations and come before device 9. Alpha, in Latin script, comes
    // before 王.
    QCOMPARE(top, (QList<qlonglong>{10, 7, 9})); // organisations before devices; Latin first
    // Children of a device: type, then sort key, then name.
    QCOMPARE(order(Find(*m_model, 9)), (QList<qlonglong>{1, 3, 4, 2, 8}));
    // Elsewhere the sort key plays no part.
    QCOMPARE(order(Find(*m_model, 7)), (QList<qlonglong>{5, 6}));
    // row() follows the sorted order, so node 4 sits third under device 9.
    QCOMPARE(Find(*m_model, 4)->row(), 2);
}

void TestTreeModel::sortDescending()
{
    makeModel(false);
    Build(*m_model,
          {{1, "阿", TREE_NODE_ORG}, {2, "张", TREE_NODE_ORG}, {3, "Same", TREE_NODE_ORG},
           {4, "Same", TREE_NODE_ORG}, {5, "Cam", TREE_NODE_VIDEO}},
          false);
    // With nullptr the top level is sorted in descending order: 张 (2), 阿 (1), then the two Latin
    // names Same, which stay 3 then 4. The video node 5 stays after the organisations.
    m_model->SortItems(nullptr, true);
    QList<qlonglong> top;
    // The parent of a top-level node holds the whole top level, so its children are exactly what
    // the sort reordered.
    for (TreeItem* item : Find(*m_model, 1)->parent()->children())
        top << item->bean.IdValue();
    // Types still ascend; equal names keep their order.
    QCOMPARE(top, (QList<qlonglong>{2, 1, 3, 4, 5}));
}

void TestTreeModel::lookups()
{
    makeModel(false);
    Build(*m_model, bigTree(), false);
    QList<TreeItem*> all;
    m_model->GetAllItems(Find(*m_model, 1), all);
    // Org 1 holds 5 devices with 6 cameras each, giving 5 + 30 nodes; the organisation itself is
    // not counted.
    QCOMPARE(all.size(), 5 + 30);
    QCOMPARE(all.at(0)->bean.IdValue(), 11LL);
    // Pre-order again: device 11 first, then its first camera.
    QCOMPARE(all.at(1)->bean.IdValue(), MakeChannelId(11, 1));
    QCOMPARE(m_model->GetItemKey(Find(*m_model, 1)), (TreeItemKey{0, 1, TREE_NODE_ORG, TREE_NODE_ANY}));
    // A null item gives the default key: -1, -1 and TREE_NODE_ANY twice.
    QCOMPARE(m_model->GetItemKey(nullptr), TreeItemKey());
    TreeItem stray(nullptr);
    // A node that is not in the model, like a null pointer, gets an invalid index.
    QVERIFY(!m_model->IndexOfItem(&stray).isValid());
    QVERIFY(!m_model->IndexOfItem(nullptr).isValid());
    // Device 23 is row 2 under org 2, which is row 1 at the top level.
    QCOMPARE(m_model->IndexOfItem(Find(*m_model, 23)), m_model->index(2, 0, m_model->index(1, 0)));
    m_model->SelectItem(QVariant(MakeChannelId(24, 3)), TREE_NODE_VIDEO);
    QCOMPARE(m_model->GetCurrentId(), QVariant(MakeChannelId(24, 3)));
    // SelectItem matches on type as well as id. Node 24 is a device, so a video lookup finds
    // nothing and the current node stays the same, while TREE_NODE_ANY matches on the id alone.
    m_model->SelectItem(QVariant(qlonglong(24)), TREE_NODE_VIDEO); // wrong type: unchanged
    QCOMPARE(m_model->GetCurrentId(), QVariant(MakeChannelId(24, 3)));
    m_model->SelectItem(QVariant(qlonglong(24)), TREE_NODE_ANY);
    QCOMPARE(m_model->GetCurrentId(), QVariant(qlonglong(24)));
}

namespace {
// A minimal ParentDelegate that records the checkable flag, so the test can see what the model
// passes when it is built and when SetCheckable runs.
class FileDelegateStub : public ParentDelegate
{
public:
    FileDelegateStub(bool checkable, QObject* parent) : ParentDelegate(parent), checkable(checkable) {}
    void setCheckable(bool on) override { checkable = on; }
    void setOptionFlag(bool) override {}
    bool checkable;
};
} // namespace

// Types 1 and 2 belong to the playback result trees, which register them; a type without a
// painter of its own paints as type 0.
void TestTreeModel::delegatesByType()
{
    makeModel(true);
    // Delegate type 0 installs a TreeItemDelegate on the view.
    QVERIFY(qobject_cast<TreeItemDelegate*>(m_view->itemDelegate()));
    delete m_model;
    m_model = new TreeModel(m_view, false, false, false, false, 3, nullptr);
    // Type 3 has no painter registered and also gets the type 0 delegate.
    QVERIFY(qobject_cast<TreeItemDelegate*>(m_view->itemDelegate()));
    delete m_model;
    TreeDelegateFactory::Register(1, [](bool checkable, bool, QObject* parent) -> ParentDelegate* {
        // The factory receives the model's checkable flag as its first argument, and the stub
        // stores it.
        return new FileDelegateStub(checkable, parent);
    });
    m_model = new TreeModel(m_view, true, false, false, false, 1, nullptr);
    auto* stub = dynamic_cast<FileDelegateStub*>(m_view->itemDelegate());
    QVERIFY(stub);
    QVERIFY(stub->checkable);
    m_model->SetCheckable(false);
    // SetCheckable on the model reaches the installed delegate through setCheckable.
    QVERIFY(!stub->checkable);
}

} // namespace tree_tst_treemodel

// The moc include that follows is needed because the Q_OBJECT classes are declared in this source
// file.
OMNILO_TEST_MAIN(tree_tst_treemodel::TestTreeModel)
#include "tst_treemodel.moc"
