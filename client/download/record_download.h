#pragma once

#include "base/dialog_ex.h"

#include "config_records.h"
#include "record_records.h"

#include <QList>
#include <QMap>

#include <map>

class QButtonGroup;

namespace Ui {
class RecordDownload;
}

// The playback page's download dialog: offers the files, a time range, the tags or the
// locked periods the page found, and starts a download task per ticked row.
class RecordDownload : public DialogEx
{
    Q_OBJECT
public:
    RecordDownload(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records, CRecordBean& clip,
                   std::map<CHN_ID, RECORDTAG_LIST>& tags, std::map<CHN_ID, RECORDLOCK_LIST>& locks,
                   int playbackType, QWidget* parent);
    ~RecordDownload() override;

public slots:
    void OnAddTimeRow();
    void OnBtnTimeloadItemDel();
    void OnChangeType();
    void OnDownBtnClicked();
    void on_btnCancel_clicked();

private:
    void ApplySearchKind(int kind);
    void InitFileTable();
    void InitTimeTable();
    void InitTagTable();
    void InitLockTable();
    void FillFileTable();
    void FillTagTable();
    void FillLockTable();
    void AddTimeRow(N_TIME_T begin, N_TIME_T end);
    void LoadDownloadSpeed();

    Ui::RecordDownload* ui; // owned
    QButtonGroup* m_kinds;  // child
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> m_records;
    std::map<CHN_ID, RECORDTAG_LIST> m_tags;
    std::map<CHN_ID, RECORDLOCK_LIST> m_locks;
    CHN_ID m_channel = -1;
    int m_recordType = REC_TYPE_NORMAL;
    N_TIME_T m_begin = 0;
    N_TIME_T m_end = 0;
    CRecordParam m_recordParam;
};
