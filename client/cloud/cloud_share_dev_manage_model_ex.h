#pragma once

#include "cloud/cloud_list_model.h"

// Every device shared with the cloud account: "√", "Added", name, model, address, owner, end
// of the share and the cloud's own online state; the state filter searches the Status column.
class CloudShareDevManageModelEx : public CloudListModelOf<CloudShareDevItem>
{
    Q_OBJECT

public:
    CloudShareDevManageModelEx(QTableView* view, QList<CloudShareDevItem>* devices,
                               QObject* parent);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    void Filter(const QString& keyword) override;

protected:
    QVariant displayText(int row, int column) const override;
    bool rowOnline(const CDeviceBean& device) const override;
};
