#pragma once

#include <QList>
#include <QStyledItemDelegate>

struct DiskDistributeItem;

// Paints a disk row: the name, a bar of the used (red), allocated (blue) and assigned (green)
// parts with the drag marker below it and the total above, and the resulting share.
class DiskDistributeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Where the bar's parts end, from a cell's left edge L and width W.
    struct Bar
    {
        int usedEnd = 0;
        int allocatedEnd = 0;
        int assignedEnd = 0; // the marker hangs here
    };

    explicit DiskDistributeDelegate(QObject* parent);

    void SetData(QList<DiskDistributeItem>* items, QList<int>* amounts);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // A disk of total 0 has no parts: every end is L.
    static Bar BarOf(const DiskDistributeItem& item, int amount, int left, int width);

private:
    QList<DiskDistributeItem>* m_items = nullptr; // not owned
    QList<int>* m_amounts = nullptr;              // not owned
};
