#pragma once

#include "alarm/link_picker_combo_box.h"

// The PTZ preset a linkage row goes to.
class AlarmPresetComboBox : public LinkPickerComboBox
{
    Q_OBJECT

public:
    explicit AlarmPresetComboBox(QWidget* parent = nullptr);

protected:
    void ReadList(std::list<CResourceBean>& list) override;
};
