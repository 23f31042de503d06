/*
 * Tests the device status window. It covers the model's and delegate's static text helpers (disk
 * summary, row cells, state icons, disk tooltip), then the window itself: loading device rows,
 * expanding a device into its channel rows, the worker thread that fills recording and disk
 * states, the auto-refresh timer, and the arrow hit area of the table view. Any test that starts a
 * load calls settle, which waits for the worker and delivers the calls it posted back, before
 * asserting on filled states. Tests that load also settle before the window is destroyed, so the
 * worker has finished by then.
 */
#include "tree/c_status_window.h"
#include "tree/dev_status_table_view.h"
#include "tree/dev_status_view_delegate.h"
#include "tree/encode_dev_status_model_ex.h"

#include "common/custom_check.h"
#include "common/shared_tables.h"

#include "test_support.h"
#include "test_main.h"

#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace tree_tst_status_window {

namespace {

// Builds a disk summary from a state code plus total and used sizes, in the units that DiskText
// divides by 1024 to get GB.
CDiskListInfo Disks(int state, int total, int used)
{
    CDiskListInfo disks;
    disks.state = state;
    disks.totalSize = total;
    disks.usedSize = used;
    return disks;
}

// Returns the index of the first device row with this id, skipping channel rows, or -1 when there
// is none.
int RowOfDevice(const QList<CDevStatusBean>& rows, long long id)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).IsDevice() && rows.at(i).device.id == id)
            return i;
    }
    return -1;
}

} // namespace

// The device status window, its table and its refresh thread over the demo site.
class TestStatusWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void diskTexts_data();
    void diskTexts();
    void rowTexts();
    void deviceRowsAndExpansion();
    void refreshThreadFillsStates();
    void autoRefresh();
    void pressOnTheArrowArea();

private:
    void settle(CStatusWindow& window);
};

void TestStatusWindow::init()
{
    TestSupport::FreshSite();
}

void TestStatusWindow::settle(CStatusWindow& window)
{
    // Waits up to 10 seconds for the refresh thread to finish; on a timeout QVERIFY fails the test
    // and returns from settle.
    QVERIFY(window.Worker().wait(10000));
    // Delivers the queued meta-calls posted to the window, so the worker's results are applied
    // before the test reads any row.
    QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
}

void TestStatusWindow::diskTexts_data()
{
    QTest::addColumn<CDiskListInfo>("disks");
    QTest::addColumn<QString>("text");
    // The shown pair is free/total: total 2000000/1024 = 1953.1 gives 1953, and free 1500000/1024
    // = 1464.8 rounds to 1465.
    QTest::newRow("normal") << Disks(2, 2000000, 500000)
                            << EncodeDevStatusModelEx::tr("Normal(") + QStringLiteral("1465GB/1953GB)");
    QTest::newRow("abnormal") << Disks(1, 2048, 0)
                              << EncodeDevStatusModelEx::tr("Abnormal(") + QStringLiteral("2GB/2GB)");
    QTest::newRow("no disk") << Disks(0, 0, 0) << EncodeDevStatusModelEx::tr("No disk");
    // State -1 shows "--", and an unknown state such as 7 gives an empty string.
    QTest::newRow("not available") << Disks(-1, 0, 0) << QStringLiteral("--");
    QTest::newRow("other") << Disks(7, 10, 1) << QString();
}

void TestStatusWindow::diskTexts()
{
    QFETCH(CDiskListInfo, disks);
    QFETCH(QString, text);
    QCOMPARE(EncodeDevStatusModelEx::DiskText(disks), text);
}

void TestStatusWindow::rowTexts()
{
    QList<CDevStatusBean> rows;
    CDevStatusBean nvr;
    nvr.device.deviceType = 1;
    nvr.device.name = "NVR";
    nvr.device.address = "10.0.0.1";
    // A device with channels reports expand role 1, as checked below for row 0.
    nvr.bHasChannels = true;
    nvr.disks = Disks(2, 2000000, 500000);
    CDevStatusBean ipc;
    ipc.device.deviceType = 36868;
    ipc.bRecording = 1;
    CDevStatusBean offlineCamera;
    offlineCamera.nKind = 0;
    offlineCamera.strChnName = "Cam";
    offlineCamera.nChnState = 0;
    rows << nvr << ipc << offlineCamera;
    // The model reads the rows through a pointer to this list, which is why it has to outlive the
    // model.
    EncodeDevStatusModelEx model(nullptr, &rows, nullptr);
    auto cell = [&model](int row, int column, int role = Qt::DisplayRole) {
        return model.data(model.index(row, column), role);
    };
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(cell(0, 1).toString(), EncodeDevStatusModelEx::tr("NVR"));
    QCOMPARE(cell(0, 2).toString(), QStringLiteral("10.0.0.1"));
    QCOMPARE(cell(0, 4).toString(), QString()); // recorders show no recording state
    QCOMPARE(cell(0, 5).toString(), EncodeDevStatusModelEx::tr("Normal(") + QStringLiteral("1465GB/1953GB)"));
    QCOMPARE(cell(0, 0, EncodeDevStatusModelEx::kExpandRole).toInt(), 1);
    QCOMPARE(cell(1, 1).toString(), EncodeDevStatusModelEx::tr("IPC"));
    QCOMPARE(cell(1, 4).toString(), QStringLiteral("true"));
    // The disk cell of a camera is an invalid variant, not an empty string.
    QVERIFY(!cell(1, 5).isValid());
    QCOMPARE(cell(1, 0, EncodeDevStatusModelEx::kExpandRole).toInt(), 0);
    QCOMPARE(cell(2, 1).toString(), EncodeDevStatusModelEx::tr("Camera"));
    QCOMPARE(cell(2, 3).toBool(), false);
    QCOMPARE(cell(2, 4).toString(), QStringLiteral("NA"));
    // An offline channel row is drawn in grey.
    QCOMPARE(cell(2, 0, Qt::ForegroundRole).value<QColor>(), QColor(0x93, 0x9f, 0xb1));
    QCOMPARE(cell(2, 0, EncodeDevStatusModelEx::kIsDeviceRole).toBool(), false);
    // A row past the end of the list gives an invalid variant.
    QVERIFY(!cell(3, 0).isValid());

    QString text;
    QString icon;
    // For column 4, the value "NA" becomes "--" with the not-recording icon.
    DevStatusViewDelegate::StateText(4, QStringLiteral("NA"), text, icon);
    QCOMPARE(text, QStringLiteral("--"));
    QCOMPARE(icon, QStringLiteral(":/pic/status/not_recording.png"));
    DevStatusViewDelegate::StateText(3, false, text, icon);
    QCOMPARE(icon, QStringLiteral(":/pic/status/offline.png"));
    // The disk column gets text but no icon.
    DevStatusViewDelegate::StateText(5, cell(0, 5), text, icon);
    QVERIFY(icon.isEmpty());

    CDiskListInfo disks;
    // Each entry becomes a line "Disk<n> : <state>", and the lines are joined with newlines, as
    // the expected string shows.
    disks.disks = {{1, 0, 0, 3}, {2, 0, 0, 1}};
    QCOMPARE(CStatusWindow::DiskToolTipText(disks),
             CStatusWindow::tr("Disk") + QStringLiteral("1 : ") + CStatusWindow::tr("Running")
                 + QLatin1Char('\n') + CStatusWindow::tr("Disk") + QStringLiteral("2 : ")
                 + CStatusWindow::tr("Not formatted"));
}

void TestStatusWindow::deviceRowsAndExpansion()
{
    CStatusWindow window;
    window.LoadDeviceStatus();
    const QList<CDevStatusBean>& rows = window.DisplayedRows();
    QList<long long> ids;
    for (const CDevStatusBean& row : rows) {
        QVERIFY(row.IsDevice());
        ids << row.device.id;
    }
    // Recorders (1, 36869) and cameras (2, 36868) only, by id; the gates' plate cameras are
    // cameras too.
    QCOMPARE(ids, (QList<long long>{2, 3, 7, 11, 12, 13, 15, 25, 26, 29, 38, 41, 43}));

    const int nvr = RowOfDevice(rows, 13); // one camera
    // Expanding device 3 inserts its 64 channel rows directly after it.
    window.OnExpandRow(RowOfDevice(rows, 3));
    QCOMPARE(rows.size(), 13 + 64);
    // The row index is looked up again after the rows have changed.
    const int beijing = RowOfDevice(rows, 3);
    QCOMPARE(QString::fromUtf8(rows.at(beijing + 1).strChnName.c_str()), QStringLiteral("北京 NVR-Camera 1"));
    QCOMPARE(QString::fromUtf8(rows.at(beijing + 64).strChnName.c_str()), QStringLiteral("北京 NVR-Camera 64"));
    // The model's row count follows the shared list.
    QCOMPARE(window.Model()->rowCount(), rows.size());
    // A second expand on the same row removes its channel rows again.
    window.OnExpandRow(beijing);
    QCOMPARE(rows.size(), 13);
    QVERIFY(nvr >= 0);

    // A reload collapses everything.
    window.OnExpandRow(RowOfDevice(rows, 13));
    // Device 13 adds its one channel row.
    QCOMPARE(rows.size(), 14);
    // The worker finishes before the reload, so the reload's row count is not raced.
    settle(window);
    window.LoadDeviceStatus();
    QCOMPARE(rows.size(), 13);
    settle(window);
}

void TestStatusWindow::refreshThreadFillsStates()
{
    CStatusWindow window;
    window.LoadDeviceStatus();
    settle(window);
    const QList<CDevStatusBean>& rows = window.DisplayedRows();
    EncodeDevStatusModelEx* model = window.Model();
    const int nvr = RowOfDevice(rows, 2);
    // Only after settle is the recording state filled in.
    QCOMPARE(rows.at(nvr).bRecording, 1);
    QCOMPARE(model->data(model->index(nvr, 5), Qt::DisplayRole).toString(),
             EncodeDevStatusModelEx::tr("Normal(") + QStringLiteral("1465GB/1953GB)"));
    // An offline recorder's disks cannot be read.
    QCOMPARE(model->data(model->index(RowOfDevice(rows, 11), 5), Qt::DisplayRole).toString(),
             QStringLiteral("--"));

    // The disk tip is red on its own; later tips keep the application's colours.
    const QColor tipText = QToolTip::palette().color(QPalette::ToolTipText);
    // This hover shows the red disk tooltip; afterwards the application palette must be unchanged.
    window.mouseEnterDevView(model->index(nvr, 5));
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), tipText);

    // A camera code with non-ASCII characters finds its row.
    window.OnExpandRow(RowOfDevice(rows, 3));
    const int first = RowOfDevice(rows, 3) + 1;
    QCOMPARE(model->data(model->index(first, 4), Qt::DisplayRole).toString(), QStringLiteral("true"));
    QCOMPARE(model->data(model->index(first + 1, 4), Qt::DisplayRole).toString(), QStringLiteral("false"));

    // A reload keeps recording states.
    SvcTest::ClearCalls();
    window.LoadDeviceStatus();
    // Before the worker runs again, the reloaded rows keep the recording states from the previous
    // pass.
    QCOMPARE(window.DisplayedRows().at(nvr).bRecording, 1);
    settle(window);
    // The worker queried the recording state again.
    QVERIFY(SvcTest::CountCalls("AvIsRecording") > 0);

    // A failed device map leaves everything as it was.
    SvcTest::FailNext("DevGetAllDevAndCameraMap", 1);
    window.LoadDeviceStatus();
    // When the device map fails, the 13 rows stay as they were.
    QCOMPARE(rows.size(), 13);
}

void TestStatusWindow::autoRefresh()
{
    CStatusWindow window;
    auto* check = window.findChild<CustomCheck*>(QStringLiteral("checkBox"));
    QVERIFY(check);
    check->setChecked(true);
    // setChecked alone does not run the handler, so the test calls the slot itself.
    window.on_checkBox_clicked();
    QVERIFY(window.Timer()->isActive());
    // The default interval is 30 seconds.
    QCOMPARE(window.Timer()->interval(), 30000);
    window.on_spinBox_valueChanged(20);
    QVERIFY(window.Timer()->isActive());
    // The spin box value is in seconds: 20 becomes 20000 ms, and the timer keeps running.
    QCOMPARE(window.Timer()->interval(), 20000);
    check->setChecked(false);
    window.on_checkBox_clicked();
    QVERIFY(!window.Timer()->isActive());
}

void TestStatusWindow::pressOnTheArrowArea()
{
    CStatusWindow window;
    // The window is sized and shown so that visualRect returns real cell geometry.
    window.resize(900, 546);
    window.show();
    window.LoadDeviceStatus();
    settle(window);
    auto* view = window.findChild<DevStatusTableView*>(QStringLiteral("tableView"));
    QVERIFY(view);
    QSignalSpy expand(view, &DevStatusTableView::expand_row);
    const QRect first = view->visualRect(window.Model()->index(0, 0));
    // 25 pixels from the cell's left edge is outside the arrow area, so no expand is signalled.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(first.left() + 25, first.center().y()));
    QCOMPARE(expand.size(), 0);
    // 5 pixels in falls on the arrow and signals expand_row for row 0.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(first.left() + 5, first.center().y()));
    QCOMPARE(expand.size(), 1);
    QCOMPARE(expand.at(0).at(0).toInt(), 0);
}

} // namespace tree_tst_status_window

OMNILO_TEST_MAIN(tree_tst_status_window::TestStatusWindow)
#include "tst_status_window.moc"
