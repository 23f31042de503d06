/*
 * Table cell keeping a 64-bit value beside its text, centred, with every item flag cleared.
 */
#include "download/by_file_item.h"

ByFileItem::ByFileItem(const QString& text, qint64 value)
    : QTableWidgetItem(text)
    , m_value(value)
{
    setTextAlignment(Qt::AlignCenter);
    setFlags(Qt::NoItemFlags);
}

ByFileItem::~ByFileItem() = default;
