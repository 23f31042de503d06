#pragma once

#include <QListWidgetItem>

// A list entry that joins its list at once and carries its own copy of the record it shows;
// the views read the record back (and may fill pictures into it) when an entry is opened.
template<class Record>
class RecordListWidgetItem : public QListWidgetItem
{
public:
    RecordListWidgetItem(QListWidget* list, const Record& record)
        : QListWidgetItem(list, QListWidgetItem::Type)
        , m_record(record)
    {
    }

    Record& record() { return m_record; }
    const Record& record() const { return m_record; }

private:
    Record m_record;
};
