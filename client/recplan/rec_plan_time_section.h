#pragma once

#include "rec_plan_records.h"

#include <QWidget>

class QComboBox;
class TimeSection;

namespace Ui {
class RecPlanTimeSection;
}

// The strip under the current row of the week plan table: the row's eight periods typed to
// the minute and checked, its copy-to choice, the holiday delete button, and the resource
// choices of the patrol-plan mode.
class RecPlanTimeSection : public QWidget
{
    Q_OBJECT

public:
    explicit RecPlanTimeSection(QWidget* parent = nullptr);
    ~RecPlanTimeSection() override;

    void showPeriods(const CTimePeriods& periods);
    void readPeriods(CTimePeriods& periods) const;
    QString resourceText(int period) const;
    void setResourceList(const QStringList& list);
    void setResourceCombosVisible(bool on);
    void setCopyToList(const QStringList& list);
    void addCopyToItem(const QString& text);
    void setCopyToEnabled(bool on);
    void setDeleteVisible(bool on);
    TimeSection* section(int k) const;
    QComboBox* copyToBox() const;

signals:
    void del_row();
    void copy_to(int index);
    void sel_resource(int period);
    void edit_timesection();

public slots:
    void on_oDeleteBtn_clicked();
    void on_comboBox_activated(int index);
    void on_comboBox1_activated(int);
    void on_comboBox2_activated(int);
    void on_comboBox3_activated(int);
    void on_comboBox4_activated(int);
    void on_comboBox5_activated(int);
    void on_comboBox6_activated(int);
    void on_comboBox7_activated(int);
    void on_comboBox8_activated(int);
    void OnTimeEdited();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QComboBox* resourceBox(int k) const;

    Ui::RecPlanTimeSection* ui; // owned
};
