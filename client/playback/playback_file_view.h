#pragma once

#include "playback/record_spans.h"
#include "record_records.h"

#include <QDate>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

class TreeModel;

namespace Ui {
class PlaybackFileView;
}

// The recordings a search found, one row per file under its channel; the file being
// played carries the playing sign.
class PlaybackFileView : public QWidget
{
    Q_OBJECT

public:
    using SourceRecords = QMap<RECORD_SRC_E, RECORD_LIST>;
    using RecordMap = QMap<CHN_ID, SourceRecords>;

    explicit PlaybackFileView(QWidget* parent = nullptr);
    ~PlaybackFileView() override;

    // One channel's records of one day, cut to the day.
    void SetDayRecords(CHN_ID channel, QDate day, SourceRecords* results);
    // Several channels' records as they are.
    void SetRecordMap(const RecordMap& map);
    void GetRecordMap(RecordMap& out) const;
    void ClearRecords();
    void SetPlaySource(RECORD_SRC_E source);
    // Rebuilds only when the time leaves the record marked last.
    void SetPlayTime(N_TIME_T time);

    static QString GetRecordSrcIcon(int source);

    TreeModel* Model() const { return m_model; }

signals:
    // Points into the list's records: valid until they are next replaced.
    void playRecord(CRecordBean* record);

public slots:
    void OnTreeDoubleClicked(QModelIndex& index);
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);

private:
    void RefreshTree();
    void chooseRecord(const QModelIndex& index);
    // The records or the played source changed: the spans follow.
    void reindex();

    Ui::PlaybackFileView* ui; // owned
    TreeModel* m_model;       // owned
    RecordMap m_records;
    int m_playTime = -1;
    RECORD_SRC_E m_playSource = REC_SRC_NONE;
    RecordSpans m_playedSpans; // of m_playSource in m_records
    int m_markedBegin = -1;
    bool m_anyMarked = false; // the last rebuild marked a row as playing
    int m_markedEnd = -1;
    CRecordBean m_current;
};
