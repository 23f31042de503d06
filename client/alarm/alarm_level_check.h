#pragma once

#include <QWidget>

namespace Ui {
class AlarmLevelCheck;
}

// The check item of one alarm level: its text beside a small square of its colour.
class AlarmLevelCheck : public QWidget
{
    Q_OBJECT
public:
    AlarmLevelCheck(int level, QWidget* parent);
    ~AlarmLevelCheck() override;

    bool isChecked() const;
    // Emits nothing.
    void setChecked(bool on);

    const int level;

signals:
    // Only a click of the user.
    void clicked();

private:
    Ui::AlarmLevelCheck* ui; // owned
};
