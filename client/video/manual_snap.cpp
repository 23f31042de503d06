/*
 * Collects snapshot pictures as tiles in a three-column table. Each path from OnGetSnapItem
 * becomes a ManualSnapItem in the next free cell, and the dialog keeps the tile list, the current
 * row and column, and the folder of the first picture. The format buttons, the select-all box and
 * the remarks box apply to every tile, and Save Selected hands each ticked tile the chosen folder.
 * Rejecting the dialog deletes the tiles' files except saved ones, then removes the folder if it
 * is empty.
 */
#include "video/manual_snap.h"
#include "ui_manual_snap.h"

#include "video/manual_snap_item.h"
#include "video/pane_prompts.h"

#include "base/svc.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

namespace {

const int kManualSnapColumns = 3;

} // namespace

ManualSnap::ManualSnap(int format, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ManualSnap)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetResizable(false);
    SetTitle(tr("Manual Snapshot"));
    // Connected before the initial check below, so checking a button already runs OnSetItemFormat;
    // with no tiles yet, it only hides the remarks frame for BMP.
    connect(ui->JPEGbutton, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(ui->BMPbutton, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    // Rejecting, which includes closing the window, is what removes the collected pictures.
    connect(this, &QDialog::rejected, this, &ManualSnap::DeletePicture);
    if (format == 1)
        ui->JPEGbutton->setChecked(true);
    else if (format == 0)
        ui->BMPbutton->setChecked(true);
    ui->btnsaveselected->setObjectName(QStringLiteral("btnFirst"));
    ui->remaksTextEdit->SetLengthRange(250, 0);
    ui->remaksTextEdit->setReadOnly(false);

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(kManualSnapColumns);
    table->setRowCount(1);
    for (int c = 0; c < kManualSnapColumns; ++c)
        table->setColumnWidth(c, 194);
    table->verticalHeader()->setDefaultSectionSize(247);
    table->setShowGrid(false);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setMouseTracking(true);

    connect(ui->SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    connect(ui->remaksTextEdit, &QTextEdit::textChanged, this, &ManualSnap::SetItemMarks);
    // The remarks are kept only with JPEG files and nothing offers them yet.
    ui->framedown->hide();
}

ManualSnap::~ManualSnap()
{
    delete ui;
}

void ManualSnap::showEvent(QShowEvent* event)
{
    DialogEx::showEvent(event);
    emit start_Snap();
}

void ManualSnap::OnGetSnapItem(QString& path)
{
    path = QDir::toNativeSeparators(path);
    // The folder comes from the first picture only; later pictures do not change it.
    if (folder.isEmpty())
        folder = path.left(path.lastIndexOf(QDir::separator()));
    auto* item = new ManualSnapItem(path);
    // A new tile takes the format chosen at that moment, 0 for BMP and 1 for JPEG.
    item->SetPicFormat(ui->BMPbutton->isChecked() ? 0 : 1);
    items.append(item);
    // Example: the fourth picture finds column 3, so a second row is added and the tile goes to
    // row 1, column 0; column then becomes 1.
    if (column >= kManualSnapColumns) {
        ++row;
        ui->tableWidget->setRowCount(row + 1);
        column = 0;
    }
    ui->tableWidget->setCellWidget(row, column, item);
    ++column;
    connect(item, &ManualSnapItem::Checked_Changed, this, &ManualSnap::CheckSelectAll);
}

void ManualSnap::OnSetSelectAll(int state)
{
    Q_UNUSED(state)
    const bool on = ui->SelectAllcheckBox->isChecked();
    for (ManualSnapItem* item : qAsConst(items))
        item->check->setChecked(on);
}

void ManualSnap::CheckSelectAll(int state)
{
    // Ticking a tile never ticks the select-all box, even when it completes the set.
    if (state == Qt::Checked)
        return;
    // The other tiles keep their ticks.
    disconnect(ui->SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    ui->SelectAllcheckBox->setChecked(false);
    connect(ui->SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
}

void ManualSnap::OnSetItemFormat(bool checked)
{
    Q_UNUSED(checked)
    const bool bmp = ui->BMPbutton->isChecked();
    for (ManualSnapItem* item : qAsConst(items))
        item->SetPicFormat(bmp ? 0 : 1);
    if (bmp)
        ui->framedown->hide();
}

void ManualSnap::on_btnsaveselected_clicked()
{
    CSnapshotParam param;
    Svc()->GetSysConfig(CFG_SNAPSHOT, param);
    const QString target =
        PanePrompts::ChooseFolder(this, tr("Save"), QString::fromStdString(param.imgPath));
    // An empty result means the folder choice was cancelled.
    if (target.isEmpty())
        return;
    for (ManualSnapItem* item : qAsConst(items)) {
        // SavePic reports its own failures, so one failed tile does not stop the rest.
        if (item->check->isChecked())
            item->SavePic(target);
    }
}

void ManualSnap::DeletePicture()
{
    // A file a tile saved into this same folder stays, and then the folder is not empty and
    // remains.
    for (ManualSnapItem* item : qAsConst(items))
        item->DeleteOriginalImage();
    const QFileInfo info(folder);
    if (!folder.isEmpty() && info.isDir())
        QDir().rmdir(info.absoluteFilePath()); // only when empty
}

void ManualSnap::SetItemMarks()
{
    const QString text = ui->remaksTextEdit->text();
    // All tiles share one remark text; it is written into a file only when a tile saves or copies
    // as JPEG.
    for (ManualSnapItem* item : qAsConst(items))
        item->SetPicMarks(text);
}
