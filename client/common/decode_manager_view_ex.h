#pragma once

#include "common/table_view_ex.h"

#include <vector>

// The device table with four operation buttons per row (edit, configuration, remote
// configuration, restart) in column 7 or 8: it keeps each row's operation cell as last
// painted and the button under the pointer, and emits one signal per pressed button.
class DecodeManagerViewEx : public TableViewEx
{
    Q_OBJECT

public:
    explicit DecodeManagerViewEx(QWidget* parent = nullptr);

    void setRowButtonRect(const QRect& rect, const QModelIndex& index);
    QRect rowButtonRect(int row) const;
    // The picture of button (0 to 3) of a row: active while the pointer is over it.
    QString getOperatorIcon(int row, int button) const;
    int hoveredButton(int row) const;
    void resetHoverState();

    // The button (1 to 4) at x in a cell whose left edge is left, 0 between and beside them.
    static int ButtonAt(int x, int left);

signals:
    void sigDevEdit();
    void sigOpenCfgDlg();
    void sigRemote();
    void sigRestart();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The row buttons name what they do.
    bool viewportEvent(QEvent* event) override;

private:
    static bool IsOperationColumn(int column) { return column == 7 || column == 8; }
    void SetHover(int row, int button);
    void ChecksFollowSelection();
    QModelIndex ClickedIndex(QMouseEvent* event);

    // A row's painted operation cell and hovered button (0 none, 1 to 4).
    struct RowButtons
    {
        QRect rect;
        int hovered = 0;
    };
    // The row's state, the store grown to hold it; null for a negative row.
    RowButtons* Row(int row);
    const RowButtons* Row(int row) const;

    // Grows with the rows painted, so every row of a large model has its buttons.
    std::vector<RowButtons> m_rows;
    int m_hoverRow = 0;
};
