/*
 * Table model over a borrowed list of wall entries: one row per entry, column 1 the keyboard
 * number, column 2 the decoder and wall names fetched from the library on each request. Check
 * state and the other roles go to the base classes.
 */
#include "keyboard/xwwall_info_model_ex.h"

#include "base/svc.h"

XWWallInfoModelEx::XWWallInfoModelEx(QTableView* view, QList<CNetKBXWWallInfo>* entries,
                                     QObject* parent)
    : KeyboardInfoModel(view, parent)
    , m_entries(entries)
{
    m_headerTexts << QStringLiteral("√") << tr("Keyboard No.") << tr("DX Video Wall");
}

int XWWallInfoModelEx::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_entries->size();
}

int XWWallInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QString XWWallInfoModelEx::WallText(long long wallId)
{
    CVideoWallInfo wall;
    // Return codes are ignored, so a failed lookup shows whatever the default-constructed records
    // hold.
    Svc()->VideoWallGetWall(wallId, wall);
    CDeviceBean device;
    Svc()->DevGetElement(wall.decoderId, device);
    return QStringLiteral("%1-%2").arg(QString::fromUtf8(device.name.c_str()),
                                       QString::fromUtf8(wall.name.c_str()));
}

QVariant XWWallInfoModelEx::data(const QModelIndex& index, int role) const
{
    // Rows past the end of the list give an empty variant.
    if (!index.isValid() || index.row() >= m_entries->size())
        return {};
    const CNetKBXWWallInfo& entry = m_entries->at(index.row());
    if (role == Qt::CheckStateRole)
        return CheckData(index, role);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case 1:
        return entry.keyboardNo;
    case 2:
        // Each display request costs two library lookups; nothing is cached.
        return WallText(entry.wallId);
    default:
        return QString();
    }
}
