/*
 * Lists the alarm outputs related to one channel with their state and per-row trigger and clear
 * buttons, plus trigger-all and clear-all buttons for the outputs that are online. RefreshList
 * rebuilds the whole table from the service and records the online output ids in onlineOutputs.
 * Every action, one row or all, goes through DoAlarmOutAction, which sends one batch to the
 * service, reports the outcome in a pop-up and rebuilds the table so the states shown are read
 * again.
 */
#include "alarm/alarm_out_ctrl_dlg.h"

#include "ui_alarm_out_ctrl_dlg.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <QHBoxLayout>
#include <QHeaderView>

AlarmOutCtrlDlg::AlarmOutCtrlDlg(qint64 channel, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmOutCtrlDlg)
    , channelId(channel)
{
    ui->setupUi(this);
    ui->btnTriggerAll->SetIcons(QStringLiteral(":/pic/button/trigger_normal.png"),
                                QStringLiteral(":/pic/button/trigger_active.png"), QString());
    ui->btnClearAll->SetIcons(QStringLiteral(":/pic/button/clear_normal.png"),
                              QStringLiteral(":/pic/button/clear_active.png"), QString());
    // The rename comes after setupUi, whose name-based connections are already made, so
    // on_btnClose_clicked still runs for this button.
    ui->btnClose->setObjectName(QStringLiteral("btnFirst"));
    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Channel"), tr("Status"), tr("Operation")});
    table->setColumnWidth(0, 200);
    table->setColumnWidth(1, 80);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    RefreshList();
}

AlarmOutCtrlDlg::~AlarmOutCtrlDlg()
{
    delete ui;
    onlineOutputs.clear();
}

void AlarmOutCtrlDlg::RefreshList()
{
    std::list<CChannelBean> outputs;
    Svc()->GetRelatedChnList(channelId, CHN_ALARM_OUT, outputs);
    QTableWidget* table = ui->tableWidget;
    // The table and the online list are emptied before each rebuild, so repeated refreshes never
    // stack rows or ids.
    table->clearContents();
    table->setRowCount(0);
    onlineOutputs.clear();
    for (const CChannelBean& output : outputs) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto* name = new QTableWidgetItem(QString::fromUtf8(output.name.c_str()));
        // The output id rides on the name item; a row's buttons find their output through it.
        name->setData(Qt::UserRole, static_cast<qlonglong>(output.id));
        table->setItem(row, 0, name);

        auto* cell = new QWidget(table);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto* trigger = new QPushButton(cell);
        trigger->setObjectName(QStringLiteral("Action_Trigger"));
        trigger->setToolTip(tr("Trigger"));
        auto* clear = new QPushButton(cell);
        clear->setObjectName(QStringLiteral("Action_Clear"));
        clear->setToolTip(tr("Clear"));
        layout->addWidget(trigger);
        layout->addWidget(clear);
        table->setCellWidget(row, 2, cell);
        // Offline outputs get disabled buttons and stay out of onlineOutputs, so the all-buttons
        // never send to them.
        if (IsOnlineState(output.state)) {
            onlineOutputs.push_back(output.id);
            connect(trigger, &QPushButton::clicked, this, &AlarmOutCtrlDlg::OnTrigger);
            connect(clear, &QPushButton::clicked, this, &AlarmOutCtrlDlg::OnClear);
        } else {
            trigger->setEnabled(false);
            clear->setEnabled(false);
        }
        QString status;
        // State 0 hides Trigger and state 1 hides Clear, leaving only the opposite action; any
        // other state shows both buttons.
        if (output.alarmOutState == 0) {
            status = tr("Triggered");
            trigger->hide();
        } else if (output.alarmOutState == 1) {
            status = tr("Cleared");
            clear->hide();
        } else {
            status = tr("Unknown");
        }
        auto* state = new QTableWidgetItem(status);
        state->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, 1, state);
    }
    // "All" with no online output would report success for nothing.
    ui->btnTriggerAll->setEnabled(!onlineOutputs.empty());
    ui->btnClearAll->setEnabled(!onlineOutputs.empty());
}

void AlarmOutCtrlDlg::DoAlarmOutAction(tagAlarmOutAction action, const std::list<qint64>& outputs)
{
    // Nothing to send must not be reported as done.
    if (outputs.empty())
        return;
    // One batch item per output id; only the id is set before the call.
    std::list<CBatchTaskResult> items;
    for (qint64 id : outputs) {
        CBatchTaskResult item;
        item.m_llId = id;
        items.push_back(item);
    }
    // A nonzero code shows only its error text; on success the same items go to ShowBatchResult
    // for a per-output report.
    const int rc = Svc()->AlarmOutTrigger(action, items);
    if (rc)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc), "", -1, ""));
    else
        PopInfo::GetInstance()->ShowBatchResult(items, true);
    // Rebuilt whatever the outcome, so the states shown are read again from the service.
    RefreshList();
}

void AlarmOutCtrlDlg::OnRowAction(tagAlarmOutAction action)
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    // The row whose cell holds the button, found also while the table is not laid out.
    const QWidget* cell = button->parentWidget();
    int row = -1;
    // The loop ends at the first row whose operation cell is the button's parent.
    for (int r = 0; r < ui->tableWidget->rowCount() && row < 0; ++r) {
        if (ui->tableWidget->cellWidget(r, 2) == cell)
            row = r;
    }
    if (row < 0) {
        OMNILO_LOG(4, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    const QTableWidgetItem* item = ui->tableWidget->item(row, 0);
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pItem is nul"));
        return;
    }
    // A single-id list, so one row's press goes through the same batch path as the all-buttons.
    DoAlarmOutAction(action, {item->data(Qt::UserRole).toLongLong()});
}

void AlarmOutCtrlDlg::OnTrigger()
{
    OnRowAction(ALARM_OUT_TRIGGER);
}

void AlarmOutCtrlDlg::OnClear()
{
    OnRowAction(ALARM_OUT_CLEAR);
}

void AlarmOutCtrlDlg::on_btnTriggerAll_clicked()
{
    // Only the ids found online at the last refresh are sent.
    DoAlarmOutAction(ALARM_OUT_TRIGGER, onlineOutputs);
}

void AlarmOutCtrlDlg::on_btnClearAll_clicked()
{
    DoAlarmOutAction(ALARM_OUT_CLEAR, onlineOutputs);
}

void AlarmOutCtrlDlg::on_btnClose_clicked()
{
    reject();
}
