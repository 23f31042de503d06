#pragma once

#include <QTableWidget>

class QCheckBox;

// An item table whose column 0 holds a check box in every row (bare, or as the second child
// of a container); a click on the column-0 header checks or unchecks all rows.
class CustomTableWdt : public QTableWidget
{
    Q_OBJECT

public:
    explicit CustomTableWdt(QWidget* parent = nullptr);

    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool on);
    bool AreAllRowsChecked() const;
    void SetCheckAllEnabled(bool on);

public slots:
    void CheckAllTableRow(int column);

private:
    QCheckBox* RowCheckBox(int row) const;

    bool m_checkAllEnabled = true;
};
