#pragma once

#include "video/view_seq_base.h"

#include "view_records.h"

#include <QMap>

#include <list>
#include <vector>

// The default view sequence: pages through every live channel of the device groups in a
// built-in split view, a page a dwell, wrapping continuously.
class DefaultVideoSeqDisplay : public ViewSeqBase
{
    Q_OBJECT
public:
    explicit DefaultVideoSeqDisplay(QObject* parent = nullptr);

    void Start(const CViewBean& view, int dwell);
    void Stop();

    int StartIndex() const { return m_start; }
    int PageSize() const { return m_pageSize; }

    // The channels of the page that begins at start, wrapping past the end.
    static std::list<CHN_ID> PageOf(const QMap<int, CHN_ID>& channels, int start, int pageSize);
    // The first channels of the device groups, in their order, that may be played live; a
    // channel in two groups counts twice.
    static std::vector<CHN_ID> GroupLiveChannels(int limit);
    // The start of the page after (direction 1) or before (-1) the one at start.
    static int MovedStart(int start, int pageSize, int count, int direction);

signals:
    void defalutseq_play_chnlist(CViewBean view, std::list<CHN_ID> channels);

protected:
    bool Advance(int direction) override;
    void EmitCurrent() override { EmitPage(); }

private:
    void CollectChannels();
    void EmitPage();

    int m_start = 0;
    int m_pageSize = 0;
    CViewBean m_view;
    QMap<int, CHN_ID> m_channels;
};
