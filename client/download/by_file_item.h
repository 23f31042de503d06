#pragma once

#include <QTableWidgetItem>

// A result table cell that carries a 64-bit value (a channel id, a time, a type) beside its
// text; centred and neither selectable nor editable.
class ByFileItem : public QTableWidgetItem
{
public:
    ByFileItem(const QString& text, qint64 value);
    ~ByFileItem() override;

    qint64 value() const { return m_value; }

private:
    qint64 m_value;
};
