#pragma once

#include "common/model_ex.h"
#include "playback/play_back_timeline_delegate.h"

class TimelineView;

// The timeline's table: three rows (centre, device, backup storage) of one column. The rows
// are drawn by the view's painter from the form's data, which this model hands it.
class RecordResultModel : public ModelEx
{
    Q_OBJECT

public:
    RecordResultModel(TimelineView* view, const PlayBackTimelineDelegate::RecordMap* records,
                      const CHN_ID* channel, const int* playPos, const int* downloadStart);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
};
