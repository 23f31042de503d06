#pragma once

#include "tree/coll_chn_panel.h"

#include <QList>

// The view editor's channel tree: video channels of encoding devices with check boxes,
// dragged onto panes one at a time or all checked at once. Channels bound to a pane carry
// a mark; a channel bound twice keeps it until both panes let it go.
class ViewConfigPanel : public CollChnPanel
{
    Q_OBJECT

public:
    explicit ViewConfigPanel(QWidget* parent = nullptr);

    void AddBindChannel(CHN_ID id);
    // The first occurrence only.
    void RemoveBindChannel(CHN_ID id);
    bool IsBoundChannel(CHN_ID id) const { return m_bound.contains(id); }
    void SelectChannel(CHN_ID id);

protected:
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;

private:
    QList<CHN_ID> m_bound;
};
