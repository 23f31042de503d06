#pragma once

#include "alarm_query_records.h"
#include "event_records.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include <functional>

class ALarmHistoryModelEx;
class AlarmHistoryDelegate;
class AlarmLevelCheck;
class CustomCheck;
class ProgressBarDialog;
class QFile;
class QTimer;
class RequestExport;
struct AlarmHistoryFilter;

namespace Ui {
class AlarmRecordHistory;
}

// The History tab of the alarm records page: stored alarms found by the filters, counted,
// paged, shown in detail, acknowledged and exported to a CSV file.
class AlarmRecordHistory : public QWidget
{
    Q_OBJECT
public:
    // Asked for the export's file: parent, caption, start name, filter.
    using SaveFileQuestion =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    explicit AlarmRecordHistory(QWidget* parent = nullptr);
    ~AlarmRecordHistory() override;

    // After every login: filters off, all levels, table empty, the last search forgotten.
    void resetView();
    void doQuery(bool resetPage);
    void buildQueryCond(int count, CAlarmQueryCond& cond);
    void clearConditions();

    // Tests answer the file question; an empty function restores the dialog.
    static void SetSaveFileQuestion(SaveFileQuestion question);

    // For the tab's tests.
    ALarmHistoryModelEx* model() const { return m_model; }
    const QList<CAlarmBean>& pageRecords() const { return m_pageRecords; }
    int totalCount() const { return m_totalCount; }
    int pageCount() const { return m_pageCount; }
    QList<qint64>& subTypes() { return m_subTypes; }
    bool exporting() const { return m_exportTimer != nullptr; }

signals:
    void ResetCtrlSignal();
    void export_finished();
    void quit_request();

public slots:
    void queryBtn_slot();
    void resetBtn_slot();
    void addDataToHistory_slot();
    void setTimeEnableed_slot();
    void setDevName_slot();
    void setALarmType_slot();
    void setAlarmStatus_slot();
    void setConfigUser_slot();
    void setAlarmSubType_slot();
    void OnSelectLevelAll();
    void OnSelectLevel();
    void subTypeBtn_slot();
    void historyDetailBtn_slot();
    void doubleClickedHistory_slot(const QModelIndex& index);
    void historyConfirmBtn_slot();
    void exportFileBtn_slot();
    void IsExportSucceed(bool ok, const QString& path = QString());
    void refreshBtnData();
    void setCurrentPage(const QString& text);
    void perPageChangedResetBtn_slot(int index);
    void homBtnClicked();
    void prevBtnClicked();
    void nextBtnClicked();
    void lastBtnClicked();
    void onHistoryViewHeaderClicked(int column);
    void mouseEnterHitoryTableView(const QModelIndex& index);
    void on_btnDivider_clicked();
    void playRecordBtn_slot();

private:
    void initControls();
    void SetupTable();
    void SetupLevelChecks();
    void ReadFilter(AlarmHistoryFilter& filter);
    int PerPage() const;
    int CurrentPage() const;
    void ShowPage(int page);
    void StopExport();

    Ui::AlarmRecordHistory* ui; // owned
    QList<CAlarmBean> m_pageRecords;
    ALarmHistoryModelEx* m_model;     // owned
    AlarmHistoryDelegate* m_delegate; // child
    int m_pageCount = 1;
    int m_totalCount = 0;
    // A successful count, whose rows the library keeps: what Export writes.
    bool m_hasLastSearch = false;
    QList<qint64> m_subTypes;
    RequestExport* m_exporter;         // owned
    QFile* m_exportFile = nullptr;     // owned while an export runs
    QTimer* m_exportTimer = nullptr;   // child while an export runs
    QPointer<ProgressBarDialog> m_progress;
    CustomCheck* m_selectAll;          // child
    QList<AlarmLevelCheck*> m_levelChecks; // children

    static SaveFileQuestion s_saveFileQuestion;
};
