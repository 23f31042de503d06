#pragma once

#include "rec_plan_records.h"

#include <QWidget>

class QLineEdit;

namespace Ui {
class TimeSection;
}

// One period typed to the minute: start hour and minute, end hour and minute.
class TimeSection : public QWidget
{
    Q_OBJECT

public:
    explicit TimeSection(QWidget* parent = nullptr);
    ~TimeSection() override;

    void fromPeriod(const CTimePeriodBean& period);
    void toPeriod(CTimePeriodBean& period) const;
    // Milliseconds since midnight, -1 for a time that is not valid.
    void readTimes(int& start, int& end) const;
    void setError(bool on);
    static void padTwoDigits(QLineEdit* edit);

signals:
    void editingFinished();

private slots:
    void OnStartHEditFinished();
    void OnStartMEditFinished();
    void OnEndHEditFinished();
    void OnEndMEditFinished();
    void OnTimeChanged();

private:
    void finish(QLineEdit* edit);

    Ui::TimeSection* ui; // owned
};
