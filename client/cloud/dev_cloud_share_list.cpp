/*
 * Lists the account's outgoing shares in a six-column table and cancels one on a click in its last
 * column. loadShareList rebuilds both the table and m_shares from one fetch, so a clicked row
 * number indexes the matching record. After a successful cancel the whole list is fetched again to
 * keep the two aligned.
 */
#include "cloud/dev_cloud_share_list.h"
#include "ui_dev_cloud_share_list.h"

#include "base/svc.h"
#include "cloud/cloud_list_actions.h"

#include "common_util.h"

#include <QHeaderView>

namespace {
constexpr int kCancelColumn = 5;

QTableWidgetItem* textItem(const std::string& text)
{
    return new QTableWidgetItem(QString::fromUtf8(text.c_str()));
}
} // namespace

DevCloudShareList::DevCloudShareList(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevCloudShareList)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(6);
    table->setHorizontalHeaderLabels({tr("Device Name"), tr("Share To"), tr("User Permissions"),
                                      tr("Valid Until"), tr("Description"), tr("Operation")});
    // Widths for the first five columns; the Operation column stretches to fill the rest.
    const int widths[] = {100, 80, 110, 125, 120};
    for (int column = 0; column < 5; ++column)
        table->setColumnWidth(column, widths[column]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->btnClose->setObjectName(QStringLiteral("btnPublic"));
    loadShareList();
}

DevCloudShareList::~DevCloudShareList()
{
    delete ui;
}

void DevCloudShareList::loadShareList()
{
    QTableWidget* table = ui->tableWidget;
    // clearContents keeps the rows, so the row count is reset to zero as well.
    table->clearContents();
    table->setRowCount(0);
    // Emptied together with the table so that row r and element r keep matching.
    m_shares.clear();
    std::list<CShareDevInfo> shares;
    Svc()->MyCloudGetShareList(shares);
    for (const CShareDevInfo& share : shares) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        table->setItem(row, 0, textItem(share.deviceName));
        table->setItem(row, 1, textItem(share.sharedTo));
        table->setItem(row, 2, textItem(share.permission));
        table->setItem(row, 4, textItem(share.description));
        // The expiry is shown as local time text.
        table->setItem(row, 3, textItem(CCommonUtil::GetLocalTimeString(N_TIME_T(share.expiry))));
        auto* cancel = new QTableWidgetItem(tr("Cancel Sharing"));
        // The cancel cell is plain text with its own color; the click on it is handled in
        // on_tableWidget_cellClicked.
        cancel->setForeground(QColor(0x33, 0x66, 0xcc));
        table->setItem(row, kCancelColumn, cancel);
        m_shares.push_back(share);
    }
}

void DevCloudShareList::on_btnClose_clicked()
{
    reject();
}

void DevCloudShareList::on_tableWidget_cellClicked(int row, int column)
{
    // Clicks outside the cancel column or beyond the stored records do nothing.
    if (column != kCancelColumn || row < 0 || row >= static_cast<int>(m_shares.size()))
        return;
    // On failure the list isn't reloaded, so rows and records stay as shown.
    if (const int rc = Svc()->MyCloudUnShareDevice(m_shares.at(static_cast<size_t>(row))))
        CloudListActions::FailureCode(rc);
    else
        loadShareList();
}
