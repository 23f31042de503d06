#pragma once

#include "cloud/cloud_share_dev_item.h"
#include "cloud/cloud_tick_list.h"
#include "common/model_ex.h"

#include "device_records.h"

#include <QList>

// The table model of a cloud device list: the owner's device list with a check column whose
// ticks are device ids in ticking order. The derived models give the columns and colours;
// CloudListModelOf gives the device list.
class CloudListModel : public ModelEx
{
    Q_OBJECT

public:
    CloudListModel(QTableView* view, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    virtual int deviceCount() const = 0;
    virtual const CDeviceBean& deviceAt(int row) const = 0;

    CloudTickList& ticks() { return m_ticks; }
    const CloudTickList& ticks() const { return m_ticks; }
    // The header press on the check column.
    void ToggleCheckAll();
    // The single-device rule: the row of the one ticked device; -1 when not exactly one is
    // ticked (oneTicked false) or when no row has it (oneTicked true).
    int singleRow(bool& oneTicked) const;

public slots:
    void OnChangePos(int a, int b);

protected:
    virtual QVariant displayText(int row, int column) const = 0;
    virtual bool rowOnline(const CDeviceBean& device) const = 0;
    virtual void swapRows(int a, int b) = 0;
    // The state filter of the managed lists: rows whose text in column holds the keyword.
    void FilterColumn(const QString& keyword, int column);
    // The local name, asked of the library on every request.
    static QString localName(qint64 id);
    // The end of a share as the library writes local times, asked on every request.
    static QString expiryText(const CloudShareDevItem& item);

private:
    CloudTickList m_ticks;
};

inline const CDeviceBean& CloudDeviceOf(const CDeviceBean& device)
{
    return device;
}

inline const CDeviceBean& CloudDeviceOf(const CloudShareDevItem& item)
{
    return item.device;
}

// A cloud list model over the owner's list of devices or shared device records.
template <class Item>
class CloudListModelOf : public CloudListModel
{
public:
    CloudListModelOf(QTableView* view, QList<Item>* items, QObject* parent)
        : CloudListModel(view, parent)
        , m_items(items)
    {
    }

    int deviceCount() const override { return m_items ? m_items->size() : 0; }
    const CDeviceBean& deviceAt(int row) const override { return CloudDeviceOf(m_items->at(row)); }

protected:
    const Item& itemAt(int row) const { return m_items->at(row); }
    void swapRows(int a, int b) override { m_items->swapItemsAt(a, b); }

private:
    QList<Item>* m_items; // not owned
};
