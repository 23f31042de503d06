/*
 * Discovers devices of one kind for a device page and offers the checked ones for adding. Probes
 * run on the thread pool at each period of m_timer; Update queues answers in m_waiting under
 * m_waitingLock, and the UI thread lists them in timed slices. In the first period each new serial
 * number gets a row at once; afterwards each timeout merges the ended period's answers into
 * m_shown, keeping earlier order, dropping silent devices and appending new ones. A background
 * check marks which listed addresses are already managed, one batch at a time.
 */
#include "devices/dev_search_form.h"
#include "ui_dev_search_form.h"

#include "base/svc.h"
#include "common/column_fit.h"
#include "common/narrow_columns.h"
#include "common/no_focus_delegate.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "devices/dev_add_encode_info.h"
#include "devices/dev_modify_ip_address_dlg.h"
#include "devices/dev_search_config.h"
#include "devices/dev_select_group_dlg.h"
#include "devices/dev_settings.h"
#include "devices/on_line_dev_model_ex.h"
#include "devices/send_probe_param.h"

#include "common_util.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <limits>

namespace {
constexpr int kDevSearchRight = 28;
// Answers whose deviceTypeText equals this are listed only in mode 1, all other kinds only in mode
// 0.
const char kDecoderKindText[] = "ADU";
// Answers are listed a few dozen at a time (most of the cost is measuring the new rows' texts
// for the column widths), for at most a few milliseconds a turn of the UI thread.
constexpr int kAnswersPerStep = 25;
// 5,000,000 ns, that is 5 ms a turn.
constexpr qint64 kListingNsPerTurn = 5000000;
// Column repainted through CellsChanged after a managed check.
constexpr int kAddedColumn = 6;
} // namespace

DevSearchForm::DevSearchForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevSearchForm)
{
    ui->setupUi(this);
    ui->btnRefresh->SetIcons(QStringLiteral(":/pic/button/refresh_normal.png"), QString(), QString());
    ui->btnConfig->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->ToolPanel->installEventFilter(this);

    // The model is given m_shown, so changes to its rows go through AppendRows or ChangeRows to
    // keep the view in step.
    m_model = new OnLineDevModelEx(ui->oOnlineEnctableView, &m_shown, nullptr);
    ui->oOnlineEnctableView->setModel(m_model);
    ui->oOnlineEnctableView->SetCheckable(true);
    ui->oOnlineEnctableView->setItemDelegate(new NoFocusDelegate(ui->oOnlineEnctableView));
    ui->oOnlineEnctableView->setMouseTracking(true);
    // Pairs of column and width; column 3 keeps its default.
    const int widths[][2] = {{0, 25}, {1, 100}, {2, 200}, {4, 180}, {5, 250}};
    for (const auto& w : widths)
        SetColumnWidth(ui->oOnlineEnctableView, w[0], w[1]);
    ColumnFit::Install(ui->oOnlineEnctableView, {1, 2, 3, 4, 5, 6, 7});
    connect(ui->oOnlineEnctableView, &QAbstractItemView::entered, this,
            &DevSearchForm::mouseEnterRecView);
    connect(ui->oOnlineEnctableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevSearchForm::onLineDevTableHeaderClicked);
    connect(ui->oOnlineSearchWidget, &SearchEdit::input_changed, this,
            &DevSearchForm::onLineDevFilter);

    // Queued, so the listing runs in the form's thread whichever thread Update emits from.
    connect(this, &DevSearchForm::answers_waiting, this, &DevSearchForm::takeWaitingAnswers,
            Qt::QueuedConnection);
    // finished arrives in the UI thread, where OnAddedChecked reads the result and starts the next
    // batch.
    connect(&m_addedCheck, &QFutureWatcherBase::finished, this, &DevSearchForm::OnAddedChecked);

    m_webAction = new QAction(tr("Access Web Page"), this);
    connect(m_webAction, &QAction::triggered, this, &DevSearchForm::doBrowseWebPage);
    ui->oOnlineEnctableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->oOnlineEnctableView, &QWidget::customContextMenuRequested, this,
            &DevSearchForm::showOnLineDevContextMenu);

    m_timer = new QTimer(this);
    m_timer->setInterval(kPeriodMs);
    connect(m_timer, &QTimer::timeout, this, &DevSearchForm::OnTimeOut);
    // Attached for the form's lifetime, but Update drops answers while m_active is false.
    Svc()->DevOnvifAttachEvent(this);
}

DevSearchForm::~DevSearchForm()
{
    // Order matters: the timer stops so no new probe starts, m_closing makes a running
    // ManagedAddresses stop before its next address and StartAddedCheck refuse a new batch, and
    // waitForFinished keeps the worker from outliving the object whose m_closing it reads.
    m_timer->stop();
    m_closing = true;
    m_addedCheck.waitForFinished();
    Svc()->DevOnvifDetachEvent(this);
    delete m_model;
    delete ui;
}

void DevSearchForm::SetMode(int mode)
{
    m_mode = mode;
    InitSearchConfig();
    // A new menu parented to the button on each call; mode 0 also offers a group choice, mode 1
    // only the plain Add.
    auto* menu = new QMenu(ui->btnAdd);
    menu->addAction(tr("Add"), this, &DevSearchForm::addToDefaultGroup_slot);
    if (mode == 0)
        menu->addAction(tr("Add to Group..."), this, &DevSearchForm::addToGroup_slot);
    ui->btnAdd->setMenu(menu);
}

void DevSearchForm::InitSearchConfig()
{
    QSettings settings(DevSettings::File(), QSettings::IniFormat);
    settings.beginGroup(DevSearchConfig::GroupOfMode(m_mode));
    const bool autoSearch = settings.value(QStringLiteral("EnableAuto"), true).toBool();
    const bool section = settings.value(QStringLiteral("EnableSection"), false).toBool();
    const QString start =
        settings.value(QStringLiteral("StartAddress"), QStringLiteral("192.168.0.1")).toString();
    const QString end =
        settings.value(QStringLiteral("EndAddress"), QStringLiteral("192.168.0.255")).toString();
    settings.setValue(QStringLiteral("EnableAuto"), autoSearch);
    settings.setValue(QStringLiteral("EnableSection"), section);
    settings.setValue(QStringLiteral("StartAddress"), start);
    settings.setValue(QStringLiteral("EndAddress"), end);
}

QString DevSearchForm::LoginGroup() const
{
    // The encoder login shares the group DevEncodeManageEditDlg stores into.
    return m_mode == 1 ? QStringLiteral("DecoderUserInfo") : QStringLiteral("EncoderUserInfo");
}

void DevSearchForm::SetTableVisible(bool visible)
{
    ui->oOnlineEnctableView->setVisible(visible);
}

bool DevSearchForm::IsTableVisible() const
{
    // isHidden, not isVisible, so the answer holds while the form itself is hidden.
    return !ui->oOnlineEnctableView->isHidden();
}

void DevSearchForm::ApplyPermission()
{
    const bool granted = Svc()->SessionQueryUserPermission(kDevSearchRight) == 1;
    for (QWidget* button : {static_cast<QWidget*>(ui->btnAdd),
                            static_cast<QWidget*>(ui->btnRefresh),
                            static_cast<QWidget*>(ui->btnConfig)})
        TxtRc::SetRightState(button, granted);
}

QString DevSearchForm::Title() const
{
    return ui->lblOnlineInfo->text();
}

void DevSearchForm::Update(CDiscoveryBean* record)
{
    // Answers are dropped while hidden; showEvent restarts the search anyway.
    if (!record || !m_active)
        return;
    // Only the answer that finds the queue empty emits, so one queued call serves a whole burst;
    // takeWaitingAnswers reposts itself while answers remain.
    bool first = false;
    {
        QMutexLocker lock(&m_waitingLock);
        first = m_waiting.isEmpty();
        m_waiting.append(*record);
    }
    if (first)
        emit answers_waiting();
}

void DevSearchForm::takeWaitingAnswers()
{
    QElapsedTimer turn;
    turn.start();
    // A sorted or filtered table is refreshed whole at each step: then everything waiting
    // is one step, not a refresh every few answers.
    const int perStep = m_model->InsertsRows() ? kAnswersPerStep : std::numeric_limits<int>::max();
    bool more = true;
    // At least one slice runs per turn; e.g. 100 waiting answers at 25 a step take four steps when
    // each stays within the budget.
    while (more && turn.nsecsElapsed() < kListingNsPerTurn)
        more = ListWaiting(perStep);
    // While answers wait the library posts no signal: the next turn's share is posted here.
    if (more)
        QMetaObject::invokeMethod(this, &DevSearchForm::takeWaitingAnswers, Qt::QueuedConnection);
}

// Moves up to most answers out under the lock and lists them outside it, so Update is not held up
// while rows are added; returns true when some were left behind.
bool DevSearchForm::ListWaiting(int most)
{
    QList<CDiscoveryBean> answers;
    bool more = false;
    {
        QMutexLocker lock(&m_waitingLock);
        if (m_waiting.size() <= most) {
            // swap empties m_waiting, so the next Update emits answers_waiting again.
            answers.swap(m_waiting);
        } else {
            answers = m_waiting.mid(0, most);
            m_waiting.erase(m_waiting.begin(), m_waiting.begin() + most);
            more = true;
        }
    }
    AddAnswers(answers);
    return more;
}

void DevSearchForm::onLineDevUpdate_slot(CDiscoveryBean record)
{
    // Lists one answer directly, without the queue or the time budget.
    AddAnswers({record});
}

void DevSearchForm::AddAnswers(const QList<CDiscoveryBean>& answers)
{
    QList<COnLineDevBean> fresh;
    for (const CDiscoveryBean& record : answers) {
        const bool decoder = record.deviceTypeText == kDecoderKindText;
        if (decoder != (m_mode == 1))
            continue;
        const QByteArray key = QByteArray::fromStdString(record.serialNo);
        const COnLineDevBean item(record);
        // Only the first period shows answers as they come; later periods only collect them for
        // the timeout's merge.
        if (m_firstPeriod && !m_shownSerials.contains(key)) {
            m_shownSerials.insert(key);
            fresh.append(item);
        }
        // Each serial enters m_period once per period; a repeated answer keeps the first record
        // seen.
        if (!m_periodSerials.contains(key)) {
            m_periodSerials.insert(key);
            m_period.append(item);
        }
    }
    if (fresh.isEmpty())
        return;
    // Rows from here on are new, so only their addresses are queued for the managed check.
    const int from = m_shown.size();
    m_model->AppendRows(fresh.size(), [&] { m_shown.append(fresh); });
    UpdateOnlineTitle();
    RefreshAddedState(from);
}

// Example: shown A,B,C and a period that heard C,D,A gives A,C,D: rows heard again keep their
// place and their shown record with its marks, silent B goes, new D is appended in answer order; a
// serial is kept once.
void DevSearchForm::MergePeriod(QList<COnLineDevBean>& shown, const QList<COnLineDevBean>& period)
{
    QSet<QByteArray> answered;
    for (const COnLineDevBean& item : period)
        answered.insert(QByteArray::fromStdString(item.serialNo));
    QSet<QByteArray> kept;
    QList<COnLineDevBean> merged;
    // Every merged serial comes from period, so its size bounds the result.
    merged.reserve(period.size());
    for (const COnLineDevBean& item : shown) {
        const QByteArray key = QByteArray::fromStdString(item.serialNo);
        if (answered.contains(key) && !kept.contains(key)) {
            kept.insert(key);
            merged.append(item);
        }
    }
    for (const COnLineDevBean& item : period) {
        const QByteArray key = QByteArray::fromStdString(item.serialNo);
        if (!kept.contains(key)) {
            kept.insert(key);
            merged.append(item);
        }
    }
    shown.swap(merged);
}

void DevSearchForm::OnTimeOut()
{
    ListWaiting(std::numeric_limits<int>::max()); // they belong to the period that ends
    // From now on answers wait for the next timeout.
    m_firstPeriod = false;
    m_model->ChangeRows([this] { MergePeriod(m_shown, m_period); });
    // The shown set becomes this period's serials, which match m_shown after the merge.
    m_shownSerials = m_periodSerials;
    UpdateOnlineTitle();
    RefreshAddedState();
    m_period.clear();
    m_periodSerials.clear();
    // The next probe is sent only after the merge, so answers to it count toward the new period.
    StartProbe();
}

void DevSearchForm::RestartSearch()
{
    // Restarting the timer gives the first period a full interval.
    m_timer->start();
    m_firstPeriod = true;
    {
        QMutexLocker lock(&m_waitingLock);
        m_waiting.clear();
    }
    // m_checkingAddresses is not cleared: a running check finishes, and OnAddedChecked matches its
    // addresses against whatever rows then exist.
    m_model->ChangeRows([this] { m_shown.clear(); });
    m_uncheckedAddresses.clear();
    m_shownSerials.clear();
    m_period.clear();
    m_periodSerials.clear();
    UpdateOnlineTitle();
    StartProbe();
}

void DevSearchForm::StartProbe()
{
    QSettings settings(DevSettings::File(), QSettings::IniFormat);
    settings.beginGroup(DevSearchConfig::GroupOfMode(m_mode));
    // Settings are read here in the UI thread and handed over in a heap block that SendProbeProc
    // deletes.
    auto* param = new SendProbeParam;
    param->enableAuto = settings.value(QStringLiteral("EnableAuto"), false).toBool() ? 1 : 0;
    param->enableSection = settings.value(QStringLiteral("EnableSection"), false).toBool() ? 1 : 0;
    param->startAddress = settings.value(QStringLiteral("StartAddress")).toString();
    param->endAddress = settings.value(QStringLiteral("EndAddress")).toString();
    QtConcurrent::run(QThreadPool::globalInstance(), &DevSearchForm::SendProbeProc, param);
}

void DevSearchForm::SendProbeProc(SendProbeParam* param)
{
    // Automatic discovery and the range probe are independent; with both set, both run in turn.
    if (param->enableAuto == 1)
        Svc()->DevOnvifDiscovery();
    if (param->enableSection == 1) {
        const auto start = static_cast<unsigned int>(
            CCommonUtil::ToULongIp(param->startAddress.toUtf8().toStdString()));
        const auto end = static_cast<unsigned int>(
            CCommonUtil::ToULongIp(param->endAddress.toUtf8().toStdString()));
        Svc()->DevOnvifDiscovery(start, end);
    }
    delete param;
}

void DevSearchForm::UpdateOnlineTitle()
{
    ui->lblOnlineInfo->setText(tr("Online Device ") + QStringLiteral("(%1)").arg(m_shown.size()));
}

void DevSearchForm::RefreshAddedState(int from)
{
    // A store query a row: thousands of them would hold the UI thread.
    for (int row = qMax(0, from); row < m_shown.size(); ++row)
        m_uncheckedAddresses.append(QByteArray::fromStdString(m_shown.at(row).address));
    if (m_checkingAddresses.isEmpty()) // else the running check starts the next
        StartAddedCheck();
}

// Runs on the pool thread: one DevCheckExist per address with a probe record of type -1, counting
// SVC_ERR_NAME_EXISTS as managed; stop is read before each address, so a closing form waits for at
// most one query.
QSet<QByteArray> DevSearchForm::ManagedAddresses(const QList<QByteArray>& addresses,
                                                 const std::atomic<bool>& stop)
{
    QSet<QByteArray> managed;
    CDeviceBean probe;
    probe.deviceType = -1;
    for (const QByteArray& address : addresses) {
        if (stop)
            break;
        probe.address = address.toStdString();
        if (Svc()->DevCheckExist(probe) == SVC_ERR_NAME_EXISTS)
            managed.insert(address);
    }
    return managed;
}

void DevSearchForm::StartAddedCheck()
{
    if (m_uncheckedAddresses.isEmpty() || m_closing)
        return;
    // The batch moves to m_checkingAddresses, which stays non-empty until OnAddedChecked, so
    // RefreshAddedState only queues while a check runs.
    m_checkingAddresses.swap(m_uncheckedAddresses);
    m_uncheckedAddresses.clear();
    m_addedCheck.setFuture(QtConcurrent::run(
        QThreadPool::globalInstance(), [addresses = m_checkingAddresses, this] {
            return ManagedAddresses(addresses, m_closing);
        }));
}

void DevSearchForm::OnAddedChecked()
{
    // The whole list is scanned, matched by address, because rows may have moved or gone since the
    // batch was taken; e.g. changes in rows 3 and 7 give first 3 and last 7, so rows 4 to 6
    // repaint too.
    const QSet<QByteArray> managed = m_addedCheck.result();
    const QSet<QByteArray> checked(m_checkingAddresses.begin(), m_checkingAddresses.end());
    m_checkingAddresses.clear();
    int first = m_shown.size();
    int last = -1;
    for (int row = 0; row < m_shown.size(); ++row) {
        COnLineDevBean& item = m_shown[row];
        const QByteArray address = QByteArray::fromStdString(item.address);
        if (!checked.contains(address))
            continue;
        const bool added = managed.contains(address);
        if (item.m_bAdded == added)
            continue;
        item.m_bAdded = added;
        first = qMin(first, row);
        last = row;
    }
    // With no change first stays at the row count and last at -1, so first is above last.
    m_model->CellsChanged(kAddedColumn, first, last);
    // Starts the batch queued while this one ran, if any.
    StartAddedCheck();
}

void DevSearchForm::GetCheckedDevices(QList<CDeviceBean>& out)
{
    out.clear();
    QList<COnLineDevBean> taken;
    for (int row = 0; row < m_shown.size(); ++row) {
        const COnLineDevBean& item = m_shown.at(row);
        if (!item.m_bChecked)
            continue;
        CDeviceBean device;
        // The name is made up from model and address.
        device.name = Svc()->MakeupDevCamName(1, item.model.c_str(), item.address.c_str());
        device.model = item.model;
        device.deviceConfig = item.deviceConfig;
        device.address = item.address;
        device.versionInfo = item.versionInfo;
        device.port = item.port;
        device.deviceClass = m_mode == 1 ? 1 : 0;
        device.deviceType = m_mode == 1 ? 130 : -1;
        device.id = -1;
        out.append(device);
        taken.append(item);
    }
    // With nothing checked a prompt shows and out stays empty, which both add slots take as
    // nothing to add.
    if (out.isEmpty()) {
        PopInfo::Show(1, tr("Please select the desired device to add."));
        return;
    }
    QString user;
    QString password;
    DevSettings::ReadLogin(LoginGroup(), user, password);
    // The login dialog appears only when no login is stored for this kind; cancelling it empties
    // out, and an entered login is stored for next time.
    if (user.isEmpty()) {
        Dev_AddEncodeInfo dialog(this);
        if (dialog.exec() != QDialog::Accepted) {
            out.clear();
            return;
        }
        user = dialog.m_strUser;
        password = dialog.m_strPassword;
        DevSettings::WriteLogin(LoginGroup(), user, password);
    }
    for (CDeviceBean& device : out) {
        device.userName = user.toUtf8().toStdString();
        device.password = password.toUtf8().toStdString();
    }
    // A period may end while the login dialog is open: the rows are found again.
    for (COnLineDevBean& item : m_shown) {
        if (taken.contains(item))
            item.m_bChecked = false;
    }
}

void DevSearchForm::addToDefaultGroup_slot()
{
    QList<CDeviceBean> devices;
    GetCheckedDevices(devices);
    // Group id -1 is sent for the plain Add.
    if (!devices.isEmpty())
        emit add_to_group(-1, devices);
}

void DevSearchForm::addToGroup_slot()
{
    QList<CDeviceBean> devices;
    GetCheckedDevices(devices);
    if (devices.isEmpty())
        return;
    DevSelectGroupDlg dialog(this);
    // Devices and login are gathered before the group is chosen; cancelling the group dialog drops
    // them without a message.
    if (dialog.exec() == QDialog::Accepted)
        emit add_to_group(dialog.m_lGroupId, devices);
}

void DevSearchForm::on_btnRefresh_clicked()
{
    RestartSearch();
}

void DevSearchForm::on_btnConfig_clicked()
{
    DevSearchConfig dialog(this);
    dialog.SetMode(m_mode);
    // A refused dialog saved nothing, so the search keeps running as it was.
    if (dialog.exec() == QDialog::Accepted)
        RestartSearch();
}

void DevSearchForm::mouseEnterRecView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void DevSearchForm::onLineDevTableHeaderClicked(int section)
{
    // Only a press on the check column's header reaches the model, through CheckAll.
    if (section == 0)
        m_model->CheckAll();
}

void DevSearchForm::onLineDevFilter(const QString& text)
{
    m_model->Filter(text);
}

void DevSearchForm::showOnLineDevContextMenu(const QPoint&)
{
    if (!ui->btnAdd->isEnabled() || !ui->oOnlineEnctableView->currentIndex().isValid())
        return;
    QMenu menu;
    menu.addAction(m_webAction);
    menu.exec(QCursor::pos());
}

QUrl DevSearchForm::WebAddress(const COnLineDevBean& device)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QString::fromUtf8(device.address.c_str()));
    url.setPort(device.port);
    return url;
}

void DevSearchForm::doBrowseWebPage()
{
    const QModelIndex current = ui->oOnlineEnctableView->currentIndex();
    if (!current.isValid() || current.row() >= m_shown.size())
        return;
    QDesktopServices::openUrl(WebAddress(m_shown.at(current.row())));
}

QString DevSearchForm::ProposedMask(const QString& address)
{
    // The first three characters: a one- or two-digit first octet takes its dot along and
    // counts as 0.
    bool ok = false;
    const int head = address.left(3).toInt(&ok);
    const int first = ok ? head : 0;
    if (first >= 2 && first <= 125)
        return QStringLiteral("255.0.0.0");
    if (first >= 129 && first <= 190)
        return QStringLiteral("255.255.0.0");
    return QStringLiteral("255.255.255.0");
}

void DevSearchForm::doEditNetworkAddress()
{
    const QModelIndex current = ui->oOnlineEnctableView->currentIndex();
    if (!current.isValid() || current.row() >= m_shown.size())
        return;
    // Copied, not referenced, because a timeout can rebuild m_shown while the dialog runs its
    // event loop.
    const COnLineDevBean item = m_shown.at(current.row());
    CDeviceMarker marker;
    marker.serialNo = item.serialNo;
    marker.identText = item.identText;
    marker.address = item.address;
    marker.port = item.port;
    const QString address = QString::fromUtf8(item.address.c_str());
    DevModifyIpAddressDlg dialog(this);
    dialog.SetAddress(address, ProposedMask(address), QStringLiteral("0.0.0.0"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    CDeviceAddrBean change;
    change.address = dialog.GetIpAddress().toUtf8().toStdString();
    change.mask = dialog.GetSubnetMask().toUtf8().toStdString();
    change.gateway = dialog.GetGateway().toUtf8().toStdString();
    // The device is addressed by its serial, ident text, current address and port, with the login
    // typed in the dialog.
    const int rc = Svc()->DevOnvifModifyIpAddr(marker, dialog.GetUserName().toUtf8().constData(),
                                               dialog.GetPassword().toUtf8().constData(), change);
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // After a success the search restarts so the device can answer at its new address.
    RestartSearch();
    PopInfo::Show(1, tr("Configuration succeeded"));
}

bool DevSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    // Presses on the tool panel emit click_title; the event still goes on to the base filter.
    if (watched == ui->ToolPanel && event->type() == QEvent::MouseButtonPress)
        emit click_title();
    return WaitTaskWidget::eventFilter(watched, event);
}

void DevSearchForm::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    // Set before RestartSearch so answers to the new probe are accepted.
    m_active = true;
    m_timer->setInterval(kPeriodMs);
    RestartSearch();
    UpdateOnlineTitle();
    RefreshAddedState();
}

void DevSearchForm::hideEvent(QHideEvent* event)
{
    WaitTaskWidget::hideEvent(event);
    m_active = false;
    // Stopping the timer ends the periods; a probe already on the pool still runs, but Update
    // drops its answers.
    m_timer->stop();
}
