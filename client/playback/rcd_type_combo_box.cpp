/*
 * Turns a combo box into a two-level tree picker. The tree widget's model becomes the combo model
 * and the tree its pop-up, filled once with search kinds whose numbers live in the user role. A
 * mouse release on any row of the tree viewport selects that row, group rows included. It does so
 * by briefly re-rooting the combo at the row's parent, so setCurrentIndex can address a child by
 * its row. The root is then reset to the invisible root, so the pop-up shows the full tree.
 */
#include "playback/rcd_type_combo_box.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

RcdTypeComboBox::RcdTypeComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_tree(new QTreeWidget(this))
{
    setModel(m_tree->model());
    setView(m_tree);
    fill();
    // A parent item would only open its branch: every item is chosen by a release on it.
    m_tree->viewport()->installEventFilter(this);
}

void RcdTypeComboBox::fill()
{
    m_tree->setRootIsDecorated(false);
    m_tree->header()->hide();
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    const auto item = [](QTreeWidgetItem* into, const QString& text, int value) {
        into->setText(0, text);
        into->setData(0, Qt::UserRole, value);
        return into;
    };
    m_tree->addTopLevelItem(item(new QTreeWidgetItem, tr("Normal Recording Playback"), 0));
    m_tree->addTopLevelItem(item(new QTreeWidgetItem, tr("Smart Recording Playback"), 300));
    QTreeWidgetItem* events = item(new QTreeWidgetItem, tr("Event Recording Playback"), 1000);
    m_tree->addTopLevelItem(events);
    item(new QTreeWidgetItem(events), tr("Motion Detection"), 1001);
    item(new QTreeWidgetItem(events), tr("Alarm Input"), 1002);
    item(new QTreeWidgetItem(events), tr("Video Loss"), 1003);
    QTreeWidgetItem* vca = item(new QTreeWidgetItem, tr("VCA Recording Playback"), 3000);
    m_tree->addTopLevelItem(vca);
    // QT_TR_NOOP only marks these strings for translation; tr(kind) below translates them at fill
    // time.
    const char* const vcaKinds[] = {
        QT_TR_NOOP("Audio Detection"),      QT_TR_NOOP("Face Detection"),
        QT_TR_NOOP("Cross Line Detection"), QT_TR_NOOP("Intrusion Detection"),
        QT_TR_NOOP("Defocus Detection"),    QT_TR_NOOP("Scene Change"),
        QT_TR_NOOP("Auto Tracking")};
    // VCA kinds take consecutive values: Audio Detection 3001 through Auto Tracking 3007.
    int value = 3001;
    for (const char* kind : vcaKinds)
        item(new QTreeWidgetItem(vca), tr(kind), value++);
    m_tree->expandAll();
    // With the top level as root, index 0 below is Normal Recording Playback, value 0.
    setRootModelIndex(QModelIndex());
    setCurrentIndex(0);
}

int RcdTypeComboBox::currentValue() const
{
    // An item without user-role data converts to 0, the same value as Normal Recording Playback.
    return currentData(Qt::UserRole).toInt();
}

bool RcdTypeComboBox::selectValue(int value)
{
    // Searches recursively from the first top-level item, so child kinds such as 1002 are found;
    // only the first match is taken.
    const QModelIndexList found =
        model()->match(model()->index(0, 0), Qt::UserRole, value, 1,
                       Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    setCurrentItem(found.first());
    return true;
}

void RcdTypeComboBox::setCurrentItem(const QModelIndex& index)
{
    // The combo box keeps the item itself, so the pop-up may show the whole tree again.
    setRootModelIndex(index.parent());
    setCurrentIndex(index.row());
    setRootModelIndex(QModelIndex());
}

void RcdTypeComboBox::choose(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    setCurrentItem(index);
    hidePopup();
    // activated carries the row within the item's parent, so a child's row number alone does not
    // name the kind; currentValue does.
    emit activated(index.row());
}

bool RcdTypeComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_tree->indexAt(mouse->pos());
        if (index.isValid()) {
            choose(index);
            // The release is consumed so the base combo box does not handle it again; releases
            // outside any row fall through to the base filter.
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}
