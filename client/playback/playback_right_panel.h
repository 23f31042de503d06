#pragma once

#include "record_records.h"

#include <QWidget>

class PlaybackFileView;
class PlaybackLockFile;
class PlaybackPictureView;
class PlaybackTagView;
class QButtonGroup;

namespace Ui {
class PlaybackRightPanel;
}

// The result lists at the right of the playback page, one section a playback type: turns a
// played tag into a play request and relays the lists' requests to the page.
class PlaybackRightPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlaybackRightPanel(QWidget* parent = nullptr);
    ~PlaybackRightPanel() override;

    void SetPlaybackType(int type);
    void SetTagListChecked(bool checked);
    void SetLockListChecked(bool checked);
    void SetPlaySource(int source);

    // The lists, which the page fills directly; owned by the form.
    PlaybackFileView* pFileView;
    PlaybackTagView* pTagView;
    PlaybackLockFile* pLockFile;
    PlaybackPictureView* pPictureView;

signals:
    void play_tagtime(N_TIME_T time, int before);
    // Valid only during the emission.
    void play_tagfile(CRecordBean* record);
    void modify_del_tag(CPlaybackTagInfo& tag, bool del);
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);
    void playRecord(CRecordBean* record);

public slots:
    void OnBtnRecFileClicked(bool on);
    void OnBtnRecTagClicked(bool on);
    void OnBtnRecLockClicked(bool on);
    void OnBtnTagModify();
    void OnBtnTagDel();
    void OnPlayRecordTag(N_TIME_T time);
    void OnPlayRecordTag(CPlaybackTagInfo* tag);
    void OnClearSearch();

private:
    void showSection(QWidget* section);
    void setStopAfterVisible(bool visible);

    Ui::PlaybackRightPanel* ui; // owned
    QButtonGroup* m_headers;    // child
};
