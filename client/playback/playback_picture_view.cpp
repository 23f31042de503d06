/*
 * Lists snapshot pictures under their channel rows and keeps the tree's selection in step with the
 * picture viewer. Each picture row's id is the address of its CSnapBean in m_pictures, so every
 * change to m_pictures rebuilds the tree. preview turns a clicked row back into its picture and
 * emits the channel with the row number. PictureChanged maps a viewer index back to a row.
 */
#include "playback/playback_picture_view.h"
#include "ui_playback_picture_view.h"

#include "playback/result_list_tree.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include <iterator>

PlaybackPictureView::PlaybackPictureView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackPictureView)
{
    ui->setupUi(this);
    connect(ui->treeView, &TreeViewEx::click_left_button, this,
            &PlaybackPictureView::on_pushTreeItemButton);
    // The lambda forwards the signal's index to OnTreeDoubleClicked, which takes it by value.
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this,
            [this](QModelIndex& index) { OnTreeDoubleClicked(index); });
    m_model = new TreeModel(ui->treeView, false, false, false, false, 4, nullptr);
    ui->treeView->setModel(m_model);
    ResultListTree::SetUpView(ui->treeView);
    RefreshTree();
}

PlaybackPictureView::~PlaybackPictureView()
{
    delete m_model;
    delete ui;
}

void PlaybackPictureView::SetPictureMap(PictureMap& pictures)
{
    if (&pictures != &m_pictures)
        m_pictures = pictures;
    RefreshTree();
}

void PlaybackPictureView::ClearPictures()
{
    m_pictures.clear();
    RefreshTree();
}

void PlaybackPictureView::on_pushTreeItemButton(long /*buttonId*/, QModelIndex& index)
{
    preview(index);
}

void PlaybackPictureView::OnTreeDoubleClicked(QModelIndex index)
{
    preview(index);
}

void PlaybackPictureView::PictureChanged(CHN_ID channel, int index)
{
    auto found = m_pictures.find(channel);
    if (found == m_pictures.end() || index < 0 || index >= int(found->second.size()))
        return;
    SNAP_LIST& list = found->second;
    const CSnapBean& shown = *std::next(list.begin(), index);
    for (CSnapBean& picture : list) {
        // Selection goes to the first picture equal to the one at index, so among equal pictures
        // the earliest row is chosen.
        if (picture == shown) {
            m_model->SelectItem(qlonglong(quintptr(&picture)), TREE_NODE_ANY);
            return;
        }
    }
}

void PlaybackPictureView::RefreshTree()
{
    m_model->BeginUpdate(true);
    ResultTimeText times;
    TreeItem row(nullptr);
    row.icon = QStringLiteral(":/pic/button/picture_active.png");
    for (auto& channel : m_pictures) {
        // Channels without pictures get no channel row.
        if (channel.second.empty())
            continue;
        TreeItem* channelRow =
            ResultListTree::AddChannelRow(m_model, channel.first, TREE_NODE_VIDEO);
        if (!channelRow)
            continue;
        for (CSnapBean& picture : channel.second) {
            row.bean.id = qlonglong(quintptr(&picture));
            row.bean.name = times.Time(picture.snapTime);
            m_model->AddItem(&row, channelRow);
        }
    }
    m_model->EndUpdate(false, true);
}

void PlaybackPictureView::preview(const QModelIndex& index)
{
    const TreeItem* item = m_model->ItemOf(index);
    if (!item || item->bean.nodeType == TREE_NODE_VIDEO)
        return;
    const auto* picture = reinterpret_cast<const CSnapBean*>(quintptr(item->bean.id.toLongLong()));
    // The row number under the channel row is the picture's position in that channel's list,
    // because RefreshTree adds the rows in list order.
    emit picture_preview(picture->channelId(), index.row());
}
