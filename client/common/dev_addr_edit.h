#pragma once

#include "common/custom_edit.h"

// A device address: 1 to 128 characters of any kind.
class DevAddrEdit : public CustomEdit
{
    Q_OBJECT

public:
    explicit DevAddrEdit(QWidget* parent = nullptr);
};
