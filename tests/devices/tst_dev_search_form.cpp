// The discovery pane, driven period by period: the kind filter, merging each period's
// answers, the title and "Added", collecting checked devices with their login, the web page.
#include "devices/dev_add_encode_info.h"
#include "devices/dev_search_form.h"
#include "devices/dev_settings.h"
#include "devices/on_line_dev_model_ex.h"

#include "dialog_driver.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace devices_tst_dev_search_form {

namespace {

// Builds one discovery answer with a fixed model and port 80. The kind "IPC" is listed by the
// encoding pane (mode 0), and "ADU" by the decoding pane (mode 1).
CDiscoveryBean answer(const char* serial, const char* address, const char* kind = "IPC")
{
    CDiscoveryBean d;
    d.serialNo = serial;
    d.address = address;
    d.model = "OM-IPC2130";
    d.deviceTypeText = kind;
    d.port = 80;
    return d;
}

// Each row's serial, with "*" appended when the row is checked, so a single list comparison covers
// both order and check state.
QStringList serials(const QList<COnLineDevBean>& rows)
{
    QStringList out;
    for (const COnLineDevBean& r : rows)
        out << QString::fromStdString(r.serialNo) + (r.m_bChecked ? "*" : "");
    return out;
}

// Registered as the http handler, so QDesktopServices passes URLs to open instead of a browser.
// The handler is found by the slot's name, so open must stay a slot.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

} // namespace

class TestDevSearchForm : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new encoding pane whose add_to_group signal records the group, the devices
    // and the number of emissions.
    void init()
    {
        TestSupport::FreshSite();
        SvcTest::SetNetworkDevices({});
        m_messages.reset(new MessageProbe);
        m_form.reset(new DevSearchForm(nullptr));
        m_form->SetMode(0);
        m_added.clear();
        connect(m_form.get(), &DevSearchForm::add_to_group, this,
                [this](ORG_ID group, QList<CDeviceBean>& devices) {
                    m_group = group;
                    m_added = devices;
                    ++m_emits;
                });
        m_emits = 0;
        m_form->on_btnRefresh_clicked(); // the first period takes answers at once
    }
    void cleanup()
    {
        m_form.reset();
        m_messages.reset();
    }

    void kindFilterByMode()
    {
        m_form->onLineDevUpdate_slot(answer("A", "192.168.0.64"));
        m_form->onLineDevUpdate_slot(answer("D", "192.168.0.120", "ADU"));
        // The "ADU" answer is dropped by the encoding pane.
        QCOMPARE(serials(m_form->ShownDevices()), QStringList{"A"});

        DevSearchForm decoders(nullptr);
        decoders.SetMode(1);
        // The second pane needs its own refresh before it takes answers.
        decoders.on_btnRefresh_clicked();
        decoders.onLineDevUpdate_slot(answer("A", "192.168.0.64"));
        decoders.onLineDevUpdate_slot(answer("D", "192.168.0.120", "ADU"));
        QCOMPARE(serials(decoders.ShownDevices()), QStringList{"D"});
    }

    void periodsMergeAnswers()
    {
        m_form->onLineDevUpdate_slot(answer("A", "192.168.0.64"));
        m_form->onLineDevUpdate_slot(answer("B", "192.168.0.65"));
        m_form->onLineDevUpdate_slot(answer("A", "192.168.0.64")); // twice: listed once
        QCOMPARE(serials(m_form->ShownDevices()), (QStringList{"A", "B"}));
        // The title counts distinct devices: three answers for A and B give 2.
        QCOMPARE(m_form->Title(), QStringLiteral("Online Device (2)"));
        // OnTimeOut ends the current period.
        m_form->OnTimeOut();

        OnLineDevModelEx* model = m_form->model();
        QVERIFY(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        // Row 1 is B. There is no row 5, so setData refuses it.
        QVERIFY(!model->setData(model->index(5, 0), Qt::Checked, Qt::CheckStateRole));
        // Next period: A is silent, C is new; the list changes only at the period's end.
        m_form->onLineDevUpdate_slot(answer("B", "192.168.0.65"));
        m_form->onLineDevUpdate_slot(answer("C", "192.168.0.66"));
        QCOMPARE(serials(m_form->ShownDevices()), (QStringList{"A", "B*"}));
        m_form->OnTimeOut();
        // A leaves as silent, B keeps its check, and C is appended after the kept rows; the row
        // count is 2.
        QCOMPARE(serials(m_form->ShownDevices()), (QStringList{"B*", "C"}));
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(m_form->Title(), QStringLiteral("Online Device (2)"));

        m_form->OnTimeOut(); // a silent period empties the list
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(m_form->Title(), QStringLiteral("Online Device (0)"));
    }

    void mergeWithoutWidgets()
    {
        QList<COnLineDevBean> shown{COnLineDevBean(answer("A", "1.1.1.1")),
                                    COnLineDevBean(answer("B", "1.1.1.2"))};
        shown[1].m_bChecked = true;
        // MergePeriod applies the same rule without widgets. Rows absent from the new period are
        // removed, rows present keep their check state, and new serials are appended.
        DevSearchForm::MergePeriod(shown, {COnLineDevBean(answer("B", "1.1.1.2")),
                                           COnLineDevBean(answer("C", "1.1.1.3"))});
        QCOMPARE(serials(shown), (QStringList{"B*", "C"}));
        // An empty period empties the list.
        DevSearchForm::MergePeriod(shown, {});
        QVERIFY(shown.isEmpty());
    }

    void managedDevicesReadAdded()
    {
        m_form->onLineDevUpdate_slot(answer("L", "192.168.1.10"));
        m_form->onLineDevUpdate_slot(answer("N", "192.168.0.64"));
        OnLineDevModelEx* model = m_form->model();
        // Asked off the UI thread: marked when the answer comes.
        QTRY_COMPARE(model->data(model->index(0, 6), Qt::DisplayRole).toString(), QStringLiteral("Yes"));
        QCOMPARE(model->data(model->index(1, 6), Qt::DisplayRole).toString(), QStringLiteral("No"));
    }

    // A burst of answers is listed a slice a turn, in the order they came.
    void burstListedInSlices()
    {
        // The pane is shown, because a hidden pane drops answers, as the last test shows.
        m_form->show();
        const int burst = 600;
        QStringList expected;
        for (int i = 0; i < burst; ++i) {
            const std::string serial = "S" + std::to_string(i);
            const std::string address = "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250);
            CDiscoveryBean d = answer(serial.c_str(), address.c_str());
            m_form->Update(&d);
            expected << QString::fromStdString(serial);
        }
        // Running only the posted meta-calls for the form gives one turn. Some rows appear, but
        // fewer than 600.
        QCoreApplication::sendPostedEvents(m_form.get(), QEvent::MetaCall);
        const int firstTurn = m_form->ShownDevices().size();
        QVERIFY(firstTurn > 0);
        QVERIFY(firstTurn < burst);
        // The rest arrive over later turns, and the order of arrival is kept.
        QTRY_COMPARE(m_form->ShownDevices().size(), burst);
        QCOMPARE(serials(m_form->ShownDevices()), expected);
    }

    // The keyword typed before hides the arriving rows that do not hold it.
    void keywordHidesArrivingRows()
    {
        m_form->onLineDevFilter(QStringLiteral("10.2."));
        for (const char* address : {"10.1.0.1", "10.2.0.1", "10.1.0.2", "10.2.0.2"})
            m_form->onLineDevUpdate_slot(answer(address, address));
        auto* table = m_form->findChild<QTableView*>("oOnlineEnctableView");
        QCOMPARE(m_form->model()->rowCount(), 4);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(table->isRowHidden(row), row % 2 == 0);
    }

    void addWithoutCheckShowsAMessage()
    {
        m_form->onLineDevUpdate_slot(answer("A", "192.168.0.64"));
        // Nothing is checked, so the slot shows a message and never emits.
        m_form->addToDefaultGroup_slot();
        QCOMPARE(m_messages->TakeTyped(),
                 QStringList{"1: Please select the desired device to add."});
        QCOMPARE(m_emits, 0);
    }

    void loginAskedWhenNoneIsStored()
    {
        m_form->onLineDevUpdate_slot(answer("A", "192.168.0.64"));
        OnLineDevModelEx* model = m_form->model();
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);

        // OnNext drives the next login dialog. Cancelling it emits nothing, shows no message and
        // leaves the row checked.
        DialogDriver::OnNext<Dev_AddEncodeInfo>([](Dev_AddEncodeInfo* d) { d->on_btnCancel_clicked(); });
        m_form->addToDefaultGroup_slot();
        QCOMPARE(m_emits, 0);
        QVERIFY(m_form->ShownDevices().at(0).m_bChecked);
        QVERIFY(m_messages->Take().isEmpty());

        DialogDriver::OnNext<Dev_AddEncodeInfo>([](Dev_AddEncodeInfo* d) {
            d->findChild<QLineEdit*>("oUserEdit")->setText("op1");
            d->findChild<QLineEdit*>("oPasswordEdit")->setText("pw9");
            d->on_btnOK_clicked();
        });
        m_form->addToDefaultGroup_slot();
        QCOMPARE(m_emits, 1);
        // The added devices are sent with group id -1.
        QCOMPARE(m_group, ORG_ID(-1));
        QCOMPARE(m_added.size(), 1);
        QCOMPARE(m_added.at(0).userName, std::string("op1"));
        QCOMPARE(m_added.at(0).password, std::string("pw9"));
        // The name joins the model and the address with "_". deviceType is -1 for these encoder
        // records.
        QCOMPARE(m_added.at(0).name, std::string("OM-IPC2130_192.168.0.64"));
        QCOMPARE(m_added.at(0).deviceType, -1);
        // The row is unchecked once it has been added.
        QVERIFY(!m_form->ShownDevices().at(0).m_bChecked);
        QSettings settings(DevSettings::File(), QSettings::IniFormat);
        // The user name is stored as typed under EncoderUserInfo; the stored password differs from
        // the typed one.
        QCOMPARE(settings.value("EncoderUserInfo/User").toString(), QStringLiteral("op1"));
        QVERIFY(settings.value("EncoderUserInfo/Password").toString() != QStringLiteral("pw9"));
    }

    void decoderRecordsCarryClassTypeAndStoredLogin()
    {
        // A login is stored beforehand under DecoderUserInfo, so no login dialog is needed, and
        // both records carry it.
        DevSettings::WriteLogin("DecoderUserInfo", "dcuser", "dcpass");
        DevSearchForm decoders(nullptr);
        decoders.SetMode(1);
        decoders.on_btnRefresh_clicked();
        QList<CDeviceBean> added;
        connect(&decoders, &DevSearchForm::add_to_group, this,
                [&added](ORG_ID, QList<CDeviceBean>& devices) { added = devices; });
        decoders.onLineDevUpdate_slot(answer("D1", "192.168.0.120", "ADU"));
        decoders.onLineDevUpdate_slot(answer("D2", "192.168.1.121", "ADU"));
        // CheckAll checks both rows. Each record gets deviceClass 1 and deviceType 130, and the
        // rows keep their list order.
        decoders.model()->CheckAll();
        decoders.addToDefaultGroup_slot();
        QCOMPARE(added.size(), 2);
        for (const CDeviceBean& d : added) {
            QCOMPARE(d.deviceClass, 1);
            QCOMPARE(d.deviceType, 130);
            QCOMPARE(d.userName, std::string("dcuser"));
            QCOMPARE(d.password, std::string("dcpass"));
        }
        QCOMPARE(added.at(1).address, std::string("192.168.1.121"));
    }

    void webPageOfTheCurrentRow()
    {
        CDiscoveryBean d = answer("W", "192.168.1.64");
        QCOMPARE(DevSearchForm::WebAddress(COnLineDevBean(d)).toString(),
                 QStringLiteral("http://192.168.1.64:80"));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        m_form->doBrowseWebPage(); // no current row: nothing
        m_form->onLineDevUpdate_slot(d);
        auto* table = m_form->findChild<QTableView*>("oOnlineEnctableView");
        // Column 1 of row 0 is made current; doBrowseWebPage opens that row's address.
        table->setCurrentIndex(m_form->model()->index(0, 1));
        m_form->doBrowseWebPage();
        // The handler is removed before the local catcher is destroyed at the end of the test.
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl("http://192.168.1.64:80")});
    }

    void answersReachTheShownPaneOnly()
    {
        // The service is given one network device. The discovery's answers are flushed to a pane
        // that is built but not shown.
        SvcTest::SetNetworkDevices({answer("S1", "192.168.0.64")});
        DevSearchForm pane(nullptr);
        pane.SetMode(0);
        CServiceManager::GetInstance()->DevOnvifDiscovery();
        SvcTest::FlushEvents();
        QCoreApplication::processEvents();
        QVERIFY(pane.ShownDevices().isEmpty()); // hidden: answers dropped
        pane.show();
        // Once shown, the pane lists S1 with no further discovery call by the test.
        QTRY_COMPARE(serials(pane.ShownDevices()), QStringList{"S1"});
    }

private:
    // m_group, m_added and m_emits are filled only by the add_to_group handler connected in init.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevSearchForm> m_form;
    QList<CDeviceBean> m_added;
    ORG_ID m_group = 0;
    int m_emits = 0;
};

} // namespace devices_tst_dev_search_form

OMNILO_TEST_MAIN(devices_tst_dev_search_form::TestDevSearchForm)
#include "tst_dev_search_form.moc"
