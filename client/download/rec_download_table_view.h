#pragma once

#include "common/table_view_ex.h"

// The download table: presses on the button cells become row and column signals.
class RecDownloadTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit RecDownloadTableView(QWidget* parent = nullptr);

signals:
    // Columns 4 and 5: play, resume or stop.
    void btn_operator(int row, int column);
    // Columns 6 and 7: open folder or delete.
    void btn_openfolder_del(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
