// The decoding device page: its columns, the limit of 32, reloads on device events, failed
// reloads and deletes, adds from discovery with their outcome, and the right on every path.
#include "devices/decoder_dev_model_ex.h"
#include "devices/dev_decoder.h"
#include "devices/dev_search_form.h"

#include "dialog_driver.h"
#include "event_helpers.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QColor>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace devices_tst_dev_decoder {

namespace {
// The right the page checks before changing devices; init grants it and configurationNeedsTheRight
// withdraws it to check the refusals.
constexpr int kDevRight = 28;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// id -1 marks a record not yet stored; class 1 with type 130 is the combination that typeText_data
// expects to show no type text.
CDeviceBean decoderRecord(const QString& address)
{
    CDeviceBean d;
    d.id = -1;
    d.name = QString(QStringLiteral("DC ") + address).toStdString();
    d.address = address.toStdString();
    d.userName = "admin";
    d.password = "pw";
    d.deviceClass = 1;
    d.deviceType = 130;
    return d;
}

// Counts decoders straight from the service, so the tests can compare the page's list with the
// site independently of the page.
int decoderCount()
{
    std::list<long long> ids;
    svc()->DevGetDeviceList(DEV_KIND_DECODE, ids);
    return static_cast<int>(ids.size());
}

// Adds decoders straight through the library until the site holds n.
void fillDecoders(int n)
{
    // i climbs from 1 so each added record gets a new address 10.50.0.i; if the site already holds
    // n or more decoders, nothing is added.
    for (int i = 1; decoderCount() < n; ++i) {
        CDeviceBean d = decoderRecord(QStringLiteral("10.50.0.%1").arg(i));
        QCOMPARE(svc()->DevAddElement(d, -1), 0);
    }
}
} // namespace

class TestDevDecoder : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts from the same demo site with a session, no discovered devices and the
    // device right granted; the page reads the rights once after it is built.
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
        SvcTest::SetNetworkDevices({});
        SvcTest::SetPermission(kDevRight, true);
        m_messages.reset(new MessageProbe);
        m_page.reset(new DevDecoder(nullptr));
        m_page->updateRights();
    }
    void cleanup()
    {
        // The page goes before the probe that collects its messages, and the service overrides are
        // cleared so that no injected failure or permission reaches the next test.
        m_page.reset();
        m_messages.reset();
        SvcTest::ClearOverrides();
    }

    void typeText_data()
    {
        QTest::addColumn<int>("deviceClass");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("text");
        QTest::newRow("ADU") << 1 << 128 << "ADU";
        QTest::newRow("CDU") << 1 << 129 << "CDU";
        // Class 1 with type 130 gives no text, and type 128 under class 0 gives none either, so
        // the text depends on the class as well as on the type.
        QTest::newRow("added here") << 1 << 130 << "";
        QTest::newRow("encoder 128") << 0 << 128 << "";
    }
    void typeText()
    {
        QFETCH(int, deviceClass);
        QFETCH(int, deviceType);
        QFETCH(QString, text);
        QCOMPARE(DecoderDevModelEx::TypeText(deviceClass, deviceType), text);
    }

    // Relies on the demo site's order: the first decoder row is named "Decoder D1" with type text
    // CDU (column 4), and the second is an ADU.
    void rowsOfTheSite()
    {
        const QList<CDeviceBean>& devices = m_page->Devices();
        QCOMPARE(devices.size(), decoderCount());
        DecoderDevModelEx* model = m_page->model();
        QCOMPARE(model->data(model->index(0, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("Decoder D1"));
        QCOMPARE(model->data(model->index(0, 4), Qt::DisplayRole).toString(), QStringLiteral("CDU"));
        QCOMPARE(model->data(model->index(1, 4), Qt::DisplayRole).toString(), QStringLiteral("ADU"));
        // The count in the label follows the page's list, not the model's rows.
        QCOMPARE(m_page->findChild<QLabel*>("lblNum")->text(),
                 QStringLiteral("Managed Device(%1)").arg(devices.size()));
    }

    void statusTextsAndColours_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // Two different status codes both read Online and paint white; 2005 reads as a
        // disconnection and paints the row grey.
        QTest::newRow("2014") << 2014 << "Online" << "#ffffff";
        QTest::newRow("5095") << 5095 << "Online" << "#ffffff";
        QTest::newRow("offline") << 2005 << "Offline(disconnected)" << "#939fb1";
    }
    void statusTextsAndColours()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        CDeviceBean device = decoderRecord("10.0.0.1");
        device.status = status;
        QList<CDeviceBean> rows{device};
        // The model is built over a one-row list owned by the test, with no parent and no third
        // object.
        DecoderDevModelEx model(nullptr, &rows, nullptr);
        QCOMPARE(model.data(model.index(0, 5), Qt::DisplayRole).toString(), text);
        // The foreground colour applies to every one of the six columns, not only to the status
        // column 5.
        for (int column = 0; column < 6; ++column)
            QCOMPARE(model.data(model.index(0, column), Qt::ForegroundRole).value<QColor>().name(),
                     colour);
        // Row 1 lies past the single record, so the model returns an invalid QVariant instead of
        // reading past the list.
        QVERIFY(!model.data(model.index(1, 1), Qt::DisplayRole).isValid());
    }

    void discoveredAddsAboveTheFreePlacesAreRefused()
    {
        // With 31 of 32 places taken there is one free place; the two records exceed it, so the
        // whole batch is refused with the free count and the service is never asked to add.
        fillDecoders(31);
        SvcTest::ClearCalls();
        QList<CDeviceBean> two{decoderRecord("10.60.0.1"), decoderRecord("10.60.0.2")};
        m_page->addToGroup_slot(-1, two);
        QCOMPARE(m_messages->Take(),
                 QStringList{"Up to 32 devices are allowed and 1 more can be added. Please set "
                             "the IP segment again."});
        QCOMPARE(SvcTest::CountCalls("DevAddElement"), 0);

        QList<CDeviceBean> one{decoderRecord("10.60.0.1")};
        // A single record fits; the add runs in the background, so both the site count and the
        // page's reloaded list are polled until they reach 32.
        m_page->addToGroup_slot(-1, one);
        QTRY_COMPARE(decoderCount(), 32);
        QTRY_COMPARE(m_page->Devices().size(), 32);
        QVERIFY(m_messages->Take().isEmpty());

        // At the limit the add button refuses with a typed level-1 message, whereas selection
        // prompts use level 0.
        m_page->on_btnAdd_clicked();
        QCOMPARE(m_messages->TakeTyped(),
                 QStringList{"1: The number of decoding devices reached the upper limit."});
    }

    void failedDiscoveredAddsAreReported()
    {
        // The second answers at a managed device's address.
        QList<CDeviceBean> two{decoderRecord("10.60.0.1"), decoderRecord("192.168.1.90")};
        // Both records are tried: the one at a managed address is rejected and the other is added,
        // so the report counts one of each.
        m_page->addToGroup_slot(-1, two);
        QTRY_COMPARE(m_messages->texts, QStringList{"Result: 1 succeeded, 1 failed."});
    }

    void reloadsOnStatusAndListEvents()
    {
        // SetDeviceState changes device 8's status and queues the event; Deliver dispatches it,
        // and the page's reload puts the new status into the first row.
        QVERIFY(SvcTest::SetDeviceState(8, 2005));
        EventHelpers::Deliver();
        QTRY_COMPARE(m_page->Devices().at(0).status, 2005);

        const int before = m_page->Devices().size();
        CDeviceBean d = decoderRecord("10.60.0.9");
        // The device is added through the service rather than the page, so only the list-change
        // event can make the page reload; the list and the model must grow together.
        QCOMPARE(svc()->DevAddElement(d, -1), 0);
        EventHelpers::Deliver();
        QTRY_COMPARE(m_page->Devices().size(), before + 1);
        QCOMPARE(m_page->model()->rowCount(), before + 1);
    }

    void failedReloadKeepsModelAndListInStep()
    {
        std::list<long long> ids;
        svc()->DevGetDeviceList(DEV_KIND_DECODE, ids);
        // Only the second decoder's lookup fails, so the reload keeps just the first record, and
        // the model shows the same single row as the list.
        SvcTest::FailFor("DevGetElement", std::to_string(*std::next(ids.begin())), 1001);
        m_page->RefreshList();
        QCOMPARE(m_page->Devices().size(), 1);
        QCOMPARE(m_page->model()->rowCount(), 1);
        SvcTest::ClearFaults();

        // A failed list fetch shows one message and empties both the list and the model, instead
        // of leaving the old rows on show.
        SvcTest::FailNext("DevGetDeviceList", 1001);
        m_page->RefreshList();
        QCOMPARE(m_messages->Take().size(), 1);
        QCOMPARE(m_page->Devices().size(), 0);
        QCOMPARE(m_page->model()->rowCount(), 0);
    }

    void failedDeleteKeepsTheChecks()
    {
        DecoderDevModelEx* model = m_page->model();
        // The first row is checked and the checked ids are remembered, so the test can show that a
        // failed delete keeps the user's checks for another attempt.
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        const QList<int> checked = model->CheckedIds();
        SvcTest::FailNext("DevDelElements", 1001);
        DialogDriver::Answer(true);
        m_page->on_btnDel_clicked();
        QCOMPARE(m_messages->Take().size(), 1);
        QCOMPARE(model->CheckedIds(), checked);

        // The second delete succeeds and clears the checks; after the list event the page's list
        // matches the site's decoder count.
        DialogDriver::Answer(true);
        m_page->on_btnDel_clicked();
        QVERIFY(model->CheckedIds().isEmpty());
        EventHelpers::Deliver();
        QTRY_VERIFY(m_page->Devices().size() == decoderCount());
    }

    void selectionMessages()
    {
        // With nothing checked, edit and configuration each want one device and delete wants one
        // or more; all three prompts are level 0.
        m_page->on_btnEdit_clicked();
        m_page->on_btnCfg_clicked();
        m_page->on_btnDel_clicked();
        QCOMPARE(m_messages->TakeTyped(),
                 (QStringList{"0: Please select a device.", "0: Please select a device.",
                              "0: Please select one or more devices."}));
    }

    void configurationNeedsTheRight()
    {
        DecoderDevModelEx* model = m_page->model();
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // With a checked row and the right, row 0's context menu offers one action; without the
        // right it offers none, and the slot called directly does not reach the service either.
        QCOMPARE(m_page->contextActions(0).size(), 1);
        SvcTest::SetPermission(kDevRight, false);
        m_page->updateRights();
        QVERIFY(m_page->contextActions(0).isEmpty());
        SvcTest::ClearCalls();
        m_page->on_remoteCfg();
        QCOMPARE(SvcTest::CountCalls("DevGotoRemoteConfig"), 0);
    }

    void dividerTogglesTheDiscoveryTable()
    {
        // The discovery table starts visible in mode 1; clicking its title hides it and the
        // divider button shows it again.
        QVERIFY(m_page->searchForm()->IsTableVisible());
        QCOMPARE(m_page->searchForm()->Mode(), 1);
        emit m_page->searchForm()->click_title();
        QVERIFY(!m_page->searchForm()->IsTableVisible());
        m_page->on_pushButton_clicked();
        QVERIFY(m_page->searchForm()->IsTableVisible());
    }

private:
    // Both are rebuilt in init and released in cleanup, so every test works on a fresh page and a
    // fresh message probe.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevDecoder> m_page;
};

} // namespace devices_tst_dev_decoder

OMNILO_TEST_MAIN(devices_tst_dev_decoder::TestDevDecoder)
#include "tst_dev_decoder.moc"
