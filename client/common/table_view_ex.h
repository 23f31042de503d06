#pragma once

#include <QTableView>

// The view of every record table: whole rows, several at once, no grid, no editing, rows
// 30 px high; the check boxes of column 0 follow the selection; the mouse drives the
// model's hover row.
class TableViewEx : public QTableView
{
    Q_OBJECT

public:
    explicit TableViewEx(QWidget* parent = nullptr);

    // Column 0 is a check column (no sort arrow there); turns sorting on.
    void SetCheckable(bool on);

signals:
    void mouse_over_reset();

public slots:
    void onHeaderClicked(int section);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FollowSelectionWithChecks(QMouseEvent* event);

    bool m_checkable = true;
};
