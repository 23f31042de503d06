/*
 * Dialog for a wall's grid size and, when the irregular-edge LED option is checked, the pixel size
 * of one screen and of the last column and last row. The constructor seeds the fields from the
 * wall record and sets their limits from the capability. Toggling the option re-enables the size
 * fields and refills them, and changing the row or column count re-enables the special fields. OK
 * validates before accepting, and the caller then reads the values back through fillWallInfo.
 */
#include "wall/config/wall_info.h"

#include "ui_wall_info.h"

#include "common/pop_info.h"

#include "common_util.h"

namespace {
// Empty or non-numeric text reads as 0.
int wallInfoNumber(const CustomEdit* edit)
{
    return edit->text().toInt();
}
} // namespace

WallInfo::WallInfo(CVideoWallInfo& info, CADUCapability& cap, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallInfo)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Video Wall Info"));
    for (QPushButton* star : {ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4})
        star->setObjectName(QStringLiteral("Star"));
    ui->pushButton_3->hide();
    ui->pushButton_4->hide();
    connect(ui->cbLed, &CustomCheck::toggled, this, &WallInfo::OnLedCheckToggled);
    connect(ui->oRow, &CustomEdit::editingFinished, this, &WallInfo::OnRowChanged);
    connect(ui->oCol, &CustomEdit::editingFinished, this, &WallInfo::OnColChanged);
    // qMax keeps the first bound at 1 or more, even when the capability reports 0 or a negative
    // maximum.
    ui->oRow->SetNumberRange(quint64(qMax(1, cap.maxRows)), 1, nullptr);
    ui->oCol->SetNumberRange(quint64(qMax(1, cap.maxColumns)), 1, nullptr);
    ui->btnOk->setText(tr("OK"));
    // m_realWidth and m_realHeight are the pixel size of the wall's video format. They seed the
    // LED size fields when the option is turned on and widen those fields' limits.
    CCommonUtil::GetRealPixel(info.videoFmt, m_realWidth, m_realHeight);
    ui->oCol->setText(QString::number(info.columns));
    ui->oRow->setText(QString::number(info.rows));
    const bool led = info.irregularEdge != 0;
    ui->cbLed->setChecked(led);
    // setChecked emits toggled only on a change, so the handler is called directly to set
    // enablement in every case. For a checked box it fills the real size first, and the four
    // setText calls after this replace that with the stored sizes.
    OnLedCheckToggled(led);
    // The limits run from 352 (width) or 288 (height) and are lifted to the real size when that is
    // larger. For example, a real width of 1920 gives 1920 with 352, while a real width of 0
    // leaves 352 for both.
    ui->oLedWidth->SetNumberRange(quint64(qMax(352, m_realWidth)), 352, nullptr);
    ui->oSpecWidth->SetNumberRange(quint64(qMax(352, m_realWidth)), 352, nullptr);
    ui->oLedHeight->SetNumberRange(quint64(qMax(288, m_realHeight)), 288, nullptr);
    ui->oSpecHeight->SetNumberRange(quint64(qMax(288, m_realHeight)), 288, nullptr);
    ui->oLedWidth->setText(QString::number(info.screenWidth));
    ui->oLedHeight->setText(QString::number(info.screenHeight));
    ui->oSpecWidth->setText(QString::number(info.lastColWidth));
    ui->oSpecHeight->setText(QString::number(info.lastRowHeight));
    // The option can be changed only on walls of kind WALL_KIND_DX whose device reports LED
    // support; otherwise it keeps the loaded state.
    ui->cbLed->setEnabled(info.kind == WALL_KIND_DX && cap.ledSupport != 0);
}

WallInfo::~WallInfo()
{
    delete ui;
}

void WallInfo::OnLedCheckToggled(bool on)
{
    const int rows = wallInfoNumber(ui->oRow);
    const int columns = wallInfoNumber(ui->oCol);
    // With a single column or row there is no separate last column or row, so that special size
    // stays disabled.
    ui->oSpecWidth->setEnabled(on && columns != 1);
    ui->oSpecHeight->setEnabled(on && rows != 1);
    ui->oLedWidth->setEnabled(on);
    ui->oLedHeight->setEnabled(on);
    ui->pushButton_3->setVisible(on);
    ui->pushButton_4->setVisible(on);
    // Turning the option off only disables the fields. Their text remains, and fillWallInfo still
    // copies it.
    if (!on)
        return;
    if (columns != 1)
        ui->oSpecWidth->setText(QString::number(m_realWidth));
    if (rows != 1)
        ui->oSpecHeight->setText(QString::number(m_realHeight));
    ui->oLedWidth->setText(QString::number(m_realWidth));
    ui->oLedHeight->setText(QString::number(m_realHeight));
}

void WallInfo::OnRowChanged()
{
    if (!ui->cbLed->isChecked())
        return;
    ui->oSpecHeight->setEnabled(wallInfoNumber(ui->oRow) != 1);
    // A new row count empties the special height, so fillWallInfo falls back to the regular screen
    // height unless a new value is typed.
    ui->oSpecHeight->clear();
}

void WallInfo::OnColChanged()
{
    if (!ui->cbLed->isChecked())
        return;
    ui->oSpecWidth->setEnabled(wallInfoNumber(ui->oCol) != 1);
    ui->oSpecWidth->clear();
}

void WallInfo::on_btnOk_clicked()
{
    // Rows and columns are required in every case; the size checks that follow apply only with the
    // LED option on.
    if (ui->oRow->text().isEmpty() || ui->oCol->text().isEmpty()) {
        PopInfo::Show(0, tr("The row or column cannot be empty."));
        return;
    }
    if (!ui->cbLed->isChecked()) {
        accept();
        return;
    }
    if (ui->oLedWidth->text().isEmpty() || ui->oLedHeight->text().isEmpty()) {
        PopInfo::Show(0, tr("Special LED width and height cannot be empty."));
        return;
    }
    // An emptied special field reads as 0 and passes this check. For example, 1921 is refused and
    // 1920 passes.
    for (const CustomEdit* edit : {ui->oLedWidth, ui->oLedHeight, ui->oSpecWidth, ui->oSpecHeight}) {
        if (wallInfoNumber(edit) % 2 != 0) {
            PopInfo::Show(0, tr("Please enter an even number."));
            return;
        }
    }
    accept();
}

void WallInfo::on_btnCancel_clicked()
{
    reject();
}

void WallInfo::fillWallInfo(CVideoWallInfo& info) const
{
    info.rows = wallInfoNumber(ui->oRow);
    info.columns = wallInfoNumber(ui->oCol);
    info.irregularEdge = ui->cbLed->isChecked() ? 1 : 0;
    info.screenWidth = wallInfoNumber(ui->oLedWidth);
    info.screenHeight = wallInfoNumber(ui->oLedHeight);
    info.lastColWidth = wallInfoNumber(ui->oSpecWidth);
    info.lastRowHeight = wallInfoNumber(ui->oSpecHeight);
    // A special size read as 0 takes the regular screen size. For example, screenWidth 1920 with
    // an empty last-column field stores 1920.
    if (info.lastColWidth == 0)
        info.lastColWidth = info.screenWidth;
    if (info.lastRowHeight == 0)
        info.lastRowHeight = info.screenHeight;
}
