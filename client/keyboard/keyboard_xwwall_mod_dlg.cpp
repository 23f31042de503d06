/*
 * Edits one wall's keyboard number. SetWallInfo fills the fields and keeps the taken numbers and
 * the wall id; OK checks the number, emits the new entry and accepts. SetWallInfo has to run
 * before exec, or m_wallId stays -1.
 */
#include "keyboard/keyboard_xwwall_mod_dlg.h"
#include "ui_keyboard_xwwall_mod_dlg.h"

#include "common/pop_info.h"
#include "keyboard/keyboard_dialogs.h"
#include "keyboard/xwwall_info_model_ex.h"

KeyboardXWWallModDlg::KeyboardXWWallModDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::KeyboardXWWallModDlg)
{
    ui->setupUi(this);
    ui->keyboardCode->SetNumberRange(NETKB_WALL_NO_MAX, 1, nullptr);
    KeyboardDialogs::Dress(this, tr("Edit Item"), ui->btnOK, ui->btnCancel);
    ui->XWWallName->setObjectName(QStringLiteral("editPublic"));
}

KeyboardXWWallModDlg::~KeyboardXWWallModDlg()
{
    delete ui;
}

void KeyboardXWWallModDlg::SetWallInfo(const CNetKBXWWallInfo& wall, const QList<int>& numbers)
{
    ui->keyboardCode->setText(QString::number(wall.keyboardNo));
    ui->XWWallName->setText(XWWallInfoModelEx::WallText(wall.wallId));
    m_numbers = numbers;
    m_wallId = wall.wallId;
}

void KeyboardXWWallModDlg::on_btnOK_clicked()
{
    const QString text = ui->keyboardCode->text();
    if (text.isEmpty()) {
        PopInfo::Show(1, tr("Please input a keyboard number."));
        return;
    }
    const int number = text.toInt();
    // The list includes this wall's current number, so confirming without a change is refused as a
    // duplicate.
    if (m_numbers.contains(number)) {
        PopInfo::Show(1, tr("The keyboard number already exists. Please try again."));
        return;
    }
    CNetKBXWWallInfo result;
    result.wallId = m_wallId;
    result.keyboardNo = number;
    // Emitted before accept, so a directly connected receiver already has the result when exec
    // returns.
    emit sendCurrentWallInfo(result);
    accept();
}

void KeyboardXWWallModDlg::on_btnCancel_clicked()
{
    reject();
}
