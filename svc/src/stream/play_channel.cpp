/*
 * Reads from the store what a play needs to know of a video channel and its device. From that
 * record alone it derives the capability words of live and recorded plays and tells device kinds
 * apart. LookUpPlayChannel runs one query over the channel, its device and its enhancement row. It
 * then folds the device's own image settings into the three picture values.
 */
#include "stream/play_channel.h"

#include "play_records.h"
#include "site/channel_settings.h"
#include "site/site_rows.h"
#include "svc_errors.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace omnilo::svc {

namespace {
const int kFisheyeDeviceType = 256;
} // namespace

int LookUpPlayChannel(Store& store, CHN_ID id, PlayChannel& found)
{
    bool any = false;
    // Only rows with chn_type 0 match, so the id of any other channel type reads as not existing.
    // The subquery counts the device's channels of type 3, and any count above zero sets
    // alarmOutputs. COALESCE gives 128 when the channel has no image_enhance row.
    const bool ok =
        SelectRows(store,
                   QStringLiteral("SELECT d.state, d.dev_type, (SELECT COUNT(*) FROM channel o"
                                  " WHERE o.dev_id = c.dev_id AND o.chn_type = 3),"
                                  " COALESCE(e.brightness, 128), COALESCE(e.contrast, 128),"
                                  " COALESCE(e.saturation, 128), %1"
                                  " FROM channel c JOIN device d ON d.id = c.dev_id"
                                  " LEFT JOIN image_enhance e ON e.chn_id = c.id"
                                  " WHERE c.id = ? AND c.chn_type = 0")
                       .arg(QLatin1String(kChannelColumns)),
                   {id},
                   [&](const QSqlQuery& q) {
                       any = true;
                       found.deviceState = q.value(0).toInt();
                       found.deviceType = q.value(1).toInt();
                       found.alarmOutputs = q.value(2).toInt() > 0;
                       found.brightness = q.value(3).toInt();
                       found.contrast = q.value(4).toInt();
                       found.saturation = q.value(5).toInt();
                       // The kChannelColumns columns follow the six fixed ones, so ReadChannel
                       // starts reading at index 6.
                       found.channel = ReadChannel(q, 6);
                   });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!any)
        return SVC_ERR_CAMERA_NOT_EXIST;
    // The device's own image settings shift the picture before the client's enhancement.
    CImageBean image;
    bool read = true;
    // When the record cannot be read, the client's values stand unchanged.
    if (ReadCfgRecord(store, id, CfgColumn::Image, &image, sizeof image, read)) {
        const auto shifted = [](int enhance, int device) {
            // Adds the device value's offset from 128 and clamps to 0..255. Enhance 150 with
            // device 100 gives 122; 200 with 200 gives 272, which is clamped to 255.
            return std::clamp(enhance + device - 128, 0, 255);
        };
        found.brightness = shifted(found.brightness, image.brightness);
        found.contrast = shifted(found.contrast, image.contrast);
        found.saturation = shifted(found.saturation, image.saturation);
    }
    return 0;
}

unsigned int LiveCapability(const PlayChannel& c)
{
    unsigned int cap = PLAY_CAP_DIGITAL_ZOOM | PLAY_CAP_SNAPSHOT | PLAY_CAP_LOCAL_RECORD |
                       PLAY_CAP_INSTANT_PLAYBACK | PLAY_CAP_CENTRAL_RECORD |
                       PLAY_CAP_VIDEO_SETTINGS;
    // PTZ needs both the channel's PTZ flag and the PTZ right in its capability flags.
    if (c.channel.ptz && (c.channel.capFlags & CHN_RIGHT_PTZ))
        cap |= PLAY_CAP_PTZ;
    if (c.channel.audioChannel != 0)
        cap |= PLAY_CAP_SOUND | PLAY_CAP_TWO_WAY_AUDIO;
    if (c.alarmOutputs)
        cap |= PLAY_CAP_ALARM_OUT;
    if (c.deviceType == kFisheyeDeviceType)
        cap |= PLAY_CAP_FISHEYE;
    return cap;
}

unsigned int PlaybackCapability(const PlayChannel& c, bool instant)
{
    // Playback always has sound; two-way audio also needs instant playback and an audio channel.
    unsigned int cap = PLAY_CAP_DIGITAL_ZOOM | PLAY_CAP_SNAPSHOT | PLAY_CAP_CLIP | PLAY_CAP_SOUND;
    if (instant && c.channel.audioChannel != 0)
        cap |= PLAY_CAP_TWO_WAY_AUDIO;
    return cap;
}

bool IsRecorderType(int deviceType)
{
    return deviceType == 1 || deviceType == 36869;
}

bool IsCloudType(int deviceType)
{
    // Both bounds are inclusive, and the range includes 36869, so a device of that type counts
    // both as a recorder and as a cloud device.
    return deviceType >= 36867 && deviceType <= 36871;
}

} // namespace omnilo::svc
