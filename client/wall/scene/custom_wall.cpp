/*
 * A modal dialog for the rows and columns of a custom split. Both edits are range-limited at
 * construction, OK refuses an empty edit, and the caller reads the numbers through getRowCol after
 * the dialog is accepted.
 */
#include "wall/scene/custom_wall.h"
#include "ui_custom_wall.h"

#include "common/pop_info.h"

CustomWall::CustomWall(int rows, int columns, int maxRows, int maxColumns, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CustomWall)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The maximum is clamped to at least 1; for example, maxRows 0 still allows one row.
    ui->oRow->SetNumberRange(quint64(qMax(1, maxRows)), 1, nullptr);
    ui->oCol->SetNumberRange(quint64(qMax(1, maxColumns)), 1, nullptr);
    ui->btnOk->setText(tr("OK"));
    ui->oCol->setText(QString::number(columns));
    ui->oRow->setText(QString::number(rows));
}

CustomWall::~CustomWall()
{
    delete ui;
}

void CustomWall::getRowCol(int& rows, int& columns) const
{
    rows = ui->oRow->text().toInt();
    columns = ui->oCol->text().toInt();
}

void CustomWall::on_btnOk_clicked()
{
    // Only emptiness is checked here; any range check is left to the edits.
    if (ui->oRow->text().isEmpty() || ui->oCol->text().isEmpty()) {
        PopInfo::Show(0, tr("The row or column cannot be empty."));
        return;
    }
    accept();
}

void CustomWall::on_btnCancel_clicked()
{
    reject();
}
