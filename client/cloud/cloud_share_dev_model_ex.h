#pragma once

#include "cloud/cloud_list_model.h"

// The shared devices the client manages: "√", name, model, configuration, address, status,
// owner, end of the share and the operation column.
class CloudShareDevModelEx : public CloudListModelOf<CloudShareDevItem>
{
    Q_OBJECT

public:
    static constexpr int kOperationColumn = 8;

    CloudShareDevModelEx(QTableView* view, QList<CloudShareDevItem>* devices, QObject* parent);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The status as it is: unlike the own devices, no code reads as another.
    static QString StatusText(int status);

protected:
    QVariant displayText(int row, int column) const override;
    bool rowOnline(const CDeviceBean& device) const override;
};
