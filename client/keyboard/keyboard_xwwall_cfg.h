#pragma once

#include "keyboard/keyboard_table_cfg.h"

#include "netkb_records.h"

#include <QList>

class XWWallInfoModelEx;

namespace Ui {
class KeyboardXWWallCfg;
}

// The numbered video walls of the keyboard page: added through the wall picker, their number
// changed through the editor, deleted; reloaded on update kinds 128 and 32768.
class KeyboardXWWallCfg : public KeyboardTableCfg
{
    Q_OBJECT

public:
    explicit KeyboardXWWallCfg(QWidget* parent);
    ~KeyboardXWWallCfg() override;

    void LoadXWWallInfo();

public slots:
    void on_btn_AddXWWallInfo_clicked();
    void on_btn_ModifyXWWallInfo_clicked();
    void on_btn_DelXWWallInfo_clicked();
    void on_XWWallTableView_doubleClicked(const QModelIndex& index);
    void mouseEnterXWWallInfoView(const QModelIndex& index);
    void onXWWallInfoViewHeaderClicked(int section);
    void onFilter(const QString& text);
    void modifyXWWallIno(CNetKBXWWallInfo& wall);
    void refreshSlot();

protected:
    int FetchEntries() override;
    void DropEntries(const QList<int>& positions) override;
    int RemoveEntry(int position) override;

private:
    Ui::KeyboardXWWallCfg* ui;          // owned
    QList<CNetKBXWWallInfo> m_entries;  // in display order
    XWWallInfoModelEx* m_wallModel;     // owned by this widget
    CNetKBXWWallInfo m_edited;          // what the editor sent last
};
