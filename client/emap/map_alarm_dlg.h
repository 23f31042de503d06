#pragma once

#include <QDialog>

class QTimer;

namespace Ui {
class MapAlarmDlg;
}

// The pop-up listing the current alarms of one map element, "time  type" a line, reread
// every 500 ms while it is open.
class MapAlarmDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MapAlarmDlg(QWidget* parent);
    ~MapAlarmDlg() override;

    void ShowAlarms(long long elementId);
    void ResumeRefresh();
    bool refreshing() const;
    long long elementId() const { return m_elementId; }
    QString text() const;

public slots:
    void setAlarmTxt();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::MapAlarmDlg* ui; // owned
    QTimer* m_refresh = nullptr;
    long long m_elementId = 0;
};
