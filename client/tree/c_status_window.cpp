/*
 * Lists the encoding devices and their cameras with their online, recording and disk states.
 * LoadDeviceStatus reads the device-to-camera map from the service manager into m_all. It then
 * carries the recording flags over from the previous rows, restarts the worker thread on the new
 * rows and shows only the device rows. OnExpandRow inserts or removes a device's camera rows in
 * m_displayed, which the model reads through a pointer. The worker reports back over queued
 * connections: recording changes arrive by key, and disk lists arrive as heap records that
 * OnDiskChanged takes over and deletes. m_all and m_displayed hold separate copies of the rows, so
 * each report is written into both.
 */
#include "tree/c_status_window.h"
#include "ui_c_status_window.h"

#include "tree/encode_dev_status_model_ex.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QCursor>
#include <QTimer>
#include <QToolTip>

namespace {

// Pixel widths of the six table columns, in column order; the constructor applies all six.
const int kColumnWidths[] = {300, 100, 150, 100, 75, 150};
// Index of the column whose hover shows the disk tool tip.
const int kDiskColumn = 5;

} // namespace

CStatusWindow::CStatusWindow(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CStatusWindow)
    , m_timer(nullptr)
    , m_model(nullptr)
{
    // The disk report carries its heap record as a quintptr over a queued connection, which needs
    // the type registered.
    qRegisterMetaType<quintptr>("quintptr");
    ui->setupUi(this);
    ui->checkBox->setText(tr("Refresh every"));
    m_timer = new QTimer(this);
    // The model reads m_displayed through this pointer, so each change to that list must be
    // followed by m_model->Refresh(). It has no parent and is deleted in the destructor.
    m_model = new EncodeDevStatusModelEx(ui->tableView, &m_displayed, nullptr);
    ui->tableView->setModel(m_model);
    for (int c = 0; c < 6; ++c)
        ui->tableView->setColumnWidth(c, kColumnWidths[c]);
    // The delegate is a member of this window; the view only points to it.
    ui->tableView->setItemDelegate(&m_delegate);
    ui->tableView->setSortingEnabled(false);
    ui->btnRefresh->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ui->btnRefresh, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnRefresh);
    connect(ui->btnCancel, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnCancel);
    // Queued, so both slots run on this window's thread, not on the worker's.
    connect(&m_worker, &RefreshStatusThread::rec_status_changed, this,
            &CStatusWindow::OnRecStatusChanged, Qt::QueuedConnection);
    connect(&m_worker, &RefreshStatusThread::disk_status_changed, this,
            &CStatusWindow::OnDiskChanged, Qt::QueuedConnection);
    connect(ui->tableView, &DevStatusTableView::expand_row, this, &CStatusWindow::OnExpandRow);
    connect(ui->tableView, &QAbstractItemView::entered, this, &CStatusWindow::mouseEnterDevView);
    connect(m_timer, &QTimer::timeout, this, &CStatusWindow::OnAutoRefresh);
    setWindowFlags(windowFlags() | Qt::Dialog);
}

CStatusWindow::~CStatusWindow()
{
    // Stopping first means no further disk records are posted while the queue is flushed.
    m_worker.StopAndWait();
    // Disk records still on their way belong to this window.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Disconnected only after the flush, so the queued calls still reach OnDiskChanged, which
    // deletes each record.
    disconnect(&m_worker, nullptr, this, nullptr);
    delete m_timer;
    // The view lets go of the model before the model is deleted.
    ui->tableView->setModel(nullptr);
    delete ui;
    delete m_model;
}

void CStatusWindow::OnClickBtnRefresh()
{
    LoadDeviceStatus();
}

void CStatusWindow::OnAutoRefresh()
{
    LoadDeviceStatus();
}

void CStatusWindow::OnClickBtnCancel()
{
    close();
}

void CStatusWindow::on_checkBox_clicked()
{
    if (ui->checkBox->isChecked()) {
        // The spin box counts seconds and QTimer counts milliseconds: 10 becomes 10000.
        m_timer->setInterval(ui->spinBox->value() * 1000);
        m_timer->start();
    } else {
        m_timer->stop();
    }
}

void CStatusWindow::on_spinBox_valueChanged(int value)
{
    // The interval follows the spin box even while the box is unchecked, so a later check starts
    // with the latest value.
    m_timer->setInterval(value * 1000);
}

void CStatusWindow::LoadDeviceStatus()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The map is cleared before the query. If the query fails, m_all and the table are left as
    // they were.
    m_devices.clear();
    if (svc->DevGetAllDevAndCameraMap(m_devices) != 0)
        return;
    // A snapshot of the previous rows, used below to keep their recording flags.
    const QList<CDevStatusBean> old = m_all;
    m_all.clear();
    for (const auto& [id, cameras] : m_devices) {
        CDevStatusBean deviceRow;
        CDeviceBean device;
        if (svc->DevGetElement(id, device) != 0)
            continue;
        // Set from the camera list even for devices that the type check below drops.
        deviceRow.bHasChannels = !cameras.empty();
        const int type = device.deviceType;
        if (!CDevStatusBean::IsRecorderType(type) && !CDevStatusBean::IsCameraType(type))
            continue; // without a device row its cameras are never shown
        deviceRow.device = device;
        m_all.append(deviceRow);
        for (const CCameraInfo& camera : cameras) {
            CDevStatusBean row;
            row.nKind = 0;
            row.strChnCode = camera.code;
            row.strChnName = camera.name;
            row.nChnState = camera.status;
            // Links the camera row to its device id, narrowed to int; OnExpandRow matches on it.
            row.nDevOfChn = int(id);
            m_all.append(row);
        }
    }
    // Rows are matched with operator==. A channel row matches by its code, since its device part
    // is default-built. Rows that were not there before keep 0 until the worker reports.
    for (CDevStatusBean& row : m_all) {
        const int at = old.indexOf(row);
        if (at >= 0)
            row.bRecording = old.at(at).bRecording;
    }
    // The worker is restarted on the new rows before they are shown.
    StartStatusRefresh();
    ShowDeviceRows();
}

void CStatusWindow::StartStatusRefresh()
{
    m_worker.StopAndWait();
    m_worker.SetStop(false);
    m_worker.SetRows(m_all);
    m_worker.start();
}

void CStatusWindow::ShowDeviceRows()
{
    // Rebuilt from device rows only, each collapsed, so a refresh drops every expansion.
    m_displayed.clear();
    for (const CDevStatusBean& row : qAsConst(m_all)) {
        if (row.IsDevice()) {
            m_displayed.append(row);
            m_displayed.last().bExpanded = false;
        }
    }
    m_model->Refresh();
}

void CStatusWindow::OnExpandRow(int row)
{
    if (row < 0 || row >= m_displayed.size())
        return;
    CDevStatusBean& target = m_displayed[row];
    target.bExpanded = !target.bExpanded;
    // A channel row only flips its flag.
    if (!target.IsDevice())
        return;
    const long long deviceId = target.device.id;
    if (target.bExpanded) {
        // Camera rows go directly after the device, in m_all order. For example, device row 2 with
        // three cameras puts them at 3, 4 and 5.
        int at = row;
        for (const CDevStatusBean& r : qAsConst(m_all)) {
            if (!r.IsDevice() && r.nDevOfChn == deviceId) {
                m_displayed.insert(++at, r);
                m_model->Refresh();
            }
        }
    } else {
        // Walks backwards so that a removal does not shift the rows still to be checked.
        for (int i = m_displayed.size() - 1; i >= 0; --i) {
            if (!m_displayed.at(i).IsDevice() && m_displayed.at(i).nDevOfChn == deviceId) {
                m_displayed.removeAt(i);
                m_model->Refresh();
            }
        }
    }
    m_model->Refresh();
}

QString CStatusWindow::DiskToolTipText(const CDiskListInfo& disks)
{
    QStringList lines;
    for (const CDiskInfo& disk : disks.disks) {
        QString state;
        switch (disk.state) {
        case 0: state = tr("No disk"); break;
        case 1: state = tr("Not formatted"); break;
        case 2: state = tr("Formatting"); break;
        case 3: state = tr("Running"); break;
        case 4: state = tr("Sleeping"); break;
        case 5: state = tr("Abnormal"); break;
        default: state = QStringLiteral("--"); break;
        }
        // Disk number 2 in state 5 gives "Disk2 : Abnormal". An empty disk list gives an empty
        // string.
        lines << tr("Disk") + QString::number(disk.diskNo) + QStringLiteral(" : ") + state;
    }
    return lines.join(QLatin1Char('\n'));
}

void CStatusWindow::mouseEnterDevView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
    // Only the disk column gets a tip, and only for a row still in range.
    if (index.column() == kDiskColumn && index.row() >= 0 && index.row() < m_displayed.size()) {
        const CDiskListInfo& disks = m_displayed.at(index.row()).disks;
        if (disks.state != 0 && disks.state != -1) {
            // Red for this tip only: the application's tool-tip palette stays as it is.
            const QString html = DiskToolTipText(disks).toHtmlEscaped().replace(
                QLatin1Char('\n'), QStringLiteral("<br>"));
            QToolTip::showText(QCursor::pos(),
                               QStringLiteral("<span style=\"color:#ff0000\">") + html
                                   + QStringLiteral("</span>"));
            return;
        }
    }
    // Empty text hides any tool tip left from an earlier hover.
    QToolTip::showText(QCursor::pos(), QString());
}

void CStatusWindow::OnRecStatusChanged(const QString& key, bool recording)
{
    const std::string code = key.toUtf8().toStdString();
    // A key matches a channel row's code or a device row's serial.
    for (QList<CDevStatusBean>* rows : {&m_all, &m_displayed}) {
        for (CDevStatusBean& row : *rows) {
            if (row.strChnCode == code || (row.IsDevice() && row.device.serial == code))
                row.bRecording = recording ? 1 : 0;
        }
    }
    // Repaints the cells without resetting the model.
    ui->tableView->viewport()->update();
}

void CStatusWindow::OnDiskChanged(long deviceId, quintptr disks)
{
    // The worker allocates the record and this slot owns it; it is deleted below once it has been
    // copied.
    auto* info = reinterpret_cast<CDiskListInfo*>(disks);
    for (QList<CDevStatusBean>* rows : {&m_all, &m_displayed}) {
        for (CDevStatusBean& row : *rows) {
            if (row.IsDevice() && row.device.id == deviceId) {
                row.disks = *info;
                // Only the first device row with this id is updated in each list.
                break;
            }
        }
    }
    delete info;
    ui->tableView->viewport()->update();
}
