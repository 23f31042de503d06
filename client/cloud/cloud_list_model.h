#pragma once

#include "cloud/cloud_tick_list.h"
#include "common/model_ex.h"

#include "device_records.h"

#include <QList>

// The table model of a cloud device list: the owner's device list with a check column whose
// ticks are device ids in ticking order. The derived models give the columns and colours.
class CloudListModel : public ModelEx
{
    Q_OBJECT

public:
    CloudListModel(QTableView* view, QList<CDeviceBean>* devices, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    CloudTickList& ticks() { return m_ticks; }
    const CloudTickList& ticks() const { return m_ticks; }
    // The header press on the check column.
    void ToggleCheckAll();

public slots:
    void OnChangePos(int a, int b);

protected:
    virtual QVariant displayText(const CDeviceBean& device, int column) const = 0;
    virtual bool rowOnline(const CDeviceBean& device) const = 0;
    // The local name, asked of the library on every request.
    static QString localName(qint64 id);

    QList<CDeviceBean>* m_devices; // not owned

private:
    CloudTickList m_ticks;
};
