#pragma once

#include <QList>
#include <QTableView>

struct DiskDistributeItem;
class DiskDistributeDelegate;

// The disks as rows, where dragging across a row's bar in column 1 assigns an amount of the
// disk's free capacity. The caller owns both lists and reads the amounts on data_changed.
class DevDiskTableView : public QTableView
{
    Q_OBJECT

public:
    explicit DevDiskTableView(QWidget* parent = nullptr);

    void SetData(QList<DiskDistributeItem>* items, QList<int>* amounts);
    DiskDistributeDelegate* delegate() const { return m_delegate; }

    // The amount a drag to x assigns, from the widths of columns 0 and 1; false when x is
    // at or left of the bar's start, or the disk has no capacity.
    static bool DragAmount(const DiskDistributeItem& item, int column0Width, int column1Width,
                           int x, int& amount);

signals:
    void data_changed(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    DiskDistributeDelegate* m_delegate;           // child
    QList<DiskDistributeItem>* m_items = nullptr; // not owned
    QList<int>* m_amounts = nullptr;              // not owned
};
