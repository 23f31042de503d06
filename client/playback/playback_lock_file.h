#pragma once

#include "record_records.h"

#include <QDate>
#include <QModelIndex>
#include <QWidget>

#include <map>

class TreeModel;

namespace Ui {
class PlaybackLockFile;
}

// The locked spans a search found, one row per lock under its channel: shows, plays,
// unlocks and details them; the page does the service calls.
class PlaybackLockFile : public QWidget
{
    Q_OBJECT

public:
    using LockMap = std::map<CHN_ID, RECORDLOCK_LIST>;

    explicit PlaybackLockFile(QWidget* parent = nullptr);
    ~PlaybackLockFile() override;

    // Every lock given, whatever its day.
    void SetLockList(CHN_ID channel, QDate day, RECORDLOCK_LIST& locks);
    void SetLockMap(LockMap& locks);
    void ClearLocks();
    void GetLockMap(LockMap& out) const { out = m_locks; }
    // Selects the row of the first equal lock; clears the selection when none is equal.
    void SelectLock(CPlaybackLockInfo* lock);
    void FinishDelLock(CPlaybackLockInfo& lock);

    TreeModel* Model() const { return m_model; }

signals:
    // Valid only during the emission.
    void playRecord(CRecordBean* record);
    // Point into the list's locks: valid until the list next changes.
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);

public slots:
    void OnTreeDoubleClicked(QModelIndex& index);
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void on_btnUnlock_clicked();
    void on_btnDetail_clicked();

private:
    void RefreshTree();
    CPlaybackLockInfo* lockAt(const QModelIndex& index) const;
    CPlaybackLockInfo* currentLock() const;
    void playLock(CPlaybackLockInfo* lock);

    Ui::PlaybackLockFile* ui; // owned
    TreeModel* m_model;       // owned
    LockMap m_locks;
};
