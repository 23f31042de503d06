#pragma once

#include <QWidget>

// The History tab of the alarm records page; its query and table come later.
class AlarmRecordHistory : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordHistory(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    // After every login.
    void resetView() {}
};
