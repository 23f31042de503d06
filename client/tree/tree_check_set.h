#pragma once

#include <QList>
#include <QVector>

class TreeItem;

// The checked nodes of a tree in the order they joined; a node may stand in it more than
// once. Membership is kept on the nodes, so a look-up costs nothing however many are
// checked. Entries must be dropped (Clear, Drop) before their nodes are deleted.
class TreeCheckSet
{
public:
    static bool Contains(const TreeItem* item);
    void Append(TreeItem* item);
    // Takes out every entry of the node.
    void RemoveAll(TreeItem* item);
    void Clear();
    bool IsEmpty() const { return m_live == 0; }
    QList<TreeItem*> Items() const;
    void Assign(const QList<TreeItem*>& items);
    // Forgets the nodes for which removed answers true, which are about to be deleted.
    template<class Pred>
    void Drop(Pred removed);

private:
    struct Entry
    {
        TreeItem* item;
        quint32 generation;
    };
    bool isLive(const Entry& e) const;
    void compact();

    QVector<Entry> m_entries;
    int m_live = 0;
};

template<class Pred>
void TreeCheckSet::Drop(Pred removed)
{
    compact();
    QList<TreeItem*> kept;
    for (TreeItem* item : Items()) {
        if (!removed(item))
            kept.append(item);
    }
    Assign(kept);
}
