/*
 * Keeps the numbered DX video walls in m_entries, which the model reads through a pointer, and
 * supplies the base table's hooks. FetchEntries replaces the whole list from the library,
 * RemoveEntry removes one wall by its keyboard number, and DropEntries takes the removed entries
 * out. Adding goes through the wall picker and then reloads. Editing opens the editor, whose
 * signal stores the result in m_edited before the library is asked to apply it. Every list change
 * runs inside ChangeEntries so the model hears of it.
 */
#include "keyboard/keyboard_xwwall_cfg.h"
#include "ui_keyboard_xwwall_cfg.h"

#include "base/svc.h"
#include "keyboard/keyboard_xwwall_dlg.h"
#include "keyboard/keyboard_xwwall_mod_dlg.h"
#include "keyboard/xwwall_info_model_ex.h"

KeyboardXWWallCfg::KeyboardXWWallCfg(QWidget* parent)
    : KeyboardTableCfg(parent, {NETKB_UPDATE_WALL, NETKB_UPDATE_WALL_INFO})
    , ui(new Ui::KeyboardXWWallCfg)
{
    ui->setupUi(this);
    ui->btn_AddXWWallInfo->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(),
                                    QString());
    ui->btn_DelXWWallInfo->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(),
                                    QString());
    ui->btn_ModifyXWWallInfo->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(),
                                       QString());
    ui->XWWallTitle->setText(tr("DX Video Wall Relation"));
    // The model reads m_entries through this pointer rather than holding its own copy.
    m_wallModel = new XWWallInfoModelEx(ui->XWWallTableView, &m_entries, this);
    // Widths 25, 100 and 200 are for the check, number and wall columns; the table sorts on column
    // 2, the wall text.
    SetupTable(ui->XWWallTableView, m_wallModel, ui->frame_XWWallInfoSearch, {25, 100, 200}, 2);
}

KeyboardXWWallCfg::~KeyboardXWWallCfg()
{
    StopListening();
    delete ui;
}

void KeyboardXWWallCfg::LoadXWWallInfo()
{
    Reload();
}

int KeyboardXWWallCfg::FetchEntries()
{
    std::list<CNetKBXWWallInfo> walls;
    const int rc = Svc()->NetKBGetXWWall(walls);
    // On failure the old list stays and the model is not touched.
    if (rc == 0)
        m_model->ChangeEntries(
            [&] { m_entries = QList<CNetKBXWWallInfo>(walls.begin(), walls.end()); });
    return rc;
}

void KeyboardXWWallCfg::DropEntries(const QList<int>& positions)
{
    QList<CNetKBXWWallInfo> gone;
    // Values are collected before any removal, since removing one entry would shift the positions
    // after it.
    for (int position : positions)
        gone << m_entries.at(position);
    m_model->ChangeEntries([&] {
        for (const CNetKBXWWallInfo& entry : qAsConst(gone))
            m_entries.removeAll(entry);
    });
}

int KeyboardXWWallCfg::RemoveEntry(int position)
{
    // The library is asked by keyboard number, not by wall id.
    return Svc()->NetKBRemoveXWWall(m_entries.at(position).keyboardNo);
}

void KeyboardXWWallCfg::on_btn_AddXWWallInfo_clicked()
{
    Keyboard_XWWall_Dlg picker(this);
    if (picker.exec() == QDialog::Accepted)
        Reload();
    // The ticks are cleared whether the picker was accepted or cancelled.
    m_model->UncheckAllEntries();
}

void KeyboardXWWallCfg::on_btn_ModifyXWWallInfo_clicked()
{
    const int position = EditPosition();
    if (position < 0)
        return;
    KeyboardXWWallModDlg editor(this);
    // Both objects live on one thread, so the editor's signal is delivered directly inside its OK
    // handler, before exec returns; m_edited therefore holds the new entry when Accepted is
    // checked.
    connect(&editor, &KeyboardXWWallModDlg::sendCurrentWallInfo, this,
            &KeyboardXWWallCfg::modifyXWWallIno);
    editor.SetWallInfo(m_entries.at(position), m_model->Numbers());
    if (editor.exec() == QDialog::Accepted) {
        // The library decides first: a refused edit leaves the row as it was.
        const int rc = Svc()->NetKBModifyXWWall(m_edited);
        if (rc != 0)
            ShowFailure(rc);
        else
            m_model->ChangeEntries([&] { m_entries[position] = m_edited; });
    }
    m_model->UncheckAllEntries();
}

void KeyboardXWWallCfg::on_btn_DelXWWallInfo_clicked()
{
    DeleteChecked();
}

void KeyboardXWWallCfg::on_XWWallTableView_doubleClicked(const QModelIndex&)
{
    on_btn_ModifyXWWallInfo_clicked();
}

void KeyboardXWWallCfg::mouseEnterXWWallInfoView(const QModelIndex& index)
{
    OnHover(index);
}

void KeyboardXWWallCfg::onXWWallInfoViewHeaderClicked(int section)
{
    OnHeaderPressed(section);
}

void KeyboardXWWallCfg::onFilter(const QString& text)
{
    OnFilter(text);
}

void KeyboardXWWallCfg::modifyXWWallIno(CNetKBXWWallInfo& wall)
{
    m_edited = wall;
}

void KeyboardXWWallCfg::refreshSlot()
{
    Reload();
}
