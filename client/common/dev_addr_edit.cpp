/*
 * Sets up a Text edit for 1 to 128 characters of any kind.
 */
#include "common/dev_addr_edit.h"

namespace {
const int kMaxAddressLength = 128;
}

DevAddrEdit::DevAddrEdit(QWidget* parent)
    : CustomEdit(parent)
{
    SetEditType(Text, kMaxAddressLength, 1);
}
