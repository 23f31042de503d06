#pragma once

#include "base/dialog_ex.h"

#include <QList>

class AlarmSubTypeModel;
class TreeModel;

namespace Ui {
class AlarmSubType;
}

// Chooses up to 16 alarm sub types for the history filter: the offered ones as a searchable
// tree, the chosen ones as a table.
class AlarmSubType : public DialogEx
{
    Q_OBJECT
public:
    static const int kMaxSubTypes = 16;

    explicit AlarmSubType(QWidget* parent);
    ~AlarmSubType() override;

    void SetSelected(const QList<qint64>& ids);
    void GetSelected(QList<qint64>& ids) const;

    // For the dialog's tests.
    TreeModel* treeModel() const { return m_treeModel; }
    AlarmSubTypeModel* tableModel() const { return m_tableModel; }

public slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_FilterAlarm(const QString& text);
    void on_FilterList(const QString& text);
    void onTableViewHeaderClicked(int column);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void BuildTree(bool rebuild);

    Ui::AlarmSubType* ui;             // owned
    TreeModel* m_treeModel;           // owned
    QString m_treeKeyword;
    QList<qint64> m_selected;
    AlarmSubTypeModel* m_tableModel;  // owned
};
