/*
 * Fixed table model for the timeline, with three rows and one column, whose contents are painted
 * by the view's row painter. The constructor passes the caller's pointers to that painter, so it
 * reads the records, channel, play position and download start from the caller directly. setData
 * stores nothing and only reports whether the index is valid.
 */
#include "playback/record_result_model.h"

#include "base/sys_log.h"
#include "playback/timeline_view.h"

RecordResultModel::RecordResultModel(TimelineView* view,
                                     const PlayBackTimelineDelegate::RecordMap* records,
                                     const CHN_ID* channel, const int* playPos,
                                     const int* downloadStart)
    : ModelEx(nullptr, nullptr)
{
    m_headerTexts = QStringList{QString()};
    PlayBackTimelineDelegate* painter = view ? view->rowPainter() : nullptr;
    if (painter)
        painter->setDataSource(records, channel, playPos, downloadStart);
    else
        OMNILO_LOG(4, QStringLiteral("pDelegate is null"));
}

int RecordResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

int RecordResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

bool RecordResultModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}
