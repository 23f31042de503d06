#pragma once

#include "wall_records.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class AlarmConfigWallModel;

namespace Ui {
class AlarmConfigWall;
}

// The list of alarm-to-wall tasks: name and wall; adds and edits them in the task editor,
// deletes the checked ones and filters by keyword.
class AlarmConfigWall : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigWall(QWidget* parent);
    ~AlarmConfigWall() override;

    // Reads every task again; a failure leaves the list empty. No task stays checked.
    void LoadTasks();

    // For the list's tests.
    AlarmConfigWallModel* model() const { return m_model; }
    const QList<CVideoWallSceneInfo>& tasks() const { return m_tasks; }

public slots:
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString text);
    void showContextMenu(QPoint pos);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    void OpenEditor(qint64 taskId);

    Ui::AlarmConfigWall* ui;              // owned
    QList<CVideoWallSceneInfo> m_tasks;   // in the table's row order
    AlarmConfigWallModel* m_model;        // owned
};
