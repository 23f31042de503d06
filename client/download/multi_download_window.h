#pragma once

#include "base/wait_task_dialog.h"

#include "config_records.h"
#include "record_records.h"

#include <QList>
#include <QMap>

#include <map>

class QButtonGroup;
class QComboBox;
class QTableWidget;

namespace Ui {
class MultiDownloadWindow;
}

// The multi-channel recording download window: searches up to 16 channels over at most a
// week and downloads the results by file or by the searched range. Made once by the status
// bar and only hidden, so its results stay between showings.
class MultiDownloadWindow : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit MultiDownloadWindow(QWidget* parent);
    ~MultiDownloadWindow() override;

    void OnTaskFinished(int result, TaskThread* task) override;
    const QList<CHN_ID>& AcceptedChannels() const { return m_accepted; }
    const QMap<CHN_ID, RECORD_LIST>& FileResults() const { return m_files; }

public slots:
    void on_btnSearch_clicked();
    void on_btnCenterRecord_clicked();
    void on_btnDeviceRecord_clicked();
    void on_btnDownLoad_clicked();
    void on_btnCancel_clicked();
    void OnChnSelChanged();
    void OnOpenCollectDialog(CHN_ID channel);
    void OnHideShowCollectPanel(bool visible);
    // From the login dialog: the channel panel's favourite stars.
    void OnShowColFlag(bool show);
    void OnNameAndTypeFilter(int index);
    void OnTagChnNameFilter(int index);
    void OnLockChnNameFilter(int index);

private:
    void SetUpForm();
    void SetUpTables();
    void ClearResults();
    void FillFilePage();
    void FillTagPage();
    void FillLockPage();
    void FillChannelCombo(QComboBox* combo, const QList<QPair<CHN_ID, QString>>& channels);
    void ShowTimeLines(bool shown);
    void SwitchSource(int source);
    void FilterByChannel(QTableWidget* table, QComboBox* combo, int index);
    void LoadDownloadSpeed();

    Ui::MultiDownloadWindow* ui; // owned
    QButtonGroup* m_sources;     // child
    int m_recordSource = REC_SRC_DEVICE;
    CRecordParam m_recordParam;
    QList<CHN_ID> m_accepted;
    QMap<CHN_ID, RECORD_LIST> m_files;
    std::map<CHN_ID, RECORDTAG_LIST> m_tags;
    std::map<CHN_ID, RECORDLOCK_LIST> m_locks;
};
