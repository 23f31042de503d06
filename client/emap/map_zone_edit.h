#pragma once

#include "base/dialog_ex.h"
#include "emap_records.h"

namespace Ui {
class MapZoneEdit;
}

class MapPicManage;

// Adds or changes a map or hot zone: its name, its picture from the library and, for a
// zone, its colour. Stores the element itself and closes only when the store succeeded.
class MapZoneEdit : public DialogEx
{
    Q_OBJECT
public:
    MapZoneEdit(const CEmapPointBean& element, QWidget* parent);
    ~MapZoneEdit() override;

    MapPicManage* picList() const;

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::MapZoneEdit* ui; // owned
    CEmapPointBean m_element;
    bool m_adding = false;
};
