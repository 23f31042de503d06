#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "test_support.h"
#include "test_main.h"
#include "tree_fixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace tree_tst_tree_checks {

// Check states, the keyword filter and the look-ups of the tree model.
class TestTreeChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checkGoesDownAndUp();
    void uncheckingOneChildUnchecksAncestors();
    void filterLimitsWhatAParentChecks();
    void emptyKeywordRepairsCheckedParents();
    void setCheckedIds();
    void setCheckedIdsEmptyResetsAndRefilters();
    void checkedIdsInTreeOrderAndUnique();
    void visibleIds();
    void filterKeepsMatchesAndPaths();
    void filterResultsSurviveARebuild_data();
    void filterResultsSurviveARebuild();
    void keystrokesHideWhatOneFilterHides();
    void filterFollowsTheRebuiltTree_data();
    void filterFollowsTheRebuiltTree();
    void filteredOutNodesKeepTheirState();
    void choiceMadeWhileFilteredStays();
    void clearedKeywordClosesWhatTheFilterOpened();
    void uncheckAllAndSignals();
    void editRoleReportsTextOnly();
    void previousChecksComeBack();

private:
    QList<qlonglong> checked(int mask = ~0, bool treeOrder = true) const;
    void check(qlonglong id, bool on = true);
    Qt::CheckState stateOf(qlonglong id) const;

    TreeViewEx* m_view = nullptr;
    TreeModel* m_model = nullptr;
};

namespace {
const qlonglong kA1 = MakeChannelId(11, 1);
const qlonglong kA2 = MakeChannelId(11, 2);
const qlonglong kA3 = MakeChannelId(11, 3);
const qlonglong kB1 = MakeChannelId(12, 1);
const qlonglong kB2 = MakeChannelId(12, 2);
const qlonglong kC1 = MakeChannelId(21, 1);

// Organisation 1 with a sub-organisation 3; doors beside the cameras; organisation 2.
std::vector<NodeDesc> sampleTree()
{
    return {{1, "North", TREE_NODE_ORG,
             {{3, "Annex", TREE_NODE_ORG,
               {{11, "Lobby NVR", TREE_NODE_DEVICE,
                 {{kA1, "Entrance cam", TREE_NODE_VIDEO},
                  {kA2, "Hall cam", TREE_NODE_VIDEO},
                  {kA3, "Back door", TREE_NODE_DOOR}}}}},
              {12, "Gate NVR", TREE_NODE_DEVICE,
               {{kB1, "Gate cam", TREE_NODE_VIDEO}, {kB2, "Yard cam", TREE_NODE_VIDEO}}}}},
            {2, "South", TREE_NODE_ORG, {{kC1, "Dock camera", TREE_NODE_VIDEO}}}};
}
} // namespace

void TestTreeChecks::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TestTreeChecks::init()
{
    m_view = new TreeViewEx;
    m_model = new TreeModel(m_view, true, false, false, false, 0, nullptr);
    m_view->setModel(m_model);
    Build(*m_model, sampleTree(), false);
}

void TestTreeChecks::cleanup()
{
    delete m_view;
    delete m_model;
}

QList<qlonglong> TestTreeChecks::checked(int mask, bool treeOrder) const
{
    QList<qlonglong> ids;
    m_model->GetCheckedIds(ids, mask, treeOrder, true);
    return ids;
}

void TestTreeChecks::check(qlonglong id, bool on)
{
    m_model->setData(IndexOf(*m_model, id), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

Qt::CheckState TestTreeChecks::stateOf(qlonglong id) const
{
    return static_cast<Qt::CheckState>(
        m_model->data(IndexOf(*m_model, id), Qt::CheckStateRole).toInt());
}

void TestTreeChecks::checkGoesDownAndUp()
{
    check(3);
    QCOMPARE(checked(), (QList<qlonglong>{3, 11, kA1, kA2, kA3}));
    QCOMPARE(stateOf(1), Qt::Unchecked); // device 12 is not checked
    check(12);
    QCOMPARE(stateOf(1), Qt::Checked);
    QCOMPARE(checked(TREE_NODE_ORG), (QList<qlonglong>{1, 3}));
    QCOMPARE(stateOf(2), Qt::Unchecked);
}

void TestTreeChecks::uncheckingOneChildUnchecksAncestors()
{
    check(1);
    QCOMPARE(checked().size(), 9);
    check(kA2, false);
    QCOMPARE(stateOf(11), Qt::Unchecked);
    QCOMPARE(stateOf(1), Qt::Unchecked);
    QCOMPARE(checked(TREE_NODE_ORG | TREE_NODE_DEVICE), (QList<qlonglong>{12}));
    QCOMPARE(checked(TREE_NODE_VIDEO), (QList<qlonglong>{kA1, kB1, kB2}));
}

void TestTreeChecks::filterLimitsWhatAParentChecks()
{
    m_model->Filter(QStringLiteral("CAM"));
    QVERIFY(!Shown(*m_model, kA3)); // "Back door"
    QCOMPARE(m_model->rowCount(IndexOf(*m_model, 11)), 2);
    check(1);
    QCOMPARE(checked(TREE_NODE_VIDEO | TREE_NODE_DOOR), (QList<qlonglong>{kA1, kA2, kB1, kB2}));
    QCOMPARE(stateOf(11), Qt::Checked); // all its visible children are
    m_model->Filter(QString());
    QCOMPARE(stateOf(11), Qt::Unchecked);
    QCOMPARE(stateOf(1), Qt::Unchecked);
    QCOMPARE(checked(TREE_NODE_ORG | TREE_NODE_DEVICE), (QList<qlonglong>{12}));
}

// With nothing hidden too: a parent that joined the set without its children leaves it.
void TestTreeChecks::emptyKeywordRepairsCheckedParents()
{
    m_model->SetCheckedIds({11, 12, kB1, kB2}, TREE_NODE_DEVICE | TREE_NODE_VIDEO, false);
    QCOMPARE(checked(TREE_NODE_DEVICE), (QList<qlonglong>{11, 12}));
    m_model->Filter(QString());
    QCOMPARE(checked(TREE_NODE_DEVICE), QList<qlonglong>{12});
    QCOMPARE(stateOf(12), Qt::Checked);
}

void TestTreeChecks::setCheckedIds()
{
    check(kC1);
    m_model->SetCheckedIds({kA3, kB1, kB2, 11}, TREE_NODE_VIDEO | TREE_NODE_DOOR, false);
    // Only the masked types join; the parents follow; earlier checks are gone.
    QCOMPARE(checked(), (QList<qlonglong>{kA3, 12, kB1, kB2}));
    QCOMPARE(stateOf(12), Qt::Checked);
    QCOMPARE(stateOf(11), Qt::Unchecked);
    // Below a parent, what was checked elsewhere stays.
    m_model->SetCheckedIds({kA1}, TREE_NODE_VIDEO, false, IndexOf(*m_model, 11));
    QCOMPARE(checked(TREE_NODE_VIDEO), (QList<qlonglong>{kA1, kB1, kB2}));
}

void TestTreeChecks::setCheckedIdsEmptyResetsAndRefilters()
{
    check(1);
    m_model->Filter(QStringLiteral("gate"));
    m_view->collapse(IndexOf(*m_model, 12));
    m_model->SetCheckedIds({}, TREE_NODE_VIDEO, false);
    QVERIFY(checked().isEmpty());
    QCOMPARE(stateOf(kB1), Qt::Unchecked);
    QVERIFY(!Shown(*m_model, 2)); // the stored keyword applies again
    QVERIFY(Shown(*m_model, 12));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 1)));
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 12))); // a match stays as it was left
}

void TestTreeChecks::checkedIdsInTreeOrderAndUnique()
{
    // A channel listed twice, as in two favourites folders.
    Build(*m_model,
          {{1, "Folder", TREE_NODE_FOLDER, {{kB1, "Gate", TREE_NODE_VIDEO}, {kA1, "Lobby", TREE_NODE_VIDEO}}},
           {2, "Other", TREE_NODE_FOLDER, {{kA1, "Lobby", TREE_NODE_VIDEO}}}},
          false);
    m_model->setData(m_model->index(0, 0, m_model->index(1, 0)), Qt::Checked, Qt::CheckStateRole);
    check(kB1);
    QList<qlonglong> ids;
    m_model->GetCheckedIds(ids, TREE_NODE_VIDEO, false, false);
    QCOMPARE(ids, (QList<qlonglong>{kA1, kB1}));
    m_model->GetCheckedIds(ids, TREE_NODE_VIDEO, true, false);
    QCOMPARE(ids, (QList<qlonglong>{kB1, kA1}));
    check(kA1);
    m_model->GetCheckedIds(ids, TREE_NODE_VIDEO, true, false);
    QCOMPARE(ids, (QList<qlonglong>{kB1, kA1, kA1}));
    m_model->GetCheckedIds(ids, TREE_NODE_VIDEO, true, true);
    QCOMPARE(ids, (QList<qlonglong>{kB1, kA1}));
    QList<TreeItem*> items;
    m_model->GetCheckedItems(items, TREE_NODE_FOLDER);
    QCOMPARE(items.size(), 2);
}

void TestTreeChecks::visibleIds()
{
    QList<qlonglong> ids;
    m_model->GetVisibleIds(TREE_NODE_VIDEO, ids, IndexOf(*m_model, kA1));
    QVERIFY(ids.isEmpty());
    m_model->Filter(QStringLiteral("hall"));
    m_model->GetVisibleIds(TREE_NODE_VIDEO, ids, IndexOf(*m_model, 1));
    QCOMPARE(ids, (QList<qlonglong>{kA2}));
    m_model->Filter(QString());
    ids.clear();
    m_model->GetVisibleIds(TREE_NODE_VIDEO, ids, IndexOf(*m_model, 1));
    QCOMPARE(ids, (QList<qlonglong>{kA1, kA2, kB1, kB2}));
    ids.clear();
    m_model->GetVisibleIds(TREE_NODE_VIDEO, ids, QModelIndex());
    QCOMPARE(ids.size(), 5);
}

void TestTreeChecks::filterKeepsMatchesAndPaths()
{
    m_view->collapse(IndexOf(*m_model, 2));
    m_model->Filter(QStringLiteral("OBBY"));
    // The path to the match shows, the matching device shows all its children.
    QVERIFY(Shown(*m_model, 1));
    QVERIFY(!Shown(*m_model, 2));
    QVERIFY(Shown(*m_model, 3));
    QVERIFY(!Shown(*m_model, 12)); // Gate NVR
    for (qlonglong id : {kA1, kA2, kA3})
        QVERIFY(Shown(*m_model, id));
    // The rows the view reads are the shown ones, each where its index says.
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->rowCount(IndexOf(*m_model, 1)), 1);
    QCOMPARE(m_model->index(0, 0, m_model->index(0, 0)), IndexOf(*m_model, 3));
    QCOMPARE(m_model->parent(IndexOf(*m_model, kA3)), IndexOf(*m_model, 11));
    // The path to the match opens; the match itself stays closed.
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 1)));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 3)));
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 11)));
    QCOMPARE(m_model->FilterText(), QStringLiteral("OBBY"));

    m_model->Filter(QStringLiteral("no such thing"));
    QVERIFY(!Shown(*m_model, 1));
    QVERIFY(!Shown(*m_model, 2));
    QCOMPARE(m_model->rowCount(), 0);

    m_view->collapse(IndexOf(*m_model, 12));
    m_model->Filter(QString());
    QVERIFY(Shown(*m_model, 1));
    QVERIFY(Shown(*m_model, 12));
    QCOMPARE(m_model->rowCount(), 2);
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 12))); // the empty keyword leaves expansion

    // What the operator closed stays closed while the keyword narrows; a new search opens it.
    m_model->Filter(QStringLiteral("OB"));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 3)));
    m_view->collapse(IndexOf(*m_model, 3));
    m_model->Filter(QStringLiteral("OBB"));
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 3)));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 1)));
    m_model->Filter(QStringLiteral("OBBY"));
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 3)));
    m_model->Filter(QStringLiteral("OB"));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 3)));
}

namespace {
bool shownInView(TreeModel& model, const TreeItem* node)
{
    return model.IndexOfItem(node).isValid();
}

bool nameMatches(const TreeItem* node, const QString& keyword)
{
    return node->bean.name.contains(keyword, Qt::CaseInsensitive);
}

// Shown nodes that a match below them needs open, but that the view keeps closed.
QList<qlonglong> closedPathIds(TreeModel& model, const QString& keyword)
{
    QList<TreeItem*> all;
    model.GetAllItems(nullptr, all);
    QList<qlonglong> ids;
    for (const TreeItem* node : qAsConst(all)) {
        if (!shownInView(model, node) || !node->hasChildren())
            continue;
        bool matched = false;
        for (const TreeItem* n = node; n && n->parent(); n = n->parent())
            matched = matched || nameMatches(n, keyword);
        if (!matched && !model.View()->isExpanded(model.IndexOfItem(node)))
            ids << node->bean.IdValue();
    }
    return ids;
}

// The nodes the operator can see, as far as hiding goes.
QList<qlonglong> shownIds(TreeModel& model)
{
    QList<TreeItem*> all;
    model.GetAllItems(nullptr, all);
    QList<qlonglong> ids;
    for (const TreeItem* node : qAsConst(all)) {
        if (shownInView(model, node))
            ids << node->bean.IdValue();
    }
    return ids;
}

// What a filter shows, read from the names alone: a match, what is below it, and the path
// to it.
bool expectShown(const TreeItem* node, const QString& keyword, bool parentMatched,
                 QList<qlonglong>& shown)
{
    const bool matched = parentMatched || nameMatches(node, keyword);
    QList<qlonglong> below;
    bool anyChild = false;
    for (const TreeItem* child : node->children())
        anyChild = expectShown(child, keyword, matched, below) || anyChild;
    const bool visible = matched || anyChild;
    if (visible)
        shown << node->bean.IdValue() << below;
    return visible;
}

// Every node: shown, open, checked.
QStringList snapshot(TreeModel& model)
{
    QList<TreeItem*> all;
    model.GetAllItems(nullptr, all);
    QStringList lines;
    for (const TreeItem* node : qAsConst(all)) {
        const QModelIndex index = model.IndexOfItem(node);
        lines << QStringLiteral("%1 %2%3 %4")
                     .arg(node->bean.IdValue())
                     .arg(int(shownInView(model, node)))
                     .arg(int(model.View()->isExpanded(index)))
                     .arg(model.data(index, Qt::CheckStateRole).toInt());
    }
    return lines;
}
} // namespace

void TestTreeChecks::filterResultsSurviveARebuild_data()
{
    QTest::addColumn<QString>("keyword");
    for (const char* keyword : {"c", "ca", "CAM", "gate", "obby", "door", "nvr", "o", "a", "e",
                                "dock", "no such thing", ""})
        QTest::newRow(keyword) << QString::fromUtf8(keyword);
}

// Hidden rows, open nodes and check states are what the names say, and a rebuild under the
// filter (a checkable tree drops the keyword; its owner puts it back) brings them back.
void TestTreeChecks::filterResultsSurviveARebuild()
{
    QFETCH(QString, keyword);
    m_view->show();
    check(kA2);
    check(12);
    m_model->Filter(keyword);
    QList<qlonglong> expected;
    for (const TreeItem* top : Find(*m_model, 1)->parent()->children())
        expectShown(top, keyword, false, expected);
    QCOMPARE(shownIds(*m_model), expected);
    QCOMPARE(closedPathIds(*m_model, keyword), QList<qlonglong>());
    const QStringList before = snapshot(*m_model);

    Build(*m_model, sampleTree(), true);
    m_model->Filter(keyword);
    QCOMPARE(snapshot(*m_model), before);
}

// Keystroke by keystroke, narrowing and widening, the tree hides exactly what one filter of
// the whole keyword hides; so it does after a part of the tree was filtered apart.
void TestTreeChecks::keystrokesHideWhatOneFilterHides()
{
    // "#" filters below the root only, "^" below Annex only, apart from the keyword; a match
    // of North after that shows all below it again.
    const QStringList strokes =
        QStringLiteral("c|ca|cam|ca|c||d|do|doo|door|dock|o|ob|#gate|obb|obby|o|nor|^cam|nor|")
            .split('|');
    for (const QString& stroke : strokes) {
        if (stroke.startsWith(QLatin1Char('#'))) {
            m_model->FilterChildren(stroke.mid(1), false, QModelIndex());
            continue;
        }
        if (stroke.startsWith(QLatin1Char('^'))) {
            m_model->FilterChildren(stroke.mid(1), false, IndexOf(*m_model, 3));
            continue;
        }
        m_model->Filter(stroke);
        TreeViewEx view;
        TreeModel once(&view, true, false, false, false, 0, nullptr);
        view.setModel(&once);
        Build(once, sampleTree(), false);
        once.Filter(stroke);
        QCOMPARE(shownIds(*m_model), shownIds(once));
        QCOMPARE(closedPathIds(*m_model, stroke), closedPathIds(once, stroke));
        if (!stroke.isEmpty())
            QCOMPARE(closedPathIds(*m_model, stroke), QList<qlonglong>());
    }
}

void TestTreeChecks::filterFollowsTheRebuiltTree_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("names changed after adding") << 0;
    QTest::newRow("subtrees taken out while adding") << 1;
    QTest::newRow("a child added to an earlier node") << 2;
    QTest::newRow("sorted") << 3;
}

// The filter finds the names and the shape the tree has once rebuilt, whatever the owner did
// between adding a node and the end of the rebuild.
void TestTreeChecks::filterFollowsTheRebuiltTree()
{
    QFETCH(int, kind);
    m_model->Filter(QStringLiteral("cam"));
    m_model->BeginUpdate(true);
    for (const NodeDesc& desc : sampleTree())
        AddDesc(*m_model, desc, nullptr);
    switch (kind) {
    case 0:
        Find(*m_model, 12)->bean.name += QStringLiteral(" (Pier 2/2)");
        Find(*m_model, kC1)->bean.name = QStringLiteral("Quay");
        break;
    case 1: {
        const NodeDesc pierDesc{22, "Pier NVR", TREE_NODE_DEVICE,
                                {{kB1 + 100, "Pier cam", TREE_NODE_VIDEO}}};
        TreeItem* pier = AddDesc(*m_model, pierDesc, Find(*m_model, 2));
        m_model->RemoveItem(pier, Find(*m_model, 2)); // the last subtree added
        TreeItem* lobby = Find(*m_model, 11);
        m_model->RemoveItem(lobby, lobby->parent()); // one added before
        break;
    }
    case 2:
        AddDesc(*m_model, {kB1 + 100, "Pier cam", TREE_NODE_VIDEO}, Find(*m_model, 1));
        break;
    default:
        break;
    }
    m_model->EndUpdate(kind == 3, true);
    for (const char* keyword : {"pier", "quay", "dock", "lobby", "cam", "a", ""}) {
        m_model->Filter(QString::fromUtf8(keyword));
        QList<qlonglong> expected;
        for (const TreeItem* top : Find(*m_model, 1)->parent()->children())
            expectShown(top, QString::fromUtf8(keyword), false, expected);
        QCOMPARE(shownIds(*m_model), expected);
    }
}

// What the operator left on nodes that a keyword hides is there again when they show: their
// checks, that they are open, the current node and the selection; persistent indexes of
// the nodes that stay follow them to their new rows.
void TestTreeChecks::filteredOutNodesKeepTheirState()
{
    m_view->show();
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->expand(IndexOf(*m_model, 2));
    m_view->expand(IndexOf(*m_model, 12));
    check(kB1);
    m_view->setCurrentIndex(IndexOf(*m_model, kB2));
    m_view->selectionModel()->select(IndexOf(*m_model, kC1), QItemSelectionModel::Select);
    const QPersistentModelIndex annex(IndexOf(*m_model, 3));
    const QPersistentModelIndex yard(IndexOf(*m_model, kB2));

    m_model->Filter(QStringLiteral("hall"));
    QVERIFY(!Shown(*m_model, 12));
    QVERIFY(!Shown(*m_model, 2));
    QVERIFY(!yard.isValid());
    QCOMPARE(annex, QPersistentModelIndex(IndexOf(*m_model, 3)));
    QCOMPARE(annex.row(), 0);
    QVERIFY(m_view->selectionModel()->selectedIndexes().isEmpty());
    QCoreApplication::processEvents(); // the view lays out the shown rows
    check(kA2, false); // a visible change while others are hidden
    QCOMPARE(checked(TREE_NODE_VIDEO), (QList<qlonglong>{kB1}));

    m_model->Filter(QStringLiteral("hal"));
    m_model->Filter(QString());
    QVERIFY(Shown(*m_model, 12));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 12)));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 2)));
    QCOMPARE(stateOf(kB1), Qt::Checked);
    QCOMPARE(stateOf(kB2), Qt::Unchecked);
    QCOMPARE(m_view->currentIndex(), IndexOf(*m_model, kB2));
    QVERIFY(m_view->selectionModel()->isSelected(IndexOf(*m_model, kC1)));
    QVERIFY(m_view->selectionModel()->isSelected(IndexOf(*m_model, kB2)));
    QCOMPARE(annex.row(), 0);
    QCoreApplication::processEvents();
    QVERIFY(m_view->visualRect(IndexOf(*m_model, kB2)).isValid()); // laid out where it shows
}

// A node chosen while others were hidden stays chosen when they show again.
void TestTreeChecks::choiceMadeWhileFilteredStays()
{
    m_view->show();
    m_view->setCurrentIndex(IndexOf(*m_model, kB2));
    m_model->Filter(QStringLiteral("hall"));
    m_view->setCurrentIndex(IndexOf(*m_model, kA2));
    m_model->Filter(QString());
    QCOMPARE(m_view->currentIndex(), IndexOf(*m_model, kA2));
    QVERIFY(!m_view->selectionModel()->isSelected(IndexOf(*m_model, kB2)));
}

// Clearing the keyword brings back the tree as the operator left it: what only the filter
// opened closes again, what he opened stays open, and a rebuild under the keyword changes
// neither.
void TestTreeChecks::clearedKeywordClosesWhatTheFilterOpened()
{
    m_view->show();
    m_view->expand(IndexOf(*m_model, 12));
    check(kA2);
    m_view->setCurrentIndex(IndexOf(*m_model, kB2));
    const QStringList unfiltered = snapshot(*m_model);

    m_model->Filter(QStringLiteral("hall"));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 3)));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 11)));
    m_model->Filter(QString());
    QCOMPARE(snapshot(*m_model), unfiltered);
    QCOMPARE(m_view->currentIndex(), IndexOf(*m_model, kB2));

    // Opened again by the operator while filtered, the node is his.
    m_model->Filter(QStringLiteral("hall"));
    m_view->collapse(IndexOf(*m_model, 11));
    m_view->expand(IndexOf(*m_model, 11));
    m_model->Filter(QStringLiteral("hal"));
    m_model->Filter(QString());
    QVERIFY(!m_view->isExpanded(IndexOf(*m_model, 3)));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 11)));
    m_view->collapse(IndexOf(*m_model, 11));
    QCOMPARE(snapshot(*m_model), unfiltered);

    m_model->Filter(QStringLiteral("hall"));
    Build(*m_model, sampleTree(), true);
    m_model->Filter(QStringLiteral("hall"));
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 3)));
    m_model->Filter(QString());
    QCOMPARE(snapshot(*m_model), unfiltered);
}

void TestTreeChecks::uncheckAllAndSignals()
{
    QSignalSpy changed(m_model, &TreeModel::check_changed);
    m_model->UncheckAll();
    QCOMPARE(changed.count(), 0);
    check(11);
    QCOMPARE(changed.count(), 1);
    m_model->UncheckAll();
    QCOMPARE(changed.count(), 2);
    QVERIFY(checked().isEmpty());
    QCOMPARE(stateOf(11), Qt::Unchecked);
}

void TestTreeChecks::editRoleReportsTextOnly()
{
    QSignalSpy text(m_model, &TreeModel::text_changed);
    QSignalSpy changed(m_model, &TreeModel::check_changed);
    QVERIFY(m_model->setData(IndexOf(*m_model, 12), QStringLiteral("Renamed"), Qt::EditRole));
    QCOMPARE(text.count(), 1);
    QCOMPARE(text.at(0).at(1).toString(), QStringLiteral("Renamed"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_model->data(IndexOf(*m_model, 12), Qt::DisplayRole).toString(), QStringLiteral("Gate NVR"));
}

void TestTreeChecks::previousChecksComeBack()
{
    check(kB1);
    check(12);
    QCOMPARE(checked(TREE_NODE_VIDEO), (QList<qlonglong>{kB1, kB2}));
    QVERIFY(m_model->RestorePreviousChecks());
    QCOMPARE(checked(TREE_NODE_VIDEO | TREE_NODE_DEVICE), (QList<qlonglong>{kB1}));
    QVERIFY(!m_model->RestorePreviousChecks()); // nothing changed since
}

} // namespace tree_tst_tree_checks

OMNILO_TEST_MAIN(tree_tst_tree_checks::TestTreeChecks)
#include "tst_tree_checks.moc"
