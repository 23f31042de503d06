/*
 * Unit tests for the tree's record, node and key types, written as a Qt Test class whose private
 * slots run in the order they are declared. initTestCase resets the site fixture and loads the
 * reading table that PinyinManager builds sort keys from; both pinyin tests depend on it. The
 * CTreeItemBean tests cover id conversion and assignment. The TreeItem tests cover child
 * bookkeeping, freeing a removed subtree and the sort key that SetBean computes from the name. The
 * last test checks that TreeItemKey equality looks at each of its four fields.
 */
#include "common/pinyin_manager.h"
#include "tree/c_tree_item_bean.h"
#include "tree/tree_item.h"
#include "tree/tree_item_key.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace tree_tst_tree_item {

class TestTreeItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void idValue_data();
    void idValue();
    void beanCopiesEveryField();
    void childBoundsAndRows();
    void removeChildDeletesSubtree();
    void setBeanComputesPinyinFromName();
    void keptPinyinFollowsARename();
    void keysCompareAllFields();
};

void TestTreeItem::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    // Loaded once for the whole class, before any SetBean call, because the keys compared below
    // come from this table.
    QVERIFY(PinyinManager::GetInstance()->LoadReadings(
        TestSupport::TestData(QStringLiteral("common/unihan_readings.txt"))));
}

void TestTreeItem::idValue_data()
{
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<qlonglong>("value");
    // High word 7, low word 3: 7 * 4294967296 + 3 = 30064771075. A conversion through a 32-bit int
    // would cut this value, so the row shows that IdValue keeps all 64 bits.
    const qlonglong channel = (qlonglong(7) << 32) | 3;
    QTest::newRow("int") << QVariant(42) << 42LL;
    QTest::newRow("qlonglong keeps 64 bits") << QVariant(channel) << channel;
    QTest::newRow("numeric text") << QVariant(QStringLiteral("123")) << 123LL;
    // Text is parsed as a number, but text that does not parse and a null QVariant both give 0.
    // IdValue alone therefore cannot tell a bad id from id 0.
    QTest::newRow("text that is no number") << QVariant(QStringLiteral("abc")) << 0LL;
    QTest::newRow("null") << QVariant() << 0LL;
}

void TestTreeItem::idValue()
{
    QFETCH(QVariant, id);
    QFETCH(qlonglong, value);
    QCOMPARE(CTreeItemBean::IdValue(id), value);
}

void TestTreeItem::beanCopiesEveryField()
{
    CTreeItemBean a;
    // A default bean holds an id equal to QVariant(0) and the node type TREE_NODE_ANY.
    QCOMPARE(a.id, QVariant(0));
    QCOMPARE(a.nodeType, int(TREE_NODE_ANY));
    a.id = qlonglong(9);
    a.name = QStringLiteral("王");
    a.pinyin = QByteArrayLiteral("stale");
    a.status = 2014;
    a.sortKey = 3;
    a.texts = QStringList{QStringLiteral("x")};
    a.nodeType = TREE_NODE_VIDEO;
    CTreeItemBean b;
    // b is constructed first, so operator=, not the copy constructor, has to carry every field
    // across, the stale pinyin included.
    b = a;
    QCOMPARE(b.id, a.id);
    QCOMPARE(b.name, a.name);
    QCOMPARE(b.pinyin, a.pinyin); // copied unchanged, not recomputed
    QCOMPARE(b.status, 2014);
    QCOMPARE(b.sortKey, 3);
    QCOMPARE(b.texts, a.texts);
    QCOMPARE(b.nodeType, int(TREE_NODE_VIDEO));
}

void TestTreeItem::childBoundsAndRows()
{
    TreeItem root(nullptr);
    // A root with no parent reports row 0.
    QCOMPARE(root.row(), 0);
    auto* a = new TreeItem(&root);
    auto* b = new TreeItem(&root);
    root.appendChild(a);
    root.appendChild(b);
    // child() gives nullptr for -1 and for childCount(), the first index past the end, instead of
    // reading outside the list.
    QCOMPARE(root.child(-1), nullptr);
    QCOMPARE(root.child(root.childCount()), nullptr);
    QCOMPARE(root.child(1), b);
    QCOMPARE(b->row(), 1);
    QVERIFY(root.hasChildren());
    QCOMPARE(root.columnCount(), 1);
    root.removeChild(a);
    // A row is the node's index in its parent's list, so removing a moves b from row 1 to row 0.
    QCOMPARE(b->row(), 0);
    TreeItem stray(&root); // names root as parent, but root does not list it
    // row() looks the node up in its parent's child list and gives -1 when it is not there; a
    // parent pointer alone does not make a node a child.
    QCOMPARE(stray.row(), -1);
}

// The leak checker of the test run sees any node that removal leaves behind.
void TestTreeItem::removeChildDeletesSubtree()
{
    TreeItem root(nullptr);
    auto* parent = new TreeItem(&root);
    root.appendChild(parent);
    // Three children with one grandchild each: removing parent has to free seven nodes (1 + 3 + 3)
    // for the leak check to pass.
    for (int i = 0; i < 3; ++i) {
        auto* child = new TreeItem(parent);
        parent->appendChild(child);
        child->appendChild(new TreeItem(child));
    }
    TreeItem other(nullptr);
    // other lives on the stack, so deleting it would be undefined behaviour; removeChild may only
    // act on nodes its list holds.
    root.removeChild(&other); // not a child: left alone
    root.removeChild(parent);
    QCOMPARE(root.childCount(), 0);
}

void TestTreeItem::setBeanComputesPinyinFromName()
{
    CTreeItemBean bean;
    bean.name = QStringLiteral("张A");
    bean.pinyin = QByteArrayLiteral("stale");
    TreeItem item(nullptr);
    item.SetBean(bean);
    // SetBean ignores the pinyin it is given and rebuilds it from the name. The expected key is
    // computed from the lower-case name, so the case of the Latin letter does not change the key.
    QCOMPARE(item.bean.pinyin, PinyinManager::GetInstance()->SortKey(QStringLiteral("张a")));
    // data(5) gives the name exactly as set, with its upper-case letter kept.
    QCOMPARE(item.data(5), QVariant(QStringLiteral("张A")));
}

// Sort keys are kept per name across rebuilds: a renamed node gets the key of its new name,
// the one a fresh node of that name gets, and the old name's comes back unchanged.
void TestTreeItem::keptPinyinFollowsARename()
{
    CTreeItemBean bean;
    bean.name = QStringLiteral("张A");
    TreeItem item(nullptr);
    item.SetBean(bean);
    // Kept so the test can check that the key comes back unchanged after the node has held another
    // name.
    const QByteArray zhang = item.bean.pinyin;
    bean.name = QStringLiteral("王a");
    item.SetBean(bean);
    TreeItem fresh(nullptr);
    // fresh never held another name, so equal keys show that the renamed item does not carry
    // anything over from 张A.
    fresh.SetBean(bean);
    QCOMPARE(item.bean.pinyin, fresh.bean.pinyin);
    QVERIFY(item.bean.pinyin < zhang); // wang before zhang
    bean.name = QStringLiteral("张a");
    item.SetBean(bean);
    // Reached from lower-case 张a, which the earlier test shows gives the same key as 张A.
    QCOMPARE(item.bean.pinyin, zhang);
}

void TestTreeItem::keysCompareAllFields()
{
    // Each != below changes exactly one of the four fields, so an operator== that skipped any
    // field would fail one of these lines.
    const TreeItemKey base{1, 2, TREE_NODE_VIDEO, TREE_NODE_DEVICE};
    // A default key holds -1, -1 and TREE_NODE_ANY for both node types.
    QCOMPARE(TreeItemKey(), (TreeItemKey{-1, -1, TREE_NODE_ANY, TREE_NODE_ANY}));
    QVERIFY(base == (TreeItemKey{1, 2, TREE_NODE_VIDEO, TREE_NODE_DEVICE}));
    QVERIFY(base != (TreeItemKey{0, 2, TREE_NODE_VIDEO, TREE_NODE_DEVICE}));
    QVERIFY(base != (TreeItemKey{1, 3, TREE_NODE_VIDEO, TREE_NODE_DEVICE}));
    QVERIFY(base != (TreeItemKey{1, 2, TREE_NODE_AUDIO, TREE_NODE_DEVICE}));
    QVERIFY(base != (TreeItemKey{1, 2, TREE_NODE_VIDEO, TREE_NODE_ORG}));
}

} // namespace tree_tst_tree_item

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file.
OMNILO_TEST_MAIN(tree_tst_tree_item::TestTreeItem)
#include "tst_tree_item.moc"
