#pragma once

#include <QTableView>

// The permission table's view: a release switches the row and, on the tick column, reports
// the tick after the delegate changed it.
class PrivilegeView : public QTableView
{
    Q_OBJECT

public:
    explicit PrivilegeView(QWidget* parent = nullptr);

    bool checkOnClick = true;

signals:
    void switch_row(const QModelIndex& index);
    void click_check(const QModelIndex& index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
