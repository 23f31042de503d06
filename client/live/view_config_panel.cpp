/*
 * Keeps a list of the channels bound to editor panes and marks each such channel in the inherited
 * channel tree. The list may hold one channel several times, so the mark stays as long as any copy
 * remains.
 */
#include "live/view_config_panel.h"

#include "tree/tree_node_type.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

namespace {
// The use type of the live channel panel's lists.
const int kViewTreeUseType = 1;
} // namespace

ViewConfigPanel::ViewConfigPanel(QWidget* parent)
    : CollChnPanel(parent, kViewTreeUseType, true, true)
{
}

void ViewConfigPanel::AddBindChannel(CHN_ID id)
{
    m_bound.append(id);
}

void ViewConfigPanel::RemoveBindChannel(CHN_ID id)
{
    m_bound.removeOne(id);
}

void ViewConfigPanel::SelectChannel(CHN_ID id)
{
    GetModel()->SelectItem(QVariant(qlonglong(id)), TREE_NODE_VIDEO);
    GetTreeView()->scrollTo(GetTreeView()->currentIndex());
}

bool ViewConfigPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // Cleared first so each call starts its overlays afresh. The base filter still decides whether
    // the channel is listed.
    overlays.clear();
    if (m_bound.contains(channel.id))
        overlays.append(QStringLiteral(":/pic/status/res_bind.png"));
    return CollChnPanel::FilterChannel(channel, overlays);
}
