#pragma once

#include "common/id_check_model.h"

#include "device_records.h"

#include <QList>

// The decoding devices: "√", name, address, model, type, status. Checks are device ids and
// survive reloads.
class DecoderDevModelEx : public IdCheckModel
{
    Q_OBJECT

public:
    DecoderDevModelEx(QTableView* view, QList<CDeviceBean>* devices, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces the page's list inside a model reset; checks stay.
    void SetDevices(const QList<CDeviceBean>& devices);
    void ToggleAllChecks() { CheckAll(); }
    void SetCheckedIds(const QList<int>& ids) { m_checkedIds = ids; }

    // "ADU" or "CDU" for the decoders the library identifies, else empty.
    static QString TypeText(int deviceClass, int deviceType);

protected:
    int IdAt(int row) const override;
    void SwapRows(int a, int b) override;

private:
    QList<CDeviceBean>* m_devices; // not owned
};
