/*
 * Presents a list of device and channel status rows, owned elsewhere, as a flat six-column table.
 * data dispatches by role: display text goes through display(), the recorder disk column through
 * DiskText, the foreground colour follows each row's online state, and two custom roles say
 * whether a row is a device and how its expander is drawn. The model reads the list on every call
 * and caches nothing. It emits no change signals of its own, so whoever edits the list has to tell
 * the views. setData accepts any valid index but stores nothing.
 */
#include "tree/encode_dev_status_model_ex.h"

#include "common/shared_tables.h"

#include <QColor>

EncodeDevStatusModelEx::EncodeDevStatusModelEx(QTableView* view, QList<CDevStatusBean>* rows,
                                               QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    // Rows carry no check box. The header texts that follow must stay in the same order as the six
    // columns display() switches on.
    m_checkable = false;
    m_headerTexts << tr("Name") << tr("Device Type") << tr("IP Address") << tr("Status")
                  << tr("Recording") << tr("Disk Status(Free/Total)");
}

int EncodeDevStatusModelEx::rowCount(const QModelIndex& parent) const
{
    // A null list reads as empty. A valid parent gets no rows, because the table is flat.
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int EncodeDevStatusModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 6;
}

QString EncodeDevStatusModelEx::DiskText(const CDiskListInfo& disks)
{
    // Each figure is divided by 1024 and rounded to a whole number before the GB suffix. For
    // example, totalSize 4096 and usedSize 1024 give "3GB/4GB)", and the opening parenthesis comes
    // from the state's label.
    const QString figures = QString::number((disks.totalSize - disks.usedSize) / 1024.0, 'f', 0)
                            + QStringLiteral("GB/") + QString::number(disks.totalSize / 1024.0, 'f', 0)
                            + QStringLiteral("GB)");
    // The figures are built even for states that do not show them. State -1 shows a dash, and any
    // unlisted state gives an empty cell.
    switch (disks.state) {
    case 0: return tr("No disk");
    case 1: return tr("Abnormal(") + figures;
    case 2: return tr("Normal(") + figures;
    case -1: return QStringLiteral("--");
    default: return QString();
    }
}

QVariant EncodeDevStatusModelEx::display(const CDevStatusBean& row, int column) const
{
    const bool device = row.IsDevice();
    const int type = row.device.deviceType;
    switch (column) {
    case 0:
        return QString::fromUtf8((device ? row.device.name : row.strChnName).c_str());
    case 1:
        if (!device)
            return tr("Camera");
        if (CDevStatusBean::IsRecorderType(type))
            return tr("NVR");
        if (CDevStatusBean::IsCameraType(type))
            return tr("IPC");
        return tr("Unknown");
    case 2:
        if (!device)
            return QString();
        // The alternative address is shown when it is set, else the main one. Channel rows leave
        // this column empty.
        return QString::fromUtf8((row.device.altAddress.empty() ? row.device.address
                                                                : row.device.altAddress)
                                     .c_str());
    case 3:
        // The status cell holds a bool, not text.
        return row.IsOnline();
    case 4:
        // Recorder devices leave the recording column empty and show their disks in column 5
        // instead. Every other row shows NA when offline, else the flag as lower-case text.
        if (device && CDevStatusBean::IsRecorderType(type))
            return QString();
        if (!row.IsOnline())
            return QStringLiteral("NA");
        return row.bRecording ? QStringLiteral("true") : QStringLiteral("false");
    case 5:
        if (device && CDevStatusBean::IsRecorderType(type))
            return DiskText(row.disks);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant EncodeDevStatusModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_rows || index.row() >= m_rows->size())
        return QVariant();
    const CDevStatusBean& row = m_rows->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case Qt::ForegroundRole:
        // Channel rows count as online unless their state is 0.
        return QColor(ThemeColors[(row.IsDevice() ? row.IsOnline() : row.nChnState != 0) ? 7 : 8]);
    case kIsDeviceRole:
        return row.IsDevice();
    // Column 0 reports the expander: 0 when the row has no channels, 1 collapsed, 2 expanded.
    // Other columns fall back to the base model.
    case kExpandRole:
        if (index.column() != 0)
            return ModelEx::data(index, role);
        if (!row.bHasChannels)
            return 0;
        return row.bExpanded ? 2 : 1;
    default:
        return ModelEx::data(index, role);
    }
}

bool EncodeDevStatusModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    // Any valid index reports success, but nothing is stored, so an edit made in a view never
    // changes the rows.
    return index.isValid();
}
