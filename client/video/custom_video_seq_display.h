#pragma once

#include "video/view_seq_base.h"

#include "view_records.h"

#include <QMap>

// The custom view sequence: shows the custom views one after the other, a view a dwell.
// Every step re-reads the views, so views added or deleted meanwhile join or leave.
class CustomVideoSeqDisplay : public ViewSeqBase
{
    Q_OBJECT
public:
    explicit CustomVideoSeqDisplay(QObject* parent = nullptr);

    void Start(int dwell);
    void Stop();

    int Index() const { return m_index; }

signals:
    void customseq_play_view(CViewBean view);

protected:
    bool Advance(int direction) override;
    void EmitCurrent() override { EmitView(); }

private:
    void LoadViews();
    void EmitView();

    int m_index = 0;
    QMap<int, CViewBean> m_views;
};
