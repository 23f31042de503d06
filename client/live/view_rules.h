#pragma once

#include "tree/tree_item_button.h"

#include "svc_types.h"
#include "view_records.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>

// Widget-free rules of the view editor and the view panel, so that tests reach them
// directly.
namespace ViewRules {

constexpr int kPaneCount = 64;
constexpr int kMaxLayout = 20;
constexpr int kAutoStream = 255;
constexpr int kSequenceBinding = 1; // a binding's kind; 0 a channel

// The buttons of the view panel's nodes.
enum PanelButton { kMenuButton = 0, kPlayButton = 1, kAddButton = 2, kSeqButton = 3 };

// Whether an editor pane takes a drag of this "type" and "lNodeType": several checked
// channels, or one channel or one sequence node.
bool DropAccepted(int type, int nodeType);

// The editor pane's look: "WallGrid{%1 %2}" from the selected and bound flags.
QString PaneStyle(bool selected, bool bound);

// The stream a filled pane plays: 255 stays; another stream the channel lacks becomes its
// last one (0 when it reports none).
int ClampStream(int requested, int streamCount);

// What filling a pane needs to know of a channel.
struct ChannelFacts
{
    int streamCount = 0;
    std::string deviceKey; // of the channel's device; empty when it was not found
};

// The bindings that filling from firstPane puts into the panes, as (pane, binding) in
// order; channels past the last of paneCount panes are left out.
QList<QPair<int, CViewRes>> FillPanes(const QList<qlonglong>& channels, int stream,
                                      int firstPane, int paneCount,
                                      const std::function<ChannelFacts(CHN_ID)>& facts);

// The 64 bindings a view stores: the panes' own below the visible count, empty beyond.
std::map<int, CViewRes> CollectPanes(const QList<CViewRes>& panes, int visibleCount);

// One node of the view panel's tree.
struct PanelNode
{
    int parentId = 0; // -1 "Default View", -2 "Custom View"
    qint64 id = 0;
    QString text;
    QString icon;
    QList<TreeItemButton> buttons;
    QStringList hoverIcons;
};

// The node a view record gets in the live or playback form, false when it is not listed;
// current marks the record the panel plays. Without canEdit no button edits.
bool ViewNodeOf(const CViewBean& view, bool playback, bool canEdit, bool current,
                PanelNode& node);
// The group node of id -1 or -2 for the form.
PanelNode GroupNodeOf(int id, bool playback, bool canEdit);
// The translated tool tip of a node button, empty for an unknown id.
QString ButtonToolTip(int buttonId);

} // namespace ViewRules
