#pragma once

#include "common/model_ex.h"

#include "device_records.h"

#include <QList>

// The encoding devices: "√", name, address, status, model, configuration, version and the
// operation column. Checks are 64-bit device ids in the order they were checked and
// survive reloads.
class EncodeDevModelEx : public ModelEx
{
    Q_OBJECT

public:
    static constexpr int kColumns = 8;
    static constexpr int kOperationColumn = 7;

    EncodeDevModelEx(QTableView* view, QList<CDeviceBean>* devices, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Replaces the page's list inside a model reset; checks stay.
    void SetDevices(const QList<CDeviceBean>& devices);
    // Checks every visible row, or clears all checks when every visible row is checked.
    void ToggleAllChecks();
    const QList<qint64>& CheckedIds() const { return m_checkedIds; }
    void ClearChecked() { m_checkedIds.clear(); }
    void SetCheckedIds(const QList<qint64>& ids) { m_checkedIds = ids; }

    static QString StatusText(int status);
    static QColor StatusColor(int status);

public slots:
    void OnChangePos(int a, int b);

private:
    void InitHeaders();

    QList<CDeviceBean>* m_devices; // not owned
    QList<qint64> m_checkedIds;
};
