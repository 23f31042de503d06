/*
 * Shows recordings as a tree of channel rows, each holding one row per recording with its storage
 * icon and time range, and lets a double-click or the row's button choose one. Each recording row
 * carries the address of its CRecordBean inside m_records, and chooseRecord turns that id back
 * into the record. The row being played gets an overlay when PlaybackResultRules::IsPlaying says
 * so from the play time, play source and chosen record. Its span is cached so that SetPlayTime can
 * skip rebuilds, and m_playedSpans, rebuilt by reindex, lets it skip gaps too.
 */
#include "playback/playback_file_view.h"
#include "ui_playback_file_view.h"

#include "base/sys_log.h"
#include "playback/playback_result_rules.h"
#include "playback/result_list_tree.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

PlaybackFileView::PlaybackFileView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackFileView)
{
    ui->setupUi(this);
    m_model = new TreeModel(ui->treeView, false, false, false, false, 1, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetExpandOnClick(true);
    ResultListTree::SetUpView(ui->treeView);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this,
            &PlaybackFileView::OnTreeDoubleClicked);
    connect(ui->treeView, &TreeViewEx::click_left_button, this,
            &PlaybackFileView::on_pushTreeItemButton);
    RefreshTree();
}

PlaybackFileView::~PlaybackFileView()
{
    delete m_model;
    delete ui;
}

void PlaybackFileView::SetDayRecords(CHN_ID channel, QDate day, SourceRecords* results)
{
    m_playTime = -1;
    m_markedBegin = m_markedEnd = -1;
    RecordMap records;
    // Only this channel is kept, its records clipped to the day; a null result still gives the
    // channel an empty entry.
    records.insert(channel, results ? PlaybackResultRules::ClipToDay(*results, day)
                                    : SourceRecords());
    m_records = records;
    reindex();
    RefreshTree();
}

void PlaybackFileView::SetRecordMap(const RecordMap& map)
{
    m_playTime = -1;
    // Clears the chosen record, which SetDayRecords keeps.
    m_current.chnId = -1;
    m_markedBegin = m_markedEnd = -1;
    m_records = map;
    reindex();
    RefreshTree();
}

void PlaybackFileView::GetRecordMap(RecordMap& out) const
{
    out = m_records;
}

void PlaybackFileView::ClearRecords()
{
    m_records.clear();
    m_playSource = REC_SRC_NONE;
    reindex();
    RefreshTree();
}

void PlaybackFileView::SetPlaySource(RECORD_SRC_E source)
{
    m_playSource = source;
    reindex();
    RefreshTree();
}

void PlaybackFileView::SetPlayTime(N_TIME_T time)
{
    const N_TIME_T before = m_playTime;
    m_playTime = time;
    // Inside the marked row's span nothing changes. After a reset both bounds are -1, so a time of
    // -1 also returns here.
    if (time >= m_markedBegin && time <= m_markedEnd)
        return;
    // In a gap between recordings, with no row marked before either, the marks stay as
    // they are: the list is not rebuilt at every step of the play position.
    if (time > 0 && before > 0 && !m_anyMarked && !m_playedSpans.Covers(time))
        return;
    RefreshTree();
}

void PlaybackFileView::reindex()
{
    // SetPlayTime's gap test reads these spans, so they are rebuilt after every change of records
    // or source.
    m_playedSpans.Build(m_records, m_playSource);
}

QString PlaybackFileView::GetRecordSrcIcon(int source)
{
    switch (source) {
    case REC_SRC_CENTER:
        return QStringLiteral(":/pic/button/center_record.png");
    case REC_SRC_DEVICE:
    // Local recordings share the device icon; any other source gets an empty path and no icon.
    case REC_SRC_LOCAL:
        return QStringLiteral(":/pic/button/device_record.png");
    case REC_SRC_BACKUP:
        return QStringLiteral(":/pic/button/backup_record.png");
    default:
        return QString();
    }
}

void PlaybackFileView::RefreshTree()
{
    static const QString playingSign = QStringLiteral(":/pic/status/playback_playing_sign.png");
    m_model->BeginUpdate(true);
    m_anyMarked = false;
    ResultTimeText times;
    TreeItem row(nullptr);
    ResultListTree::SetPlayButton(row);
    // Rows point into the map. Read-only iteration never detaches it, also while a copy
    // handed out by GetRecordMap shares it, so the addresses hold until it is replaced.
    for (auto chn = m_records.cbegin(); chn != m_records.cend(); ++chn) {
        // Negative channel keys get no rows.
        if (chn.key() < 0)
            continue;
        TreeItem* channelRow = ResultListTree::AddChannelRow(m_model, chn.key(), TREE_NODE_VIDEO);
        if (!channelRow) {
            OMNILO_LOG(4, QStringLiteral("Fail to Get (chn: %1) channel bean").arg(chn.key()));
            continue;
        }
        for (auto src = chn.value().cbegin(); src != chn.value().cend(); ++src) {
            row.icon = GetRecordSrcIcon(src.key());
            for (const CRecordBean& record : src.value()) {
                // The record's address in the map, which chooseRecord reads back.
                row.bean.id = qulonglong(quintptr(&record));
                row.bean.name = times.Range(record.beginTime, record.endTime);
                row.overlays.clear();
                if (PlaybackResultRules::IsPlaying(record, src.key(), m_playTime, m_playSource,
                                                   m_current)) {
                    row.overlays << playingSign;
                    m_anyMarked = true;
                    // The span is cached only for a positive play time, so marking without one
                    // leaves the cached span as it was.
                    if (m_playTime > 0) {
                        m_markedBegin = record.beginTime;
                        m_markedEnd = record.endTime;
                    }
                }
                m_model->AddItem(&row, channelRow);
            }
        }
    }
    m_model->EndUpdate(false, true);
}

void PlaybackFileView::OnTreeDoubleClicked(QModelIndex& index)
{
    chooseRecord(index);
}

void PlaybackFileView::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    // Button 0 chooses the record like a double-click; other buttons do nothing.
    if (buttonId == 0)
        chooseRecord(index);
}

void PlaybackFileView::chooseRecord(const QModelIndex& index)
{
    const TreeItem* item = m_model->ItemOf(index);
    // Channel and organisation rows carry no record, so only recording rows go on.
    if (!item || item->bean.nodeType == TREE_NODE_ORG || item->bean.nodeType == TREE_NODE_VIDEO)
        return;
    auto* record = reinterpret_cast<CRecordBean*>(quintptr(item->bean.id.toULongLong()));
    // Copied into m_current before the rebuild, so IsPlaying sees the choice when the tree is
    // redrawn; the record is announced after that.
    m_current = *record;
    RefreshTree();
    emit playRecord(record);
}
