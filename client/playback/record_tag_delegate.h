#pragma once

#include "playback/result_row_delegate.h"

// Paints the tag tree of the playback page: channel rows with their tags beneath, a tag row
// with its name above its time.
class RecordTagDelegate : public ResultRowDelegate
{
    Q_OBJECT

public:
    static int TextX(bool checkable, bool groupRow);
    // The time text of a tag: the last "$"-separated part of its id; empty for an empty id.
    static QString TagTimeText(const QString& id);

    RecordTagDelegate(bool checkable, bool optionFlag, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool isTallRow(const TreeItem& item) const override;
};
