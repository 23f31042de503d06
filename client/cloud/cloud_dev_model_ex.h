#pragma once

#include "cloud/cloud_list_model.h"

// The own managed cloud devices: "√", cloud and local name, model, configuration, address,
// status and the operation column.
class CloudDevModelEx : public CloudListModelOf<CDeviceBean>
{
    Q_OBJECT

public:
    static constexpr int kOperationColumn = 7;

    CloudDevModelEx(QTableView* view, QList<CDeviceBean>* devices, QObject* parent);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Status 4 reads as a timed-out request.
    static QString StatusText(int status);

protected:
    QVariant displayText(int row, int column) const override;
    bool rowOnline(const CDeviceBean& device) const override;
};
