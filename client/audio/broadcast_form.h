#pragma once

#include "event_records.h"
#include "observer.h"
#include "play_records.h"
#include "svc_types.h"

#include <QList>
#include <QWidget>

#include <atomic>
#include <list>

class BroadcastPanel;
class IntercomPlayCtrl;
class QTableWidget;
struct CBatchTaskResult;

namespace Ui {
class BroadcastForm;
}

// Speaks to the ticked audio channels at once. The broadcast lives in the service library;
// the form mirrors the voice state the audio page hands it and sends every change there.
class BroadcastForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit BroadcastForm(QWidget* parent = nullptr);
    ~BroadcastForm() override;

    // On the library's thread, for events of groups 1 and 0: reads only the atomic copy of
    // the broadcast test, never the stored state.
    void Update(CEventBean* event) override;

    void ResetBroadcast();
    // The audio page's copy of each voice state; the page keeps ownership.
    void SetVoiceStatus(const CVoiceStateInfo* state);

    const QList<qlonglong>& BroadcastList() const { return m_list; }
    BroadcastPanel* Panel() const;
    QTableWidget* Table() const;
    IntercomPlayCtrl* Bar() const;

signals:
    void report_event();
    void update_broadcast(CHN_ID id);

public slots:
    void checkAll(int column);
    void OnSelChanged();
    void OnModifyList();
    void OnDelChn();
    void OnCtrlBroadcast(bool start);
    void OnSetMute(bool mute);
    void OnSetSilent(bool silent);
    void OnSetMicVol();
    void OnSetMicVolTimer(int value);
    void OnSetSpeakerVol(int value);
    void InsertRow(const CBatchTaskResult& entry);
    void RefreshStatus();
    void OnComboxSelChanged(int index);
    void on_btnDel_clicked();
    void OnReportEvent();
    void OnRefreshBroadcast();
    void OnUpDateBroadCast(CHN_ID id);

private:
    void SetupTable();
    void ClearTable();
    bool IsAllTicked() const;
    // The row whose cell in the column holds the widget; -1 when none.
    int RowOfCellWidget(const QWidget* widget, int column) const;
    // The channel key of a row from a cell's widget; false after logging why not.
    bool ChannelOfCell(const QWidget* widget, int column, qlonglong& channel) const;
    QList<qlonglong> TickedChannels() const;
    void RemoveFromTicks(qlonglong channel);
    bool CheckPendingRequest();
    bool ConfirmIntercomStop();
    static std::list<long long> ToStdList(const QList<qlonglong>& ids);

    Ui::BroadcastForm* ui; // owned
    CVoiceStateInfo m_voice;
    // The broadcast test of m_voice, for the library's thread.
    std::atomic<bool> m_broadcastInUse{false};
    bool m_refreshPending = false;
    int m_micVolumeReady = 1;
    int m_pendingMicVolume = 0;
    std::list<int> m_groups;
    QList<qlonglong> m_list;
};
