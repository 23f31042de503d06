/*
 * Serves the camera table's rows from the page's entry list, which it reads through a pointer and
 * does not own. Column 0 is the tick, answered by the base's check data, and columns 1 to 3 give
 * the keyboard number, the camera name and the stream text. A camera's name comes from the library
 * the first time it is shown and is then kept by camera id until ForgetNames clears the cache and
 * refreshes the table.
 */
#include "keyboard/camera_info_model_ex.h"

#include "base/svc.h"
#include "keyboard/keyboard_streams.h"

CameraInfoModelEx::CameraInfoModelEx(QTableView* view, QList<CNetKBCameraInfo>* entries,
                                     QObject* parent)
    : KeyboardInfoModel(view, parent)
    , m_entries(entries)
    , m_streamTexts(KeyboardStreams::Items(3))
{
    // Four titles, one per column, so their count has to match the 4 that columnCount returns.
    m_headerTexts << QStringLiteral("√") << tr("Keyboard No.") << tr("Name") << tr("Stream Type");
}

int CameraInfoModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_entries->size();
}

int CameraInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant CameraInfoModelEx::data(const QModelIndex& index, int role) const
{
    // A row past the list's end gets an empty value instead of an out-of-range read.
    if (!index.isValid() || index.row() >= m_entries->size())
        return {};
    const CNetKBCameraInfo& entry = m_entries->at(index.row());
    if (role == Qt::CheckStateRole)
        return CheckData(index, role);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case 1:
        return entry.keyboardNo;
    case 2:
        return NameOf(entry.cameraId);
    case 3:
        // Empty for a stream outside 0 to 2.
        return m_streamTexts.value(entry.streamType);
    default:
        return QString();
    }
}

QString CameraInfoModelEx::NameOf(qint64 cameraId) const
{
    auto it = m_names.constFind(cameraId);
    if (it != m_names.constEnd())
        return it.value();
    CCameraBean camera;
    // The return code is not checked, and whatever name the call leaves in the record is cached as
    // well, so it is not asked for again until ForgetNames.
    Svc()->GroupGetCamera(cameraId, camera);
    const QString name = QString::fromUtf8(camera.name.c_str());
    m_names.insert(cameraId, name);
    return name;
}

void CameraInfoModelEx::ForgetNames()
{
    m_names.clear();
    Refresh();
}
