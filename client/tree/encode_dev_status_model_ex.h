#pragma once

#include "common/model_ex.h"
#include "tree/c_dev_status_bean.h"

#include <QList>

// The six columns of the device status window over the window's displayed rows.
class EncodeDevStatusModelEx : public ModelEx
{
    Q_OBJECT

public:
    static constexpr int kIsDeviceRole = 255;
    static constexpr int kExpandRole = 256;

    EncodeDevStatusModelEx(QTableView* view, QList<CDevStatusBean>* rows, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The disk column of a recorder: "Normal(free GB/total GB)" and the like.
    static QString DiskText(const CDiskListInfo& disks);

private:
    QVariant display(const CDevStatusBean& row, int column) const;

    QList<CDevStatusBean>* m_rows; // not owned
};
