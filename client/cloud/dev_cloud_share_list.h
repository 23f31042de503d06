#pragma once

#include "cloud/cloud_tick_list.h"

#include "device_records.h"
#include "svc_types.h"

#include <QWidget>

#include <list>

class QLabel;
class QPushButton;
class QTableView;

// What the shared cloud device lists offer their page and dialog: a title that folds the
// table, the count of the devices of their kind, and the ticks. The shared device lists
// themselves grow from it.
class DevCloudShareList : public QWidget
{
    Q_OBJECT

public:
    DevCloudShareList(tagDevCloudType kind, QWidget* parent);

    void RefreshDevList();
    void UpdateDevList(const std::list<CDeviceBean>& devices, bool clearChecks);
    void SetTableVisible(bool visible);
    bool IsTableVisible() const;
    int deviceCount() const { return static_cast<int>(m_devices.size()); }

signals:
    void click_title();
    void devManage_sig(const std::list<DEV_ID>& ids, bool manage);

public slots:
    void upateCheckedList(CHN_ID id);

private:
    void ShowCount();

    const tagDevCloudType m_kind;
    std::list<CDeviceBean> m_devices;
    CloudTickList m_ticks;
    QPushButton* m_title; // child
    QTableView* m_table;  // child: oTableView
};
