#pragma once

#include "svc_types.h"

#include <QStringList>
#include <QWidget>

class DevicePanel;
class QTableWidget;

namespace Ui {
class AlarmConfigLinkTab;
}

// What the live view, preset and alarm output tabs of the trigger actions step share: a
// channel tree, an add button that copies the checked channels into the action table
// within the limits of LinkAddRule, and a delete button for the checked rows.
class AlarmConfigLinkTab : public QWidget
{
    Q_OBJECT
public:
    struct Columns
    {
        QStringList labels; // after the "√" column
        int secondWidth = 95;
        bool centred = false;
    };
    AlarmConfigLinkTab(const QString& formName, const Columns& columns, DevicePanel* panel,
                       QWidget* parent);
    ~AlarmConfigLinkTab() override;

    QTableWidget* table() const;
    DevicePanel* panel() const { return m_panel; }
    bool IsAllChecked() const;
    // The channel of a row; false for a row whose channel could not be read.
    bool RowChannel(int row, CHN_ID& channel) const;

public slots:
    void checkAll(int col);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();

protected:
    void ClearRows();
    // Appends a row for the channel; value is the play time or preset of the new row.
    void AppendActionRow(CHN_ID channel, int value);
    // Fills the row's editor column; nothing for a table of two columns.
    virtual void AddRowEditor(int row, CHN_ID channel, int value) = 0;
    // The number of actions of this kind the plan's other sources hold.
    virtual qint32 AskOtherActionCount() = 0;

private:
    void AddActionRow(int row, CHN_ID channel, int value);

    Ui::AlarmConfigLinkTab* ui; // owned
    DevicePanel* m_panel;       // child
};
