/*
 * Holds the widget-free decisions of the view editor and the view panel: which drags a pane
 * accepts, a pane's style sheet, the stream and bindings a fill produces, the 64 stored bindings,
 * and the nodes, buttons and tool tips of the panel's tree. Button icons come from a name table
 * indexed by the button id, so the PanelButton values double as array indexes.
 */
#include "live/view_rules.h"

#include "tree/tree_drag_data.h"
#include "tree/tree_node_type.h"
#include "video/res_channel.h"

#include <QCoreApplication>

namespace {

const int kViewBuiltInKind = 0;
const int kViewCustomKind = 1;

const char* const kViewSplitTexts[] = {
    QT_TRANSLATE_NOOP("ViewPanel", "1-Split"),  QT_TRANSLATE_NOOP("ViewPanel", "4-Split"),
    QT_TRANSLATE_NOOP("ViewPanel", "9-Split"),  QT_TRANSLATE_NOOP("ViewPanel", "16-Split"),
    QT_TRANSLATE_NOOP("ViewPanel", "25-Split"),
};
// Pane counts in the same order as kViewSplitTexts; built-in view id n uses index n-1.
const char* const kViewSplitPanes[] = {"1", "4", "9", "16", "25"};

QString viewPanelText(const char* text)
{
    return QCoreApplication::translate("ViewPanel", text);
}

void addViewButton(ViewRules::PanelNode& node, int id)
{
    // Indexed by PanelButton, so id must lie in 0 to 3.
    static const char* const names[] = {"menu", "play", "add", "patrol"};
    const QString base = QStringLiteral(":/pic/tree/") + QLatin1String(names[id]);
    // Each button gets its normal icon, and the hover list gets the matching active icon at the
    // same position.
    node.buttons.append({id, base + QStringLiteral("_normal.png")});
    node.hoverIcons.append(base + QStringLiteral("_active.png"));
}

} // namespace

namespace ViewRules {

bool DropAccepted(int type, int nodeType)
{
    // Checked channels are accepted whatever nodeType holds.
    if (type == TreeDragData::kCheckedChannels)
        return true;
    return type == TreeDragData::kTreeNode &&
           (nodeType == TREE_NODE_VIDEO || nodeType == TREE_NODE_SEQUENCE);
}

QString PaneStyle(bool selected, bool bound)
{
    return QStringLiteral("WallGrid{%1 %2}")
        .arg(selected ? QStringLiteral("border: 2px solid #ff9933;")
                      : QStringLiteral("border: 1px solid #000000;"),
             bound ? QStringLiteral("background-color: #1b2738;")
                   : QStringLiteral("background-color: #18212e;"));
}

int ClampStream(int requested, int streamCount)
{
    // For example, requested 2 with 4 streams stays 2, and requested 4 with 2 streams becomes 1.
    // Requested 4 with 0 streams becomes 0, and 255 always stays.
    if (requested == ViewRules::kAutoStream || requested < streamCount)
        return requested;
    return streamCount > 0 ? streamCount - 1 : 0;
}

QList<QPair<int, CViewRes>> FillPanes(const QList<qlonglong>& channels, int stream,
                                      int firstPane, int paneCount,
                                      const std::function<ChannelFacts(CHN_ID)>& facts)
{
    QList<QPair<int, CViewRes>> out;
    // A negative start pane counts as pane 0.
    int pane = qMax(firstPane, 0);
    for (qlonglong channel : channels) {
        // For example, firstPane 14 and paneCount 16 with five channels bind panes 14 and 15; the
        // last three channels are dropped.
        if (pane >= paneCount)
            break;
        const ChannelFacts known = facts(channel);
        CViewRes res;
        res.resType = 0;
        res.seqId = -1;
        res.channel = channel;
        res.stream = ClampStream(stream, known.streamCount);
        // The preset is whatever a default-constructed CViewRes holds.
        res.preset = CViewRes().preset;
        // The device key may be empty for an unknown device, and ResDevKeyOf receives it as is.
        res.devKey = ResDevKeyOf(channel, known.deviceKey);
        out.append({pane, res});
        ++pane;
    }
    return out;
}

std::map<int, CViewRes> CollectPanes(const QList<CViewRes>& panes, int visibleCount)
{
    std::map<int, CViewRes> out;
    // Always fills all 64 keys. With visibleCount 4 and six panes, keys 0 to 3 keep the panes'
    // bindings and keys 4 to 63 get default bindings.
    for (int i = 0; i < kPaneCount; ++i)
        out[i] = i < visibleCount && i < panes.size() ? panes.at(i) : CViewRes();
    return out;
}

bool ViewNodeOf(const CViewBean& view, bool playback, bool canEdit, bool current,
                PanelNode& node)
{
    node = PanelNode();
    node.id = view.id;
    if (view.kind == kViewBuiltInKind) {
        // Only built-in ids 1 to 5 are listed, and never in playback.
        if (playback || view.id < 1 || view.id > 5)
            return false;
        // For example, id 3 gives index 2: the 9-Split text and its icons.
        const int split = int(view.id) - 1;
        node.parentId = -1;
        node.text = viewPanelText(kViewSplitTexts[split]);
        node.icon = current ? QStringLiteral(":/pic/custom_view/default_view_%1_sel.png")
                                  .arg(QLatin1String(kViewSplitPanes[split]))
                            : QStringLiteral(":/pic/custom_view/view_%1.png")
                                  .arg(QLatin1String(kViewSplitPanes[split]));
        addViewButton(node, ViewRules::kSeqButton);
        addViewButton(node, ViewRules::kPlayButton);
        return true;
    }
    // In playback only kind 1 views remain; in the live form every kind other than built-in lands
    // in the custom group.
    if (playback && view.kind != kViewCustomKind)
        return false;
    node.parentId = -2;
    node.text = QString::fromUtf8(view.name.c_str());
    node.icon = current ? QStringLiteral(":/pic/custom_view/custom_view_sel.png")
                        : QStringLiteral(":/pic/custom_view/custom_view_item.png");
    // Playback nodes get no buttons; the menu needs canEdit, but play does not.
    if (!playback) {
        if (canEdit)
            addViewButton(node, ViewRules::kMenuButton);
        addViewButton(node, ViewRules::kPlayButton);
    }
    return true;
}

PanelNode GroupNodeOf(int id, bool playback, bool canEdit)
{
    PanelNode node;
    node.id = id;
    node.text = viewPanelText(id == -1 ? QT_TRANSLATE_NOOP("ViewPanel", "Default View")
                                       : QT_TRANSLATE_NOOP("ViewPanel", "Custom View"));
    node.icon = QStringLiteral(":/pic/custom_view/custom_view.png");
    // Only the live custom group has buttons: sequence always, and add with canEdit. Any id other
    // than -1 gets the Custom View text.
    if (id == -2 && !playback) {
        addViewButton(node, ViewRules::kSeqButton);
        if (canEdit)
            addViewButton(node, ViewRules::kAddButton);
    }
    return node;
}

QString ButtonToolTip(int buttonId)
{
    static const char* const tips[] = {
        QT_TRANSLATE_NOOP("ViewPanel", "Menu"), QT_TRANSLATE_NOOP("ViewPanel", "Play"),
        QT_TRANSLATE_NOOP("ViewPanel", "Add View"),
        QT_TRANSLATE_NOOP("ViewPanel", "Sequence Display")};
    // Ids outside 0 to 3 give an empty string.
    if (buttonId < 0 || buttonId > 3)
        return QString();
    return viewPanelText(tips[buttonId]);
}

} // namespace ViewRules
