/*
 * Fills a two-column table with one row per LED text window. Column 0 holds the shown text, with
 * the LED's id stored under Qt::UserRole. Column 1 holds a cell of edit, delete and toggle
 * buttons. On a press, senderLed finds the button's row from the button's position and reads the
 * id back from that row. The id is then re-emitted as a signal, and the toggle asks for the
 * opposite of the enable flag kept in m_leds.
 */
#include "wall/config/wall_ctrl_led.h"

#include "ui_wall_ctrl_led.h"

#include "common/task_table.h"

#include "wall/config/wall_led_delegate.h"
#include "wall/config/wall_led_style.h"

#include <QHeaderView>
#include <QPushButton>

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
    // Passing m_leds itself skips the copy and only rebuilds the rows from the kept list.
    if (&leds != &m_leds)
        m_leds = leds;
    QTableWidget* table = ui->tableWidget;
    // Rows are cleared and then appended one at a time, so each row's position matches the LED's
    // place in m_leds.
    table->clearContents();
    table->setRowCount(0);
    for (const CVideoWallLEDBean& led : m_leds) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        const QString text = WallLedStyle::displayText(led.text);
        auto* item = new QTableWidgetItem(text);
        // The id is kept in the item rather than relying on the row index, so senderLed can
        // recover it from whichever row the pressed button sits in.
        item->setData(Qt::UserRole, qint64(led.ledId));
        item->setTextAlignment(Qt::AlignLeft);
        item->setToolTip(text);
        table->setItem(row, 0, item);

        // Only an enable value of exactly 1 is passed as enabled; any other value counts as
        // disabled.
        const TaskTable::Buttons buttons = TaskTable::MakeButtons(
            led.enable == 1, {tr("Edit"), tr("Delete"), tr("Enable"), tr("Disable")});
        connect(buttons.edit, &QPushButton::clicked, this, &WallCtrlLed::OnClickEdit);
        connect(buttons.remove, &QPushButton::clicked, this, &WallCtrlLed::OnClickDelete);
        connect(buttons.toggle, &QPushButton::clicked, this, &WallCtrlLed::OnClickEnable);
        table->setCellWidget(row, 1, buttons.cell);
    }
}

COMMON_ID WallCtrlLed::senderLed() const
{
    // sender() is set only while a slot runs from a signal. Called any other way, or by a sender
    // that is not a button, the cast gives null and the result is -1.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return -1;
    // The button lives inside the cell widget, so the top-left of the cell widget's geometry lies
    // in the button's row, and indexAt maps that point back to a model index.
    const QModelIndex index = ui->tableWidget->indexAt(button->parentWidget()->geometry().topLeft());
    if (index.row() < 0)
        return -1;
    const QTableWidgetItem* item = ui->tableWidget->item(index.row(), 0);
    if (!item)
        return -1;
    bool ok = false;
    const qint64 id = item->data(Qt::UserRole).toLongLong(&ok);
    // A row whose stored id fails to convert yields 0, not -1, so the slots still emit a signal
    // for it.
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
    // The current state comes from m_leds, not from the button. An id that is no longer in the
    // list emits nothing.
    for (const CVideoWallLEDBean& led : m_leds) {
        if (led.ledId == id) {
            emit sig_EnableLed(id, led.enable != 1);
            return;
        }
    }
}
