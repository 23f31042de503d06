#pragma once

#include "base/dialog_ex.h"

#include "device_records.h"

#include <vector>

namespace Ui {
class DevCloudShareList;
}

// "My Sharing Records": the cloud account's shares of its own devices; a click on a row's
// "Cancel Sharing" withdraws that share at once.
class DevCloudShareList : public DialogEx
{
    Q_OBJECT

public:
    explicit DevCloudShareList(QWidget* parent = nullptr);
    ~DevCloudShareList() override;

    void loadShareList();

public slots:
    void on_btnClose_clicked();
    void on_tableWidget_cellClicked(int row, int column);

private:
    Ui::DevCloudShareList* ui; // owned
    std::vector<CShareDevInfo> m_shares; // row r is element r
};
