/*
 * Shows the tags as a two-level tree in which each channel row holds one row per tag. RefreshTree
 * rebuilds the tree from the channel map after each change to the map or to the playing tag. Each
 * tag row stores a key from PlaybackResultRules, and selecting or playing a tag rebuilds it from
 * that key and the row name. Rename and delete then match the map by channel and tag id. Playing a
 * tag makes it current so its row is marked, and an added tag's key waits until the next rebuild
 * selects that row.
 */
#include "playback/playback_tag_view.h"
#include "ui_playback_tag_view.h"

#include "base/sys_log.h"
#include "common/pop_info.h"
#include "playback/playback_result_rules.h"
#include "playback/result_list_tree.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

namespace {

// In the tag search type, playing a tag sends a file request and marks the row; in type 0 it sends
// only the time.
constexpr int kTagSearchType = 100;

} // namespace

PlaybackTagView::PlaybackTagView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackTagView)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud3"));
    m_model = new TreeModel(ui->treeView_tag, false, false, false, false, 2, nullptr);
    ui->treeView_tag->setModel(m_model);
    ui->treeView_tag->SetExpandOnClick(true);
    ResultListTree::SetUpView(ui->treeView_tag);
    connect(ui->treeView_tag, &TreeViewEx::mouse_double_click, this,
            &PlaybackTagView::OnTreeDoubleClicked);
    connect(ui->treeView_tag, &TreeViewEx::click_left_button, this,
            &PlaybackTagView::on_pushTreeItemButton);
}

PlaybackTagView::~PlaybackTagView()
{
    delete m_model;
    delete ui;
}

void PlaybackTagView::SetTagList(CHN_ID channel, QDate day, RECORDTAG_LIST& tags)
{
    // An empty list also forgets the playing tag, so no row stays marked.
    if (tags.empty())
        m_current = CPlaybackTagInfo();
    // All earlier channels are replaced by this single channel.
    m_tags.clear();
    m_tags[channel] = PlaybackResultRules::TagsOfDay(tags, day);
    RefreshTree(true);
}

void PlaybackTagView::SetTagMap(TagMap& tags)
{
    // The copy is skipped when the view's own map is passed in; the tree is rebuilt either way.
    if (&tags != &m_tags)
        m_tags = tags;
    RefreshTree(true);
}

void PlaybackTagView::ClearTags()
{
    m_tags.clear();
    RefreshTree(true);
}

bool PlaybackTagView::GetSelectedTag(CPlaybackTagInfo& out)
{
    const TreeItem* item = m_model->GetCurrentItem();
    // Only tag rows count: a channel row, no current item or a key that does not parse shows the
    // message and returns false.
    if (item && item->bean.nodeType == TREE_NODE_VIDEO
        && PlaybackResultRules::TagFromRowKey(item->bean.id.toString(), item->bean.name, out))
        return true;
    PopInfo::Show(1, tr("Please select a tag."));
    return false;
}

void PlaybackTagView::FinishTagModifyDel(CPlaybackTagInfo& tag, bool del)
{
    auto channel = m_tags.find(tag.chnId);
    // A channel that is not found is only logged, and the tree is not rebuilt.
    if (channel == m_tags.end()) {
        OMNILO_LOG(4, QStringLiteral(" modify or del tag not find %1~%2")
                          .arg(tag.chnId)
                          .arg(QString::fromUtf8(tag.tagId.c_str())));
        return;
    }
    RECORDTAG_LIST& list = channel->second;
    // Only the first tag with a matching id changes. The loop breaks right after erase, so the
    // invalid iterator is never advanced.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->tagId != tag.tagId)
            continue;
        if (del)
            list.erase(it);
        else
            it->tagName = tag.tagName;
        break;
    }
    // The rebuild uses fresh set to false, so clear_search is not emitted and the search text
    // stays.
    RefreshTree(false);
}

void PlaybackTagView::FinishAddTag(CPlaybackTagInfo& tag)
{
    // This only stores the key; nothing is rebuilt here, so the row is selected at the next
    // RefreshTree.
    m_pendingKey = PlaybackResultRules::TagRowKey(tag);
}

void PlaybackTagView::OnTreeDoubleClicked(QModelIndex& index)
{
    playTag(index);
}

void PlaybackTagView::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    // Only button id 0 plays; other ids are ignored.
    if (buttonId == 0)
        playTag(index);
}

void PlaybackTagView::OnFilter(QString keyword)
{
    m_model->Filter(keyword);
}

void PlaybackTagView::RefreshTree(bool fresh)
{
    // The current id is read before the rebuild, so the same row can be selected again afterwards.
    const QVariant currentId = m_model->GetCurrentId();
    m_model->BeginUpdate(!fresh);
    // One template row is filled for each tag and passed to AddItem.
    TreeItem row(nullptr);
    row.bean.nodeType = TREE_NODE_VIDEO;
    ResultListTree::SetPlayButton(row);
    for (const auto& channel : m_tags) {
        TreeItem* channelRow =
            ResultListTree::AddChannelRow(m_model, channel.first, TREE_NODE_DEVICE);
        // A channel for which the helper returns no row is skipped along with its tags.
        if (!channelRow)
            continue;
        for (const CPlaybackTagInfo& tag : channel.second) {
            row.bean.id = PlaybackResultRules::TagRowKey(tag);
            row.bean.name = QString::fromUtf8(tag.tagName.c_str());
            TreeItem* tagRow = m_model->AddItem(&row, channelRow);
            // A reused row keeps its old flag: set it either way.
            tagRow->marked = tag.chnId == m_current.chnId && tag.tagId == m_current.tagId;
        }
    }
    // A fresh rebuild asks for the search box to be cleared; the panel answers by showing its
    // placeholder.
    if (fresh)
        emit clear_search();
    m_model->EndUpdate(false, !fresh);
    // A pending key from FinishAddTag takes priority over the previous selection and is used only
    // once.
    if (!m_pendingKey.isEmpty()) {
        m_model->SelectItem(m_pendingKey, TREE_NODE_VIDEO);
        m_pendingKey.clear();
    } else {
        m_model->SelectItem(currentId, TREE_NODE_VIDEO);
    }
}

void PlaybackTagView::playTag(const QModelIndex& index)
{
    const TreeItem* item = m_model->ItemOf(index);
    if (!item || item->bean.nodeType != TREE_NODE_VIDEO)
        return;
    CPlaybackTagInfo tag;
    if (!PlaybackResultRules::TagFromRowKey(item->bean.id.toString(), item->bean.name, tag))
        return;
    // Type 100 sends the tag itself, which lives on this stack and is valid only during the
    // emission. It then becomes current, and the rebuild moves the mark to its row. Type 0 sends
    // only the time, and other types do nothing.
    if (m_searchType == kTagSearchType) {
        emit play_RecTag(&tag);
        m_current = tag;
        RefreshTree(false);
    } else if (m_searchType == 0) {
        emit playRecTag(tag.tagTime);
    }
}
