/*
 * Table model over a list of decoding devices that the page owns and the model reaches through a
 * pointer. Column 0 is the check column, whose state comes from the id-based checks of
 * IdCheckModel; IdAt and SwapRows give that base class a row's id and a way to reorder the page's
 * list. SetDevices writes a new list through the pointer inside a model reset, so the page and the
 * model share the same rows.
 */
#include "devices/decoder_dev_model_ex.h"

#include "common/shared_tables.h"
#include "devices/group_dev_model_ex.h"

#include "svc_types.h"

DecoderDevModelEx::DecoderDevModelEx(QTableView* view, QList<CDeviceBean>* devices,
                                     QObject* parent)
    : IdCheckModel(view, parent)
    , m_devices(devices)
{
    m_headerTexts << QStringLiteral("√") << tr("Device Name") << tr("IP Address") << tr("Model")
                  << tr("Type") << tr("Status");
    SetIpColumn(2);
}

int DecoderDevModelEx::rowCount(const QModelIndex& parent) const
{
    // Flat table: a valid parent has no children, and with no list there are no rows.
    return parent.isValid() || !m_devices ? 0 : m_devices->size();
}

int DecoderDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 6;
}

QString DecoderDevModelEx::TypeText(int deviceClass, int deviceType)
{
    // Example: class 1 with type 128 gives "ADU"; class 2 with type 128 gives an empty text.
    if (deviceClass != 1)
        return QString();
    if (deviceType == 129)
        return QStringLiteral("CDU");
    if (deviceType == 128)
        return QStringLiteral("ADU");
    return QString();
}

QVariant DecoderDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_devices || index.row() < 0 || index.column() < 0
        || index.row() >= m_devices->size())
        return QVariant();
    const CDeviceBean& device = m_devices->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0: return QString();
        case 1: return QString::fromUtf8(device.name.c_str());
        case 2:
            return QString::fromUtf8(
                (device.altAddress.empty() ? device.address : device.altAddress).c_str());
        case 3: return QString::fromUtf8(device.model.c_str());
        case 4: return TypeText(device.deviceClass, device.deviceType);
        case 5: return GroupDevModelEx::StatusText(device.status);
        default: return QVariant();
        }
    case Qt::ForegroundRole:
        // Online devices take theme colour 7, all others take colour 8.
        return ThemeColors[IsOnlineState(device.status) ? 7 : 8];
    case Qt::CheckStateRole:
        if (index.column() == kCheckColumn)
            return CheckData(index, role);
        return ModelEx::data(index, role);
    default:
        return ModelEx::data(index, role);
    }
}

void DecoderDevModelEx::SetDevices(const QList<CDeviceBean>& devices)
{
    beginResetModel();
    *m_devices = devices;
    endResetModel();
    Refresh();
}

int DecoderDevModelEx::IdAt(int row) const
{
    return static_cast<int>(m_devices->at(row).id);
}

void DecoderDevModelEx::SwapRows(int a, int b)
{
    m_devices->swapItemsAt(a, b);
}
