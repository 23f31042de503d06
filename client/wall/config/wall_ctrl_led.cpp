#include "wall/config/wall_ctrl_led.h"

#include "ui_wall_ctrl_led.h"

#include "wall/config/wall_led_delegate.h"
#include "wall/config/wall_led_style.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

namespace {

QString wallCtrlLedEnableStyle(bool enabled)
{
    const QString picture = enabled ? QStringLiteral("disable") : QStringLiteral("enable");
    const QString gap(8, QLatin1Char(' '));
    return QStringLiteral("QPushButton {max-height:24px;min-height:24px;max-width:24px;"
                          "min-width:24px;background-image:url(:/pic/button/%1_normal.png);"
                          "background-repeat:no-repeat;background-position:center;border:0px;}")
               .arg(picture) +
           gap +
           QStringLiteral("QPushButton:hover {background-color: #5498e6;"
                          "background-image:url(:/pic/button/%1_active.png);}")
               .arg(picture) +
           gap + QStringLiteral("QPushButton:pressed {background-color: #3c7dc7;}");
}

} // namespace

WallCtrlLed::WallCtrlLed(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCtrlLed)
{
    ui->setupUi(this);
    ui->btnadd->setObjectName(QStringLiteral("LEDadd"));
    ui->frame->setObjectName(QStringLiteral("Ledframe1"));
    ui->label->setObjectName(QStringLiteral("Ledlabel"));
    connect(ui->btnadd, &QPushButton::clicked, this, &WallCtrlLed::sig_AddLed);
    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(2);
    table->setColumnWidth(0, 400);
    table->setColumnWidth(1, 150);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setHighlightSections(false);
    table->setShowGrid(false);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setItemDelegate(new WallLedDelegate(this));
}

WallCtrlLed::~WallCtrlLed()
{
    delete ui;
}

void WallCtrlLed::setLedList(const std::list<CVideoWallLEDBean>& leds)
{
    if (&leds != &m_leds)
        m_leds = leds;
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    for (const CVideoWallLEDBean& led : m_leds) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        const QString text = WallLedStyle::displayText(led.text);
        auto* item = new QTableWidgetItem(text);
        item->setData(Qt::UserRole, qint64(led.ledId));
        item->setTextAlignment(Qt::AlignLeft);
        item->setToolTip(text);
        table->setItem(row, 0, item);

        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto* edit = new QPushButton(cell);
        edit->setObjectName(QStringLiteral("ScenebtnEdit"));
        edit->setToolTip(tr("Edit"));
        auto* del = new QPushButton(cell);
        del->setObjectName(QStringLiteral("ScenebtnDel"));
        del->setToolTip(tr("Delete"));
        auto* enable = new QPushButton(cell);
        enable->setToolTip(led.enable == 1 ? tr("Disable") : tr("Enable"));
        enable->setStyleSheet(wallCtrlLedEnableStyle(led.enable == 1));
        layout->addWidget(edit);
        layout->addWidget(del);
        layout->addWidget(enable);
        connect(edit, &QPushButton::clicked, this, &WallCtrlLed::OnClickEdit);
        connect(del, &QPushButton::clicked, this, &WallCtrlLed::OnClickDelete);
        connect(enable, &QPushButton::clicked, this, &WallCtrlLed::OnClickEnable);
        table->setCellWidget(row, 1, cell);
    }
}

COMMON_ID WallCtrlLed::senderLed() const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return -1;
    const QModelIndex index = ui->tableWidget->indexAt(button->parentWidget()->geometry().topLeft());
    if (index.row() < 0)
        return -1;
    const QTableWidgetItem* item = ui->tableWidget->item(index.row(), 0);
    if (!item)
        return -1;
    bool ok = false;
    const qint64 id = item->data(Qt::UserRole).toLongLong(&ok);
    return ok ? id : 0;
}

void WallCtrlLed::OnClickEdit()
{
    const COMMON_ID id = senderLed();
    if (id != -1)
        emit sig_EditLed(id);
}

void WallCtrlLed::OnClickDelete()
{
    const COMMON_ID id = senderLed();
    if (id != -1)
        emit sig_DelLed(id);
}

void WallCtrlLed::OnClickEnable()
{
    const COMMON_ID id = senderLed();
    if (id == -1)
        return;
    for (const CVideoWallLEDBean& led : m_leds) {
        if (led.ledId == id) {
            emit sig_EnableLed(id, led.enable != 1);
            return;
        }
    }
}
