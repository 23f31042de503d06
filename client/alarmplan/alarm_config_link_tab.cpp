/*
 * Builds the table and channel tree shared by the action tabs, and handles adding, deleting and
 * bulk checking of rows. Subclasses supply each row's editor cell and the count of the plan's
 * other actions of their kind. Column 0 holds a check box, column 1 the channel name with the
 * channel id in Qt::UserRole, and column 2, when present, the subclass's editor. Adding reads the
 * panel's checked channels and lets LinkAddRule decide which of them are appended.
 */
#include "alarmplan/alarm_config_link_tab.h"
#include "ui_alarm_config_link_tab.h"

#include "alarmplan/link_add_rule.h"
#include "base/svc.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "tree/device_panel.h"

#include <QCheckBox>
#include <QHeaderView>

AlarmConfigLinkTab::AlarmConfigLinkTab(const QString& formName, const Columns& columns,
                                       DevicePanel* panel, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkTab)
    , m_panel(panel)
{
    ui->setupUi(this);
    setObjectName(formName);
    // The tab takes ownership of the panel that the subclass created with new.
    m_panel->setParent(this);
    m_panel->setObjectName(QStringLiteral("oTree"));
    m_panel->setMinimumWidth(220);
    ui->treeLayout->addWidget(m_panel);
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    ui->btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    ui->frame->setObjectName(QStringLiteral("TableViewframe"));

    QTableWidget* t = ui->oTable;
    t->setColumnCount(1 + columns.labels.size());
    // Column 0 is the check column and the labels fill the columns after it, so two labels make
    // three columns.
    t->setHorizontalHeaderLabels(QStringList{QStringLiteral("√")} + columns.labels);
    SetColumnWidth(t, 0, 30);
    SetColumnWidth(t, 1, columns.secondWidth);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setMouseTracking(true);
    t->verticalHeader()->setDefaultSectionSize(25);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    if (columns.centred)
        t->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Only a click on the header of column 0 has an effect, in checkAll.
    connect(t->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &AlarmConfigLinkTab::checkAll);
}

AlarmConfigLinkTab::~AlarmConfigLinkTab()
{
    delete ui;
}

QTableWidget* AlarmConfigLinkTab::table() const
{
    return ui->oTable;
}

void AlarmConfigLinkTab::ClearRows()
{
    ui->oTable->clearContents();
    ui->oTable->setRowCount(0);
}

void AlarmConfigLinkTab::AppendActionRow(CHN_ID channel, int value)
{
    const int row = ui->oTable->rowCount();
    ui->oTable->setRowCount(row + 1);
    AddActionRow(row, channel, value);
}

void AlarmConfigLinkTab::AddActionRow(int row, CHN_ID channel, int value)
{
    // The check box comes first, so even a row whose channel cannot be read can be checked and
    // deleted.
    ui->oTable->setCellWidget(row, 0, new QCheckBox(ui->oTable));
    CChannelBean info;
    if (Svc()->GetChnInfo(channel, info) != 0)
        return;
    auto* item = new QTableWidgetItem(QString::fromUtf8(info.name.c_str()));
    item->setData(Qt::UserRole, qlonglong(channel));
    ui->oTable->setItem(row, 1, item);
    AddRowEditor(row, channel, value);
}

bool AlarmConfigLinkTab::RowChannel(int row, CHN_ID& channel) const
{
    const QTableWidgetItem* item = ui->oTable->item(row, 1);
    if (!item)
        return false;
    channel = item->data(Qt::UserRole).toLongLong();
    return true;
}

bool AlarmConfigLinkTab::IsAllChecked() const
{
    for (int row = 0; row < ui->oTable->rowCount(); ++row) {
        auto* box = qobject_cast<QCheckBox*>(ui->oTable->cellWidget(row, 0));
        if (!box || !box->isChecked())
            return false;
    }
    return true;
}

void AlarmConfigLinkTab::checkAll(int col)
{
    if (col != 0)
        return;
    // Unchecks every row when all are checked, and otherwise checks them all; with 2 of 3 rows
    // checked, all 3 become checked.
    const bool check = !IsAllChecked();
    for (int row = 0; row < ui->oTable->rowCount(); ++row) {
        if (auto* box = qobject_cast<QCheckBox*>(ui->oTable->cellWidget(row, 0)))
            box->setChecked(check);
    }
}

void AlarmConfigLinkTab::on_btnDel_clicked()
{
    // Walks backwards so removing a row does not shift the rows still to be visited.
    for (int row = ui->oTable->rowCount() - 1; row >= 0; --row) {
        auto* box = qobject_cast<QCheckBox*>(ui->oTable->cellWidget(row, 0));
        if (box && box->isChecked())
            ui->oTable->removeRow(row);
    }
}

void AlarmConfigLinkTab::on_btnAdd_clicked()
{
    QList<qlonglong> checked;
    // When the panel reports failure nothing is added.
    if (!m_panel->GetCheckedChannels(checked, true))
        return;
    const int rows = ui->oTable->rowCount();
    QList<qlonglong> listed;
    for (int row = 0; row < rows; ++row) {
        CHN_ID channel = 0;
        if (RowChannel(row, channel))
            listed << channel;
    }
    // The row count taken before any append is used for both limits and for Fitting.
    const QList<qlonglong> fresh = LinkAddRule::NewChannels(listed, checked);
    if (LinkAddRule::PassesRowLimit(rows, fresh.size()))
        PopInfo::Show(0, tr("Up to %1 triggered actions are allowed.").arg(LinkAddRule::kMaxRows));
    // The plan limit also takes the count of this kind held by the other sources, asked through
    // the subclass.
    const qint32 others = AskOtherActionCount();
    if (LinkAddRule::PassesPlanLimit(rows, others, fresh.size()))
        PopInfo::Show(0, tr("Up to %1 triggered actions of the same type (live view, goto preset, "
                            "or alarm output) are allowed in one alarm plan.")
                             .arg(LinkAddRule::kMaxPerPlan));
    // Appended rows get value 0, so live rows start at 30 seconds and preset rows blank.
    for (qlonglong channel : LinkAddRule::Fitting(rows, others, fresh))
        AppendActionRow(channel, 0);
}
