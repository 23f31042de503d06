#pragma once

#include <QObject>
#include <QString>

class CustomComboBox;
class CustomLineEdit;
class QTableWidgetItem;

// One row of the OSD table: its cell widgets, its accepted content text, and two signals
// for the page. The table owns the widgets once the page put them in; the page deletes the
// row object.
class TableRowDataOsd : public QObject
{
    Q_OBJECT
public:
    explicit TableRowDataOsd(int row);

    void SetAreaCount(int count);
    // The first `count` codes of the list that have a text, in their order.
    void SetContentTypes(const int* codes, int count);
    void Clear();

    QTableWidgetItem* m_pItem = nullptr;         // the table's once placed
    CustomComboBox* m_pAreaCombo = nullptr;      // the table's once placed
    CustomComboBox* m_pContentCombo = nullptr;   // the table's once placed
    CustomLineEdit* m_pContentEdit = nullptr;    // m_pContentCombo's
    QString m_strContent;
    int m_nRow = 0;

signals:
    void signalSelectRow(int row);
    void signalContentChanged();

public slots:
    void onRowPressed();
    void slotContentChanged();
    void onContentEdited();
};
