// Decoding devices, their outputs' output modes, ADU capabilities and the walls that use
// the decoders.
#include "service_manager.h"

#include "site/decoder_rows.h"
#include "core/dispatcher.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/svc_core.h"
#include "wall/wall_rows.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

using namespace omnilo::svc;

namespace {

// DxDevGetCap accepts only these two dev_type values as ADUs.
const int kAduType = 128;
const int kAduDecoderType = 129;
// An ADU without a stored capability carries this many walls.
const int kDefaultMaxWalls = 4;

// Walls that use a device: an ADU drives the wall itself, a decoder feeds its screens.
const char kWallsOfDevice[] =
    "SELECT COUNT(*) FROM video_wall w WHERE (w.dev_id = ? OR EXISTS (SELECT 1 FROM"
    " video_wall_bind b WHERE b.wall_id = w.id AND (b.chn_id & 4294967295) = ?))";

// Sets ok to the read's result and returns the first column of the last row, or 0 when no row came
// back.
int countRows(Store& store, const QString& sql, const QVariantList& binds, bool& ok)
{
    int count = 0;
    ok = SelectRows(store, sql, binds, [&count](const QSqlQuery& q) { count = q.value(0).toInt(); });
    return count;
}

} // namespace

namespace omnilo::svc {

// Each output gets its stored modes in ascending order and runs the lowest one, or 27 when none is
// stored. The loop stops at the first read failure, which leaves the earlier outputs already
// filled.
int FillOutputModes(Store& store, std::list<CChannelBean>& outputs)
{
    for (CChannelBean& output : outputs) {
        std::vector<int> modes;
        if (!SelectRows(store,
                        QStringLiteral("SELECT mode FROM decode_output_mode WHERE chn_id = ?"
                                       " ORDER BY mode"),
                        {output.id}, [&modes](const QSqlQuery& q) { modes.push_back(q.value(0).toInt()); }))
            return SVC_ERR_DB_OPERATE;
        // An output runs the first format it offers.
        output.outputFmt = modes.empty() ? 27 : modes.front();
        output.outputModes.swap(modes);
    }
    return 0;
}

// An input with no decoder_input row keeps the inputKind it had.
int FillInputKinds(Store& store, std::list<CChannelBean>& inputs)
{
    for (CChannelBean& input : inputs) {
        if (!SelectRows(store,
                        QStringLiteral("SELECT input_kind FROM decoder_input WHERE chn_id = ?"),
                        {input.id},
                        [&input](const QSqlQuery& q) { input.inputKind = q.value(0).toInt(); }))
            return SVC_ERR_DB_OPERATE;
    }
    return 0;
}

void RaiseDecoderEvent(Dispatcher& dispatcher, int eventType)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = eventType;
    dispatcher.post(EVT_GROUP_DECODER, event);
}

// Returns -1 on a read failure, or kDefaultMaxWalls when the ADU has no capability row.
int AduMaxWalls(Store& store, long long deviceId)
{
    int maxWalls = kDefaultMaxWalls;
    const bool ok = SelectRows(store, QStringLiteral("SELECT max_wall_num FROM adu_capability WHERE dev_id = ?"),
                               {deviceId}, [&maxWalls](const QSqlQuery& q) { maxWalls = q.value(0).toInt(); });
    return ok ? maxWalls : -1;
}

// ok is not checked: a failed read counts 0 rows and gives false, the same as a device that is not
// a decoder.
bool IsDecoder(Store& store, long long deviceId)
{
    bool ok = false;
    return countRows(store, QStringLiteral("SELECT COUNT(*) FROM device WHERE id = ? AND dev_class = 1"),
                     {deviceId}, ok)
           > 0;
}

} // namespace omnilo::svc

// Encoders are dev_class 0, 4 and 5, decoders dev_class 1, and any other kind is
// SVC_ERR_INVALID_PARAM. ids is replaced only after a successful read.
int CServiceManager::DevGetDeviceList(tagDeviceType kind, std::list<long long>& ids)
{
    SVC_ENTER("DevGetDeviceList", static_cast<int>(kind));
    QString classes;
    switch (kind) {
    case DEV_KIND_ENCODE: classes = QStringLiteral("0, 4, 5"); break;
    case DEV_KIND_DECODE: classes = QStringLiteral("1"); break;
    default: return SVC_ERR_INVALID_PARAM;
    }
    std::list<long long> found;
    if (!SelectRows(m_core->store(),
                    QStringLiteral("SELECT id FROM device WHERE dev_class IN (%1) ORDER BY id").arg(classes),
                    {}, [&found](const QSqlQuery& q) { found.push_back(q.value(0).toLongLong()); }))
        return SVC_ERR_DB_OPERATE;
    ids.swap(found);
    return 0;
}

// The LEFT JOIN still finds a device that has no capability row; it then keeps kDefaultMaxWalls.
// type stays -1 when no device row matches, which gives SVC_ERR_NOT_FOUND. A device that is not an
// ADU gives SVC_ERR_NOT_SUPPORTED.
int CServiceManager::DxDevGetCap(long long deviceId, CADUCapability& capability)
{
    SVC_ENTER("DxDevGetCap", deviceId);
    int type = -1;
    int maxWalls = kDefaultMaxWalls;
    const bool ok = SelectRows(
        m_core->store(),
        QStringLiteral("SELECT d.dev_type, a.max_wall_num FROM device d"
                       " LEFT JOIN adu_capability a ON a.dev_id = d.id WHERE d.id = ?"),
        {deviceId}, [&](const QSqlQuery& q) {
            type = q.value(0).toInt();
            if (!q.value(1).isNull())
                maxWalls = q.value(1).toInt();
        });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (type < 0)
        return SVC_ERR_NOT_FOUND;
    if (type != kAduType && type != kAduDecoderType)
        return SVC_ERR_NOT_SUPPORTED;
    // The formats, size limits and LED limits its walls share.
    WallCapKey key;
    key.dev = deviceId;
    CADUCapability cap;
    if (!ReadWallCap(m_core->store(), key, WALL_KIND_DX, cap))
        return SVC_ERR_DB_OPERATE;
    // The wall count comes from the adu_capability row, not from the wall capability.
    cap.maxWallNum = maxWalls;
    capability = cap;
    return 0;
}

// deviceId is bound twice: once for walls the device drives directly, once for bound channels
// whose low 32 bits equal it. A read failure returns 0, the same as no walls.
int CServiceManager::VideoWallGetDevWallNum(long long deviceId)
{
    SVC_ENTER("VideoWallGetDevWallNum", deviceId);
    bool ok = false;
    const int count = countRows(m_core->store(), QLatin1String(kWallsOfDevice), {deviceId, deviceId}, ok);
    return ok ? count : 0;
}

// Returns 1 only when the read succeeds and some wall of the kind uses the device, else 0.
int CServiceManager::CheckDecDevWallExist(long long deviceId, int wallKind)
{
    SVC_ENTER("CheckDecDevWallExist", deviceId, wallKind);
    bool ok = false;
    const int count = countRows(m_core->store(),
                                QLatin1String(kWallsOfDevice) + QLatin1String(" AND w.kind = ?"),
                                {deviceId, deviceId, wallKind}, ok);
    return ok && count > 0 ? 1 : 0;
}
