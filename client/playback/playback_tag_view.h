#pragma once

#include "record_records.h"

#include <QDate>
#include <QModelIndex>
#include <QWidget>

#include <map>

class TreeModel;

namespace Ui {
class PlaybackTagView;
}

// The tags a search found, one row per tag under its channel. Plays, and hands the
// selected tag to rename or delete; the page does the service calls.
class PlaybackTagView : public QWidget
{
    Q_OBJECT

public:
    using TagMap = std::map<CHN_ID, RECORDTAG_LIST>;

    explicit PlaybackTagView(QWidget* parent = nullptr);
    ~PlaybackTagView() override;

    void SetSearchType(int type) { m_searchType = type; }
    // One channel's tags strictly inside the day.
    void SetTagList(CHN_ID channel, QDate day, RECORDTAG_LIST& tags);
    void SetTagMap(TagMap& tags);
    void ClearTags();
    void GetTagMap(TagMap& out) const { out = m_tags; }
    // False, with a message, when no tag row is current.
    bool GetSelectedTag(CPlaybackTagInfo& out);
    void FinishTagModifyDel(CPlaybackTagInfo& tag, bool del);
    // The next rebuild selects this tag's row.
    void FinishAddTag(CPlaybackTagInfo& tag);

    TreeModel* Model() const { return m_model; }

signals:
    void playRecTag(N_TIME_T time);
    // Valid only during the emission.
    void play_RecTag(CPlaybackTagInfo* tag);
    void clear_search();

public slots:
    void OnTreeDoubleClicked(QModelIndex& index);
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnFilter(QString keyword);

private:
    void RefreshTree(bool fresh);
    void playTag(const QModelIndex& index);

    Ui::PlaybackTagView* ui; // owned
    TreeModel* m_model;      // owned
    TagMap m_tags;
    CPlaybackTagInfo m_current;
    int m_searchType = 0;
    QString m_pendingKey;
};
