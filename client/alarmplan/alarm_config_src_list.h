#pragma once

#include "alarmplan/alarm_src_model.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

namespace Ui {
class AlarmConfigSrcList;
}

// The alarm sources chosen for a plan, with a type filter and a keyword search. Editable
// (ticks and a delete button) in the source step, read-only in the trigger actions step,
// where it tells which source the operator clicked.
class AlarmConfigSrcList : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigSrcList(QWidget* parent);
    ~AlarmConfigSrcList() override;

    void SetEditable(bool editable);
    // Replaces the entries, numbered from 0. A read-only list selects and reports its first.
    void SetSources(const QList<CAlarmSrcBean>& sources);
    // Appends the sources not listed yet, numbered on from the highest number.
    void AddSources(const QList<CAlarmSrcBean>& sources);
    void GetSources(QList<CAlarmSrcBean>& out) const;
    int GetSourceCount() const { return m_items.size(); }

    // For the list's tests.
    AlarmSrcModel* model() const { return m_model; }
    const QList<AlarmSrcItem>& items() const { return m_items; }

signals:
    void click_alarm_src(CAlarmSrcBean& source);

public slots:
    void on_btnSearch_clicked();
    void OnClickTable(QModelIndex index);
    void on_btnDel_clicked();
    void onTableViewHeaderClicked(int section);
    void on_oKeyEdit_returnPressed();

private:
    bool IsEditable() const;

    Ui::AlarmConfigSrcList* ui; // owned
    QList<AlarmSrcItem> m_items; // in table order
    AlarmSrcModel* m_model;      // owned
    bool m_editable = true;
};
