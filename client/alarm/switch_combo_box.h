#pragma once

#include "alarm/link_picker_combo_box.h"

// The alarm output a linkage row triggers.
class SwitchComboBox : public LinkPickerComboBox
{
    Q_OBJECT

public:
    explicit SwitchComboBox(QWidget* parent = nullptr);

protected:
    void ReadList(std::list<CResourceBean>& list) override;
};
