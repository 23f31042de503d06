#pragma once

#include "base/wait_task_dialog.h"

#include "device_records.h"

#include <QList>

namespace Ui {
class DevEncodeInfo;
}

// Adds encoding devices by hand: one by address or DDNS domain at once, or an address range
// as a task, to the default group or a chosen one; remembers the login of the last attempt.
class DevEncodeInfo : public WaitTaskDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxEncoders = 64;

    explicit DevEncodeInfo(QWidget* parent);
    ~DevEncodeInfo() override;

    void OnTaskFinished(int result, TaskThread* task) override;

    // The records of the range, at most room of them, named by address in ascending order.
    static QList<CDeviceBean> RangeRecords(const CDeviceBean& model, quint32 start, quint32 end,
                                           int room);

public slots:
    void on_oSingle_clicked();
    void on_oMultiple_clicked();
    void on_oDdns_clicked();
    void OnAddToDefault();
    void OnAddToGroup();
    void on_oCancelBtn_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyMode(bool single, bool ddns);
    void LoadUserInfo();
    void SaveUserInfo();
    bool CheckInput();
    // Adds and then saves the login; closes unless a range task runs or was refused.
    void AddAndSave(long long groupId);
    // False when nothing was started or tried, so the dialog stays.
    bool AddDevices(long long groupId);
    void AddOneDevice(CDeviceBean& device, long long groupId);

    Ui::DevEncodeInfo* ui; // owned
    bool m_single = true;
};
