#pragma once

#include "playback/result_row_delegate.h"

// Paints the recording-file and lock trees of the playback page: channel rows with their
// files beneath, a file row with its source icon and its time range on two lines.
class FileItemDelegate : public ResultRowDelegate
{
    Q_OBJECT

public:
    // Where a row's text starts: channel rows (8) and organisation rows (1) apart.
    static int TextX(bool checkable, int nodeType);

    FileItemDelegate(bool checkable, bool optionFlag, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool isTallRow(const TreeItem& item) const override;
};
