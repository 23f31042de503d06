// The own managed cloud devices: status texts, counts, the selection rules of the family,
// release and time sync.
#include "cloud/cloud_dev_model_ex.h"
#include "cloud/cloud_time_sync_thread.h"
#include "cloud/dev_cloud_mine.h"
#include "common/dev_batch_result.h"
#include "common/txt_err_code.h"

#include "dialog_driver.h"
#include "event_helpers.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QLabel>
#include <QtTest>

#include <memory>

namespace cloud_tst_dev_cloud_mine {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Counts the DevSyncTime calls. If args is given, it also appends each call's argument text in
// call order.
int syncCalls(QStringList* args = nullptr)
{
    int n = 0;
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        if (c.op == "DevSyncTime") {
            ++n;
            if (args)
                *args << QString::fromStdString(c.args);
        }
    }
    return n;
}

} // namespace

class TstDevCloudMine : public QObject
{
    Q_OBJECT

private slots:
    // Logs in locally and to the cloud and marks all three devices managed. It then builds the
    // list and fills it once, so every test starts with three rows.
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
        QCOMPARE(svc()->MyCloudLogin("demo@omnilo.cloud", "Cloud1234"), 0);
        std::list<long long> all{800001, 800002, 800003};
        QCOMPARE(svc()->DevUpdateManageState(all, 1), 0);
        m_messages.reset(new MessageProbe);
        m_list.reset(new DevCloudMine(nullptr));
        m_list->RefreshDevList();
    }
    void cleanup()
    {
        m_list.reset();
        m_messages.reset();
    }

    void statusTexts_data();
    void statusTexts();
    void countsAfterRefreshAndUpdate();
    void offlineDeviceIsNotConfigured();
    void cancelEmitsTheTicksInOrder();
    void timeSyncTakesTheOnlineOnes();
    void timeSyncReportsAFailure();
    void timeSyncOfOfflineOnlyAsksNothing();
    void destroyingWaitsForTheSync();

private:
    // Ticks the ids in the order given, and the tick list keeps that order, as
    // cancelEmitsTheTicksInOrder checks.
    void tick(std::initializer_list<qint64> ids)
    {
        for (qint64 id : ids)
            m_list->model()->ticks().tick(id);
    }
    QString countText() { return m_list->findChild<QLabel*>(QStringLiteral("lblNum"))->text(); }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevCloudMine> m_list;
};

void TstDevCloudMine::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    // Each row maps a device status code to the status text and text colour shown: 4 shows grey,
    // while 2014 and 0 show white.
    QTest::newRow("timed out") << 4 << QStringLiteral("Offline(request timed out)")
                               << QStringLiteral("#939fb1");
    QTest::newRow("server mode") << 2014 << QStringLiteral("Online(server mode)")
                                 << QStringLiteral("#ffffff");
    QTest::newRow("online") << 0 << QStringLiteral("Online") << QStringLiteral("#ffffff");
}

void TstDevCloudMine::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    // Sets the fixture status of 800001; the check fails if the fixture does not know that id.
    QVERIFY(SvcTest::SetCloudDeviceStatus(800001, status));
    m_list->RefreshDevList();
    // Row 0 is taken as device 800001, and column 6 as the status column.
    const QModelIndex cell = m_list->model()->index(0, 6);
    QCOMPARE(cell.data().toString(), text);
    QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>().name(), colour);
}

void TstDevCloudMine::countsAfterRefreshAndUpdate()
{
    // After the first refresh the label counts 3. After UpdateDevList with false it reads "Added
    // 3".
    QCOMPARE(countText(), QStringLiteral("My Cloud Device(3)"));
    std::list<CDeviceBean> devices;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN_MANAGED, devices), 0);
    tick({800002});
    // Ticks survive the update: 800002 stays ticked, and its row, index 1, is still checked.
    m_list->UpdateDevList(devices, false);
    QCOMPARE(countText(), QStringLiteral("My Cloud Device(Added 3)"));
    QCOMPARE(m_list->model()->ticks().ids(), QList<qint64>{800002});
    QCOMPARE(m_list->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void TstDevCloudMine::offlineDeviceIsNotConfigured()
{
    // A single offline tick gives the offline message. Adding 800001 makes two ticks, and
    // configuration then asks for a device, so it needs exactly one.
    tick({800003});
    m_list->doConfig();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("The device is offline.")});
    tick({800001});
    m_list->doConfig();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select a device.")});
}

void TstDevCloudMine::cancelEmitsTheTicksInOrder()
{
    // Stores each emission as the list of ids followed by a one-item list holding the manage flag.
    QList<QList<qint64>> emitted;
    connect(m_list.get(), &DevCloudMine::devManage_sig, this,
            [&emitted](const std::list<DEV_ID>& ids, bool manage) {
                emitted << QList<qint64>(ids.begin(), ids.end()) << QList<qint64>{manage};
            });
    // With nothing ticked a message is shown and no signal is emitted.
    m_list->on_oCancelManageBtn_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select one or more devices.")});
    QVERIFY(emitted.isEmpty());
    tick({800003, 800001});
    m_list->on_oCancelManageBtn_clicked();
    // The ids come out in tick order, 800003 then 800001, not sorted, with manage false; the ticks
    // remain after the cancel.
    QCOMPARE(emitted, (QList<QList<qint64>>{{800003, 800001}, {0}}));
    QCOMPARE(m_list->model()->ticks().ids(), (QList<qint64>{800003, 800001}));
}

void TstDevCloudMine::timeSyncTakesTheOnlineOnes()
{
    SvcTest::ClearCalls();
    // Of the three ticked devices, 800003 is offline. The ticks are cleared at once, and the
    // thread syncs only 800002 and 800001, in tick order.
    tick({800002, 800003, 800001});
    DialogDriver::Answer(true);
    m_list->on_btnTimeSync_clicked();
    QCOMPARE(m_list->model()->ticks().size(), 0);
    QTRY_VERIFY(m_list->timeSyncThread()->isFinished());
    QStringList args;
    QCOMPARE(syncCalls(&args), 2);
    QCOMPARE(args, (QStringList{QStringLiteral("800002"), QStringLiteral("800001")}));
    // The completion message is raised after the thread ends, so the test waits for it.
    QTRY_VERIFY(!m_messages->texts.isEmpty());
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Time sync completed.")});
}

void TstDevCloudMine::timeSyncReportsAFailure()
{
    // DevSyncTime fails with 2005 for 800002 only. With one of the two devices failing, the
    // message is DevBatchResult::Text(1, 1).
    SvcTest::FailFor("DevSyncTime", "800002", 2005);
    tick({800001, 800002});
    DialogDriver::Answer(true);
    m_list->on_btnTimeSync_clicked();
    QTRY_VERIFY(m_list->timeSyncThread()->isFinished());
    QTRY_VERIFY(!m_messages->texts.isEmpty());
    QCOMPARE(m_messages->Take(), QStringList{DevBatchResult::Text(1, 1)});
}

// With only an offline device ticked, the ticks are still cleared, but there is no question, no
// sync call and no message.
void TstDevCloudMine::timeSyncOfOfflineOnlyAsksNothing()
{
    SvcTest::ClearCalls();
    tick({800003});
    m_list->on_btnTimeSync_clicked(); // no question is answered: none may be asked
    QCOMPARE(m_list->model()->ticks().size(), 0);
    QCOMPARE(syncCalls(), 0);
    QVERIFY(m_messages->Take().isEmpty());
}

void TstDevCloudMine::destroyingWaitsForTheSync()
{
    // The latency keeps the thread inside a call when the list is destroyed.
    SvcTest::SetCallLatency("DevSyncTime", 200);
    tick({800001, 800002});
    DialogDriver::Answer(true);
    m_list->on_btnTimeSync_clicked();
    QTRY_VERIFY(m_list->timeSyncThread()->isRunning());
    SvcTest::ClearCalls();
    // Destroying the list while the thread runs; the count checked below covers only calls made
    // from here on.
    m_list.reset();
    SvcTest::SetCallLatency("DevSyncTime", 0);
    // The device in progress finished; the next one was not started.
    QVERIFY(syncCalls() <= 1);
}

} // namespace cloud_tst_dev_cloud_mine

OMNILO_TEST_MAIN(cloud_tst_dev_cloud_mine::TstDevCloudMine)
#include "tst_dev_cloud_mine.moc"
