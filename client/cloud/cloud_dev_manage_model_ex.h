#pragma once

#include "cloud/cloud_list_model.h"

// Every own cloud device: "√", "Added", cloud and local name, model, address and the cloud's
// own online state; the state filter searches the Status column only.
class CloudDevManageModelEx : public CloudListModelOf<CDeviceBean>
{
    Q_OBJECT

public:
    CloudDevManageModelEx(QTableView* view, QList<CDeviceBean>* devices, QObject* parent);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    void Filter(const QString& keyword) override;

protected:
    QVariant displayText(int row, int column) const override;
    bool rowOnline(const CDeviceBean& device) const override;
};
