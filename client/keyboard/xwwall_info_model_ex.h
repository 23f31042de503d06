#pragma once

#include "keyboard/keyboard_info_model.h"

#include "netkb_records.h"

#include <QList>

// The video wall table of the keyboard page: check, keyboard number, "decoder-wall".
class XWWallInfoModelEx : public KeyboardInfoModel
{
    Q_OBJECT

public:
    XWWallInfoModelEx(QTableView* view, QList<CNetKBXWWallInfo>* entries, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // "%1-%2": the decoding device's name and the wall's, as the library gives them now.
    static QString WallText(long long wallId);

protected:
    int IdAt(int row) const override { return m_entries->at(row).keyboardNo; }
    void SwapRows(int a, int b) override { m_entries->swapItemsAt(a, b); }

private:
    QList<CNetKBXWWallInfo>* m_entries; // not owned
};
