#pragma once

#include "base/dialog_ex.h"

#include "record_records.h"

namespace Ui {
class PlaybackLockDetail;
}

// A lock's span and remarks: edited for a new lock (10 s to 24 h), shown read-only for a
// stored one.
class PlaybackLockDetail : public DialogEx
{
    Q_OBJECT

public:
    explicit PlaybackLockDetail(QWidget* parent = nullptr);
    ~PlaybackLockDetail() override;

    void SetLockInfo(const CPlaybackLockInfo& lock);

    // After exec() returned 1: the lock as confirmed.
    CPlaybackLockInfo m_lockInfo;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::PlaybackLockDetail* ui; // owned
};
