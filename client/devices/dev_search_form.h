#pragma once

#include "base/wait_task_widget.h"
#include "devices/c_on_line_dev_bean.h"

#include "device_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QUrl>

#include <atomic>

class OnLineDevModelEx;
class QAction;
class QTimer;
struct SendProbeParam;

namespace Ui {
class DevSearchForm;
}

// The devices answering discovery probes below a device page's table: each period's answers
// replace the list at its end; checked devices go to the page for adding. Mode 0 serves the
// encoding page and leaves decoders ("ADU") out, mode 1 the decoding page and lists only them.
class DevSearchForm : public WaitTaskWidget, public IObserver<CDiscoveryBean>
{
    Q_OBJECT

public:
    static constexpr int kPeriodMs = 15000;

    explicit DevSearchForm(QWidget* parent);
    ~DevSearchForm() override;

    void SetMode(int mode);
    int Mode() const { return m_mode; }
    void SetTableVisible(bool visible);
    bool IsTableVisible() const;
    void ApplyPermission();
    // Asks, off the UI thread, which listed devices from row `from` on are managed already,
    // and marks them in the table when the answer comes.
    void RefreshAddedState(int from = 0);
    // The addresses among `addresses` that a managed device has; stops early when `stop` is set.
    static QSet<QByteArray> ManagedAddresses(const QList<QByteArray>& addresses,
                                            const std::atomic<bool>& stop);

    // The checked devices as records to add, with the remembered (or asked) login; empty
    // after a message or a cancelled login.
    void GetCheckedDevices(QList<CDeviceBean>& out);
    const QList<COnLineDevBean>& ShownDevices() const { return m_shown; }
    OnLineDevModelEx* model() const { return m_model; }
    QString Title() const;

    // The period's end: devices that did not answer leave, new ones join at the end.
    static void MergePeriod(QList<COnLineDevBean>& shown, const QList<COnLineDevBean>& period);
    static QUrl WebAddress(const COnLineDevBean& device);
    // The mask proposed for an address change.
    static QString ProposedMask(const QString& address);
    static void SendProbeProc(SendProbeParam* param);

    void Update(CDiscoveryBean* record) override;

signals:
    void add_to_group(ORG_ID group, QList<CDeviceBean>& devices);
    void click_title();
    // Answers wait in a queue of the library's thread; one signal per burst takes them all.
    void answers_waiting();

public slots:
    void onLineDevUpdate_slot(CDiscoveryBean record);
    // Takes the waiting answers into the table, a slice a turn, so that a burst of
    // thousands leaves the UI thread free between slices.
    void takeWaitingAnswers();
    void mouseEnterRecView(const QModelIndex& index);
    void onLineDevTableHeaderClicked(int section);
    void showOnLineDevContextMenu(const QPoint& pos);
    void onLineDevFilter(const QString& text);
    void doEditNetworkAddress();
    void doBrowseWebPage();
    void addToDefaultGroup_slot();
    void addToGroup_slot();
    void OnTimeOut();
    void on_btnRefresh_clicked();
    void on_btnConfig_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RestartSearch();
    void StartProbe();
    void UpdateOnlineTitle();
    void AddAnswers(const QList<CDiscoveryBean>& answers);
    // Lists at most `most` of the waiting answers; true when more wait.
    bool ListWaiting(int most);
    void StartAddedCheck();
    void OnAddedChecked();
    void InitSearchConfig();
    QString LoginGroup() const;

    Ui::DevSearchForm* ui;         // owned
    OnLineDevModelEx* m_model;     // owned
    QAction* m_webAction;          // child
    QTimer* m_timer;               // child
    int m_mode = 0;
    QList<COnLineDevBean> m_shown;  // the table's rows
    QList<COnLineDevBean> m_period; // answers of the running period
    QSet<QByteArray> m_shownSerials;  // of m_shown, so that an answer is found at once
    QSet<QByteArray> m_periodSerials; // of m_period
    QMutex m_waitingLock;              // guards m_waiting
    QList<CDiscoveryBean> m_waiting;   // answers from the library's thread
    std::atomic<bool> m_active{false};
    QList<QByteArray> m_uncheckedAddresses;  // wait for the next check of "Added"
    QList<QByteArray> m_checkingAddresses;   // of the running check; empty: none runs
    QFutureWatcher<QSet<QByteArray>> m_addedCheck;
    std::atomic<bool> m_closing{false};      // tells a running check to stop
    bool m_firstPeriod = false;
};
