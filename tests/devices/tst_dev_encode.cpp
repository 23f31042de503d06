// The encoding device page: coalesced reloads and repaints, the count, the limit of 64 on
// both add paths, configuration, restart and remote configuration, the batch edit's stored
// login, delete with the discovery pane's marks, time sync, the right on every path, and a
// device added and deleted end to end with the resource tree.
#include "devcfg/c_dev_encode_cfg.h"
#include "common/decode_manager_view_ex.h"
#include "devices/dev_encode.h"
#include "devices/dev_encode_info.h"
#include "devices/dev_encode_manage_edit_dlg.h"
#include "devices/dev_search_form.h"
#include "devices/dev_settings.h"
#include "devices/encode_dev_model_ex.h"
#include "devices/on_line_dev_model_ex.h"
#include "common/time_sync_thread.h"
#include "common/txt_err_code.h"
#include "tree/device_panel.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include "dialog_driver.h"
#include "event_helpers.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace devices_tst_dev_encode {

namespace {
// The right the page checks before changing devices; init grants it and
// withoutTheRightNothingChanges withdraws it.
constexpr int kDevRight = 28;
// Demo site: 18 online with both rights, 19 offline, 22 without remote configuration,
// 30 without time sync.
constexpr qint64 kOnline = 18;
constexpr qint64 kOffline = 19;
constexpr qint64 kNoRemoteConfig = 22;
constexpr qint64 kNoTimeSync = 30;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

int encoderCount()
{
    std::list<long long> ids;
    svc()->DevGetDeviceList(DEV_KIND_ENCODE, ids);
    return static_cast<int>(ids.size());
}

// Unlike the decoder records, no class or type is set; the fields keep their defaults.
CDeviceBean encoderRecord(const QString& address)
{
    CDeviceBean d;
    d.id = -1;
    d.name = QString(QStringLiteral("Enc ") + address).toStdString();
    d.address = address.toStdString();
    d.userName = "admin";
    d.password = "pw";
    return d;
}

// QCOMPARE in a helper returns only from the helper, so callers test QTest::currentTestFailed
// afterwards to stop.
void fillEncoders(int n)
{
    // Added as an administrator would: the library checks who adds devices.
    QCOMPARE(TestSupport::LogIn(), 0);
    // i starts at the current count and climbs, so each added address is new within the run;
    // nothing is added once the site holds n.
    for (int i = encoderCount(); encoderCount() < n; ++i) {
        CDeviceBean d = encoderRecord(QStringLiteral("10.60.0.%1").arg(i));
        QCOMPARE(svc()->DevAddElement(d, -1), 0);
    }
}

// Collects the arguments of every DevSyncTime call in recorded order; each argument is a device id
// as text, so the sync order can be compared with ids.
QStringList syncCalls()
{
    QStringList out;
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        if (c.op == "DevSyncTime")
            out << QString::fromStdString(c.args);
    }
    return out;
}

// Fetches the same text the page shows for a service error code, so expected messages follow the
// error table.
QString errText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// Whether a node's name (which carries its counts) starts with the text.
bool inTree(DevicePanel& panel, const QString& name)
{
    // Collects the items of the panel's model and matches by prefix, since node names carry counts
    // after the device name.
    QList<TreeItem*> items;
    panel.GetModel()->GetAllItems(nullptr, items);
    for (TreeItem* item : qAsConst(items)) {
        if (item->bean.name.startsWith(name))
            return true;
    }
    return false;
}
} // namespace

class TestDevEncode : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts from the demo site with a session, no discovered devices and the device
    // right granted, and the page reads the rights once after it is built.
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
        SvcTest::SetNetworkDevices({});
        SvcTest::SetPermission(kDevRight, true);
        m_messages.reset(new MessageProbe);
        m_page.reset(new DevEncode(nullptr));
        m_page->updateRights();
    }
    // The page goes before the probe that collects its messages, and the overrides are cleared so
    // no injected failure, latency or permission reaches the next test.
    void cleanup()
    {
        m_page.reset();
        m_messages.reset();
        SvcTest::ClearOverrides();
    }

    void listsEveryEncoderAndCountsThemUnderAFilter()
    {
        QCOMPARE(m_page->Devices().size(), encoderCount());
        // The filter hides non-matching rows, including row 0, yet after a reload the count label
        // still shows every encoder rather than only the visible ones.
        m_page->onFilter(QStringLiteral("EC Encoder"));
        QVERIFY(m_page->view()->isRowHidden(0));
        m_page->OnRefreshAllDelay();
        QCOMPARE(m_page->countLabel()->text(),
                 QStringLiteral("Managed Device(%1)").arg(encoderCount()));
    }

    void listEventsCoalesceIntoOneReload()
    {
        SvcTest::ClearCalls();
        QElapsedTimer clock;
        clock.start();
        CEventBean listChanged;
        listChanged.eventType = EVT_DEVICE_LIST_CHANGED;
        // Twenty list-change events arrive in one burst to show that they start a single delayed
        // reload rather than twenty.
        for (int i = 0; i < 20; ++i)
            SvcTest::InjectEvent(EVT_GROUP_DEVICE, listChanged);
        EventHelpers::Deliver();
        // Right after delivery only the timer is running; no list has been fetched yet.
        QVERIFY(m_page->refreshTimer()->isActive());
        QCOMPARE(SvcTest::CountCalls("DevGetDeviceList"), 0);
        // Exactly one fetch follows, and not before about half a second has passed.
        QTRY_COMPARE(SvcTest::CountCalls("DevGetDeviceList"), 1);
        QVERIFY(clock.elapsed() >= 450);
        // Waiting past another full delay shows that no second reload was queued by the burst.
        QTest::qWait(600);
        QCOMPARE(SvcTest::CountCalls("DevGetDeviceList"), 1);
    }

    void statusEventsRepaintListedDevicesOnly()
    {
        CEventBean unlisted;
        unlisted.eventType = EVT_DEVICE_STATUS;
        // Device 999 is not on the page, so its status event must not start a repaint.
        unlisted.lParam1 = 999;
        SvcTest::InjectEvent(EVT_GROUP_DEVICE, unlisted);
        EventHelpers::Deliver();
        QVERIFY(!m_page->repaintTimer()->isActive());

        // A listed device's status change starts the repaint timer and its row in Devices()
        // carries the new status.
        QVERIFY(SvcTest::SetDeviceState(kOnline, 2005));
        EventHelpers::Deliver();
        QVERIFY(m_page->repaintTimer()->isActive());
        const auto row = rowOf(kOnline);
        QCOMPARE(m_page->Devices().at(row).status, 2005);
    }

    void failedReloadEmptiesListAndModelTogether()
    {
        // The label is preset so the test can show that a failed reload leaves it untouched while
        // emptying both the list and the model.
        m_page->countLabel()->setText(QStringLiteral("before"));
        SvcTest::FailNext("DevGetDeviceList", 1001);
        m_page->OnRefreshAllDelay();
        QCOMPARE(m_messages->Take(), QStringList{errText(1001)});
        QCOMPARE(m_page->Devices().size(), 0);
        QCOMPARE(m_page->model()->rowCount(), 0);
        QCOMPARE(m_page->countLabel()->text(), QStringLiteral("before"));
    }

    void addOpensTheDialogBelowTheLimit()
    {
        fillEncoders(63);
        // Stops here if filling the site failed, since the limit checks below would then measure
        // the wrong count.
        if (QTest::currentTestFailed())
            return;
        bool opened = false;
        DialogDriver::OnNext<DevEncodeInfo>([&opened](DevEncodeInfo* d) {
            opened = true;
            d->on_oCancelBtn_clicked();
        });
        // At 63 of 64 the add button opens the dialog; the handler cancels it at once so the modal
        // call returns.
        m_page->on_oAddEncDevBtn_clicked();
        QVERIFY(opened);

        fillEncoders(64);
        if (QTest::currentTestFailed())
            return;
        // At 64 no dialog handler is armed: the button must refuse with a level-1 message instead
        // of opening one.
        m_page->on_oAddEncDevBtn_clicked();
        QCOMPARE(m_messages->TakeTyped(),
                 QStringList{"1: The number of encoding devices reached the upper limit."});
    }

    void discoveredAddsRespectTheFreePlaces()
    {
        // With 60 of 64 places taken, 4 are free.
        fillEncoders(60);
        QList<CDeviceBean> five;
        for (int i = 1; i <= 5; ++i)
            five << encoderRecord(QStringLiteral("10.61.0.%1").arg(i));
        // Five records exceed the 4 free places, so the whole batch is refused with a message and
        // nothing is added.
        m_page->addToGroup_slot(-1, five);
        QCOMPARE(m_messages->Take(),
                 QStringList{"Up to 64 devices are allowed and 4 more can be added. Please set "
                             "the IP segment again."});
        // Four records fit; the page turns busy while the background add runs, then the site and
        // the page's list both reach 64 with no message.
        five.removeLast();
        m_page->addToGroup_slot(-1, five);
        QVERIFY(m_page->IsBusy());
        QTRY_COMPARE(encoderCount(), 64);
        QTRY_VERIFY(!m_page->IsBusy());
        QTRY_COMPARE(m_page->Devices().size(), 64);
        QVERIFY(m_messages->Take().isEmpty());
    }

    void configurationChecksRightAndState_data()
    {
        QTest::addColumn<qint64>("device");
        QTest::addColumn<QString>("message");
        // Device 22 lacks the remote configuration right and gets error text 2026; the offline
        // device gets the offline message; only the online device opens the dialog, with its own
        // id.
        QTest::newRow("no right") << kNoRemoteConfig << errText(2026);
        QTest::newRow("offline") << kOffline << "The device is offline.";
        QTest::newRow("online") << kOnline << "";
    }
    void configurationChecksRightAndState()
    {
        QFETCH(qint64, device);
        QFETCH(QString, message);
        // The dialog reads the device's settings, which needs a session.
        QCOMPARE(TestSupport::LogIn(), 0);
        m_page->model()->SetCheckedIds({device});
        qint64 opened = -1;
        DialogDriver::OnNext<CDevEncodeCfg>([&opened](CDevEncodeCfg* d) {
            opened = d->device().id;
            d->reject();
        });
        // The handler records which device the dialog was opened for and rejects it so the modal
        // call returns.
        m_page->OnEncConfigRequested();
        QCOMPARE(m_messages->Take(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(opened, message.isEmpty() ? device : -1);
    }

    // The row button is the only way into remote configuration: it works on every row.
    void configurationFromARowPast64()
    {
        // 66 encoders puts rows past 64 on the page, to show that the row button still opens
        // configuration there.
        fillEncoders(66);
        if (QTest::currentTestFailed())
            return;
        m_page->OnRefreshAllDelay();
        QCOMPARE(m_page->Devices().size(), 66);
        m_page->resize(1400, 800);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        DecodeManagerViewEx* view = m_page->view();
        // Row 65 is the last row; the page is shown and scrolled so its button in column 7 is laid
        // out.
        const int row = 65;
        const QModelIndex cell = m_page->model()->index(row, 7);
        view->scrollTo(cell);
        view->viewport()->repaint();
        // The button's rectangle is known only after the row has been painted, hence the forced
        // repaint and the polling.
        QTRY_VERIFY(!view->rowButtonRect(row).isNull());
        const QRect rect = view->visualRect(cell);
        qint64 opened = -1;
        DialogDriver::OnNext<CDevEncodeCfg>([&opened](CDevEncodeCfg* d) {
            opened = d->device().id;
            d->reject();
        });
        // The click lands 40 px into column 7, on the row's button; no message appears and the
        // dialog opens for row 65's device.
        QTest::mouseClick(
            view->viewport(), Qt::LeftButton, {}, {rect.left() + 40, rect.center().y()});
        QCOMPARE(m_messages->Take(), QStringList());
        QCOMPARE(opened, m_page->Devices().at(row).id);
    }

    void singleDeviceOperationsWantOneChecked()
    {
        // Two checked devices make every single-device operation refuse with the same prompt, and
        // none of them reaches the service.
        m_page->model()->SetCheckedIds({kOnline, 13});
        SvcTest::ClearCalls();
        m_page->OnEncConfigRequested();
        m_page->doRemoteConfig();
        m_page->doRestart();
        const QString one = QStringLiteral("Please select a device.");
        QCOMPARE(m_messages->Take(), (QStringList{one, one, one}));
        QCOMPARE(SvcTest::CountCalls("DevRebootSystem") + SvcTest::CountCalls("DevGotoRemoteConfig"),
                 0);
    }

    void restartAfterYes()
    {
        // After yes, one reboot call is made; the restart then shows as status 2005 in the row,
        // and the check stays so the user can act on the same device again.
        m_page->model()->SetCheckedIds({kOnline});
        DialogDriver::Answer(true);
        m_page->doRestart();
        QCOMPARE(SvcTest::CountCalls("DevRebootSystem"), 1);
        EventHelpers::Deliver();
        QTRY_COMPARE(m_page->Devices().at(rowOf(kOnline)).status, 2005);
        QCOMPARE(m_page->model()->CheckedIds(), QList<qint64>{kOnline});

        // Still restarting: the library's refusal is shown.
        DialogDriver::Answer(true);
        // While the device is still restarting the service refuses, and the page shows that
        // refusal's text.
        m_page->doRestart();
        QCOMPARE(m_messages->Take(), QStringList{errText(2005)});
        // Ending the restarts returns the device's status to 0 once the event is delivered.
        SvcTest::EndDeviceRestarts();
        EventHelpers::Deliver();
        QTRY_COMPARE(m_page->Devices().at(rowOf(kOnline)).status, 0);
    }

    void batchEditStartsWithTheStoredBatchLogin()
    {
        // The login stored with the last argument true is the one the batch dialog prefills, not
        // the single-device login.
        DevSettings::WriteLogin(QStringLiteral("EncoderUserInfo"), QStringLiteral("batchman"),
                                QStringLiteral("s3cret"), true);
        m_page->model()->SetCheckedIds({kOnline, 13});
        QString user;
        QString password;
        // The handler reads the prefilled fields, changes the user to ops and confirms, so both
        // checked devices should be stored with that user.
        DialogDriver::OnNext<DevEncodeManageEditDlg>([&](DevEncodeManageEditDlg* d) {
            user = d->findChild<QLineEdit*>("userNameEdit")->text();
            password = d->findChild<QLineEdit*>("passWordEdit")->text();
            d->findChild<QLineEdit*>("userNameEdit")->setText(QStringLiteral("ops"));
            d->on_okBtn_clicked();
        });
        m_page->on_oModifyEncDevBtn_clicked();
        QCOMPARE(user, QStringLiteral("batchman"));
        QCOMPARE(password, QStringLiteral("s3cret"));
        for (long long id : {kOnline, 13LL}) {
            CDeviceBean stored;
            QCOMPARE(svc()->DevGetElement(id, stored), 0);
            QCOMPARE(stored.userName, std::string("ops"));
        }
        QVERIFY(m_messages->Take().isEmpty());
    }

    void batchEditFailuresAreReported()
    {
        m_page->model()->SetCheckedIds({kOnline, 13});
        // Only the first modify fails, so one of the two devices succeeds and the batch result
        // text is shown.
        SvcTest::FailNext("DevModifyElement", 1001);
        DialogDriver::OnNext<DevEncodeManageEditDlg>([](DevEncodeManageEditDlg* d) {
            d->findChild<QLineEdit*>("userNameEdit")->setText(QStringLiteral("ops"));
            d->on_okBtn_clicked();
        });
        m_page->on_oModifyEncDevBtn_clicked();
        QCOMPARE(m_messages->Take(), QStringList{"Result: 1 succeeded, 1 failed."});
    }

    void deleteEmptiesChecksAndRefreshesTheDiscoveryMarks()
    {
        DevSearchForm* pane = m_page->searchForm();
        pane->on_btnRefresh_clicked();
        CDiscoveryBean answer;
        answer.serialNo = "L";
        answer.address = "192.168.1.10";
        answer.deviceTypeText = "IPC";
        pane->onLineDevUpdate_slot(answer);
        OnLineDevModelEx* marks = pane->model();
        // Whether an answer is managed already is asked off the UI thread.
        QTRY_COMPARE(marks->data(marks->index(0, 6), Qt::DisplayRole).toString(),
                     QStringLiteral("Yes"));

        // Finds the id of the managed device at the same address, so deleting it should change the
        // discovery mark.
        qint64 managed = -1;
        for (const CDeviceBean& d : m_page->Devices()) {
            if (d.address == "192.168.1.10")
                managed = d.id;
        }
        QVERIFY(managed > 0);
        m_page->model()->SetCheckedIds({managed});
        DialogDriver::Answer(true);
        // After the delete the checks are cleared at once, the discovery mark turns back to No in
        // the background, and the row leaves the page.
        m_page->on_oDelBtn_clicked();
        QVERIFY(m_page->model()->CheckedIds().isEmpty());
        QTRY_COMPARE(marks->data(marks->index(0, 6), Qt::DisplayRole).toString(),
                     QStringLiteral("No"));
        QTRY_VERIFY(rowOf(managed) < 0);
    }

    void failedDeleteIsReported()
    {
        m_page->model()->SetCheckedIds({kOnline});
        SvcTest::FailNext("DevDelElements", 1001);
        DialogDriver::Answer(true);
        m_page->on_oDelBtn_clicked();
        // The failed delete reports the service's error text; it is polled because the result
        // arrives asynchronously.
        QTRY_COMPARE(m_messages->texts, QStringList{errText(1001)});
    }

    void timeSyncSkipsOfflineAndUnrightedDevicesInCheckedOrder()
    {
        // Checked in the order 13, offline, no time-sync right, online; only 13 and the online
        // device are synced, in that order, and the checks are cleared at once.
        m_page->model()->SetCheckedIds({13, kOffline, kNoTimeSync, kOnline});
        SvcTest::ClearCalls();
        DialogDriver::Answer(true);
        m_page->on_btnTimeSync_clicked();
        QVERIFY(m_page->model()->CheckedIds().isEmpty());
        QTRY_COMPARE(m_messages->texts, QStringList{"Time sync completed."});
        QCOMPARE(syncCalls(), (QStringList{"13", QString::number(kOnline)}));

        // Nothing to synchronise: no question, no message, the checks go.
        m_page->model()->SetCheckedIds({kOffline, kNoTimeSync});
        // Clears the completion message of the first run so that any new message would be seen.
        m_messages->Take();
        m_page->on_btnTimeSync_clicked();
        QVERIFY(m_page->model()->CheckedIds().isEmpty());
        QTest::qWait(50);
        QVERIFY(m_messages->Take().isEmpty());
    }

    void timeSyncWhileRunningAndAfterNo()
    {
        // The latency keeps the worker running long enough for a second press to arrive during the
        // first run.
        SvcTest::SetCallLatency("DevSyncTime", 300);
        m_page->model()->SetCheckedIds({kOnline});
        DialogDriver::Answer(true);
        m_page->on_btnTimeSync_clicked();
        QVERIFY(m_page->timeSyncWorker()->isRunning());
        m_page->model()->SetCheckedIds({13});
        // During a run a second press only shows the in-progress message and keeps the newly
        // checked device 13.
        m_page->on_btnTimeSync_clicked();
        QCOMPARE(m_messages->Take(), QStringList{"Time sync is in progress."});
        QCOMPARE(m_page->model()->CheckedIds(), QList<qint64>{13});
        QTRY_VERIFY(!m_page->timeSyncWorker()->isRunning());
        QTRY_COMPARE(m_messages->texts, QStringList{"Time sync completed."});
        m_messages->Take();
        SvcTest::SetCallLatency("DevSyncTime", 0);

        SvcTest::ClearCalls();
        // After no, the checks are cleared but no sync call is made.
        DialogDriver::Answer(false);
        m_page->on_btnTimeSync_clicked();
        QVERIFY(m_page->model()->CheckedIds().isEmpty());
        QTest::qWait(50);
        QCOMPARE(SvcTest::CountCalls("DevSyncTime"), 0);
    }

    void timeSyncFailureGivesTheBatchText()
    {
        m_page->model()->SetCheckedIds({kOnline, 13});
        // Only the first sync fails, so the report is the batch result rather than completion.
        SvcTest::FailNext("DevSyncTime", 2005);
        DialogDriver::Answer(true);
        m_page->on_btnTimeSync_clicked();
        QTRY_COMPARE(m_messages->texts, QStringList{"Result: 1 succeeded, 1 failed."});
    }

    // Two runs end before either report is shown: each report reads its own run.
    void eachTimeSyncReportReadsItsOwnRun()
    {
        // Drives the worker directly, so both runs finish before the event loop shows either
        // report.
        TimeSyncThread* worker = m_page->timeSyncWorker();
        SvcTest::FailNext("DevSyncTime", 2005);
        worker->setDevList({kOnline, 13});
        worker->start();
        QVERIFY(worker->wait(30000));
        // The second run has no failure; its report must not take over the first run's result.
        worker->setDevList({kOnline});
        worker->start();
        QVERIFY(worker->wait(30000));
        QTRY_COMPARE(m_messages->texts,
                     (QStringList{"Result: 1 succeeded, 1 failed.", "Time sync completed."}));
    }

    void withoutTheRightNothingChanges()
    {
        // Without the right the four buttons are disabled and carry the "No Rights" tooltip.
        SvcTest::SetPermission(kDevRight, false);
        m_page->updateRights();
        for (const char* name : {"oAddEncDevBtn", "oModifyEncDevBtn", "oDelBtn", "btnTimeSync"}) {
            auto* button = m_page->findChild<QPushButton*>(name);
            QVERIFY2(!button->isEnabled(), name);
            QCOMPARE(button->toolTip(), QStringLiteral("No Rights"));
        }
        m_page->model()->SetCheckedIds({kOnline});
        SvcTest::ClearCalls();
        // No dialog or question opens: one would wait here for ever.
        m_page->on_oModifyEncDevBtn_clicked();
        // Each entry point is called directly, bypassing the disabled buttons; none may reach the
        // service, show a message or change the checks.
        m_page->on_oEncTableView_doubleClicked(m_page->model()->index(0, 1));
        m_page->OnEncConfigRequested();
        m_page->doRemoteConfig();
        m_page->doRestart();
        m_page->on_btnTimeSync_clicked();
        // A short wait lets any background work start, so a late call or message would be counted.
        QTest::qWait(50);
        QCOMPARE(SvcTest::CountCalls("DevRebootSystem") + SvcTest::CountCalls("DevGotoRemoteConfig")
                     + SvcTest::CountCalls("DevSyncTime") + SvcTest::CountCalls("DevModifyElement"),
                 0);
        QVERIFY(m_messages->Take().isEmpty());
        QCOMPARE(m_page->model()->CheckedIds(), QList<qint64>{kOnline});
    }

    void addedAndDeletedDeviceEndToEnd()
    {
        // The panel tracks the site alongside the page; the demo encoder node must be present
        // before the add.
        DevicePanel tree;
        tree.show(); // a shown tree follows the events
        EventHelpers::Deliver();
        QTRY_VERIFY(inTree(tree, QStringLiteral("EC Encoder 编码器")));

        // The handler fills the four fields and adds to the default group, so the new device
        // should appear both on the page and in the tree.
        DialogDriver::OnNext<DevEncodeInfo>([](DevEncodeInfo* d) {
            d->findChild<QLineEdit*>("oDevNameEdit")->setText(QStringLiteral("Yard Gate"));
            d->findChild<QLineEdit*>("oDevAddr")->setText(QStringLiteral("10.70.0.1"));
            d->findChild<QLineEdit*>("oUserEdit")->setText(QStringLiteral("admin"));
            d->findChild<QLineEdit*>("oPasswordEdit")->setText(QStringLiteral("pw"));
            d->OnAddToDefault();
        });
        m_page->on_oAddEncDevBtn_clicked();
        EventHelpers::Deliver();
        QTRY_VERIFY(rowOf(QStringLiteral("Yard Gate")) >= 0);
        QTRY_VERIFY(inTree(tree, QStringLiteral("Yard Gate")));

        // The new device's id is taken from the page's list so the delete can be checked by id as
        // well as by name.
        const qint64 id = m_page->Devices().at(rowOf(QStringLiteral("Yard Gate"))).id;
        m_page->model()->SetCheckedIds({id});
        DialogDriver::Answer(true);
        // After yes and the list event the device must leave the page and the tree, with no
        // message shown.
        m_page->on_oDelBtn_clicked();
        EventHelpers::Deliver();
        QTRY_VERIFY(rowOf(id) < 0);
        QTRY_VERIFY(!inTree(tree, QStringLiteral("Yard Gate")));
        QVERIFY(m_messages->Take().isEmpty());
    }

private:
    // Returns -1 when the id is not on the page, which the tests poll for after a delete.
    int rowOf(qint64 id) const
    {
        const QList<CDeviceBean>& devices = m_page->Devices();
        for (int row = 0; row < devices.size(); ++row) {
            if (devices.at(row).id == id)
                return row;
        }
        return -1;
    }
    // Matches the whole name exactly, unlike inTree, which matches a prefix.
    int rowOf(const QString& name) const
    {
        const QList<CDeviceBean>& devices = m_page->Devices();
        for (int row = 0; row < devices.size(); ++row) {
            if (QString::fromStdString(devices.at(row).name) == name)
                return row;
        }
        return -1;
    }

    // Both are rebuilt in init and released in cleanup, so every test works on a fresh page and a
    // fresh message probe.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevEncode> m_page;
};

} // namespace devices_tst_dev_encode

OMNILO_TEST_MAIN(devices_tst_dev_encode::TestDevEncode)
#include "tst_dev_encode.moc"
