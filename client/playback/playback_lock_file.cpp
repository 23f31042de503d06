/*
 * Lists playback locks under their channel rows and turns row clicks and buttons into play, show,
 * unlock and detail signals. m_locks owns the locks. Each lock row stores the address of its
 * CPlaybackLockInfo as its id, and lockAt turns a row back into that pointer. For that reason
 * every change to m_locks is followed by RefreshTree, so no row keeps the address of a removed or
 * moved lock.
 */
#include "playback/playback_lock_file.h"
#include "ui_playback_lock_file.h"

#include "base/sys_log.h"
#include "playback/playback_lock_detail.h"
#include "playback/result_list_tree.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

PlaybackLockFile::PlaybackLockFile(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackLockFile)
{
    ui->setupUi(this);
    ui->frameLockOperator->setObjectName(QStringLiteral("PanelBackgroud10"));
    ui->btnDetail->setObjectName(QStringLiteral("btnLockDetail"));
    // setupUi has already connected on_btnUnlock_clicked and on_btnDetail_clicked by the form's
    // names, so these new names don't affect those slots.
    ui->btnUnlock->setObjectName(QStringLiteral("btnUnlock"));
    m_model = new TreeModel(ui->oLockView, false, false, false, false, 1, nullptr);
    ui->oLockView->setModel(m_model);
    ui->oLockView->SetExpandOnClick(true);
    ResultListTree::SetUpView(ui->oLockView);
    connect(ui->oLockView, &TreeViewEx::click_left_button, this,
            &PlaybackLockFile::on_pushTreeItemButton);
    connect(ui->oLockView, &TreeViewEx::mouse_double_click, this,
            &PlaybackLockFile::OnTreeDoubleClicked);
    RefreshTree();
}

PlaybackLockFile::~PlaybackLockFile()
{
    delete m_model;
    delete ui;
}

void PlaybackLockFile::SetLockList(CHN_ID channel, QDate /*day*/, RECORDLOCK_LIST& locks)
{
    LockMap map;
    map[channel] = locks;
    // Swapping in a fresh map drops the locks of every other channel; day is not used.
    m_locks.swap(map);
    RefreshTree();
}

void PlaybackLockFile::SetLockMap(LockMap& locks)
{
    // Self-assignment is skipped, so passing m_locks itself just rebuilds the tree.
    if (&locks != &m_locks)
        m_locks = locks;
    RefreshTree();
}

void PlaybackLockFile::ClearLocks()
{
    m_locks.clear();
    RefreshTree();
}

void PlaybackLockFile::SelectLock(CPlaybackLockInfo* lock)
{
    if (lock) {
        for (auto& channel : m_locks) {
            for (CPlaybackLockInfo& stored : channel.second) {
                // Matching uses operator== and the first equal lock wins. The row is selected by
                // the stored lock's address, which is the id RefreshTree gave it.
                if (stored == *lock) {
                    m_model->SelectItem(qulonglong(quintptr(&stored)), TREE_NODE_ANY);
                    return;
                }
            }
        }
    }
    ui->oLockView->selectionModel()->clear();
    ui->oLockView->setCurrentIndex(QModelIndex());
}

void PlaybackLockFile::FinishDelLock(CPlaybackLockInfo& lock)
{
    auto channel = m_locks.find(lock.chnId);
    if (channel == m_locks.end()) {
        OMNILO_LOG(3, QStringLiteral("Del chn [%1] lock rec [%2] not exist")
                          .arg(lock.chnId)
                          .arg(QString::fromUtf8(lock.lockId.c_str())));
        return;
    }
    RECORDLOCK_LIST& list = channel->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->lockId == lock.lockId) {
            // Only the first lock with that id is removed. An id not in the list removes nothing
            // but still rebuilds the tree.
            list.erase(it);
            break;
        }
    }
    RefreshTree();
}

void PlaybackLockFile::OnTreeDoubleClicked(QModelIndex& index)
{
    if (CPlaybackLockInfo* lock = lockAt(index)) {
        playLock(lock);
        emit show_lock(lock);
    }
}

void PlaybackLockFile::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    CPlaybackLockInfo* lock = lockAt(index);
    if (!lock)
        return;
    // Button 0 plays the lock's span and then shows it; any other button only shows it.
    if (buttonId == 0)
        playLock(lock);
    emit show_lock(lock);
}

void PlaybackLockFile::on_btnUnlock_clicked()
{
    if (CPlaybackLockInfo* lock = currentLock())
        emit unlock_record(lock);
}

void PlaybackLockFile::on_btnDetail_clicked()
{
    CPlaybackLockInfo* lock = currentLock();
    if (!lock)
        return;
    // The dialog gets a copy of the lock, and its result is discarded.
    PlaybackLockDetail detail(nullptr);
    detail.SetLockInfo(*lock);
    detail.exec();
}

void PlaybackLockFile::RefreshTree()
{
    m_model->BeginUpdate(true);
    ResultTimeText times;
    // One template row, carrying the lock icon and the play button, is refilled with each lock's
    // address and time range and passed to AddItem.
    TreeItem row(nullptr);
    row.icon = QStringLiteral(":/pic/button/center_lock.png");
    ResultListTree::SetPlayButton(row);
    for (auto& channel : m_locks) {
        TreeItem* channelRow =
            ResultListTree::AddChannelRow(m_model, channel.first, TREE_NODE_VIDEO);
        // A channel that AddChannelRow refuses has none of its locks listed. A channel with an
        // empty list still gets a row.
        if (!channelRow)
            continue;
        for (CPlaybackLockInfo& lock : channel.second) {
            row.bean.id = qulonglong(quintptr(&lock));
            row.bean.name = times.Range(lock.beginTime, lock.endTime);
            m_model->AddItem(&row, channelRow);
        }
    }
    m_model->EndUpdate(false, true);
}

CPlaybackLockInfo* PlaybackLockFile::lockAt(const QModelIndex& index) const
{
    const TreeItem* item = m_model->ItemOf(index);
    // Channel rows are typed TREE_NODE_VIDEO and yield no lock.
    if (!item || item->bean.nodeType == TREE_NODE_VIDEO)
        return nullptr;
    return reinterpret_cast<CPlaybackLockInfo*>(quintptr(item->bean.id.toULongLong()));
}

CPlaybackLockInfo* PlaybackLockFile::currentLock() const
{
    return lockAt(ui->oLockView->currentIndex());
}

void PlaybackLockFile::playLock(CPlaybackLockInfo* lock)
{
    // Only channel, span and source are set on the record; its other fields stay as constructed.
    CRecordBean record;
    record.chnId = lock->chnId;
    record.beginTime = lock->beginTime;
    record.endTime = lock->endTime;
    record.recordSrc = lock->recordSrc;
    emit playRecord(&record);
}
