/*
 * Maps delegate types to registered painter creators, falling back to the tree's own painter.
 */
#include "tree/tree_delegate_factory.h"

#include "tree/tree_item_delegate.h"

#include <QHash>

namespace TreeDelegateFactory {

namespace {
QHash<int, Creator>& creators()
{
    // Made on first use, so registrations from other files' static initialisers find it whatever
    // the initialisation order.
    static QHash<int, Creator> table;
    return table;
}
} // namespace

bool Register(int delegateType, Creator creator)
{
    creators().insert(delegateType, creator);
    return true;
}

ParentDelegate* Create(int delegateType, bool checkable, bool horizontalScroll, bool showLines,
                       bool alwaysShowButtons, QObject* parent)
{
    // A registered creator gets no showLines or alwaysShowButtons.
    if (const Creator creator = creators().value(delegateType, nullptr))
        return creator(checkable, horizontalScroll, parent);
    return new TreeItemDelegate(checkable, horizontalScroll, showLines, alwaysShowButtons, parent);
}

} // namespace TreeDelegateFactory
