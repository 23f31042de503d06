/*
 * Writes sample recordings and snapshots for two cameras into the default record and snapshot
 * folders. Each picture shows the camera's name and the time it stands for. SeedDemoPlaybackMedia
 * picks times yesterday and earlier today. seedRecording writes a two-second .ts file at 25 frames
 * a second, and seedSnapshot writes one JPEG. Both reserve their path through ReserveMediaFile and
 * remove a file they fail to complete.
 */
#include "record/playback_media_seed.h"

#include "core/config_codec.h"
#include "stream/frame_painter.h"
#include "core/media_paths.h"
#include "stream/ts_writer.h"

#include "device_records.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>

namespace omnilo::svc {

namespace {

const QSize kSeedMediaSize(320, 180);
const int kSeedMediaFps = 25;
const int kSeedRecordingSeconds = 2;

// Pairs a channel id with the name painted on its pictures and used for its file names.
struct SeedMediaCamera
{
    CHN_ID channel;
    const char* name; // as the channel is named in the store
};

const SeedMediaCamera kSeedLobby = {MakeChannelId(1, 0), "Lobby Camera-Camera 1"};
const SeedMediaCamera kSeedNvr = {MakeChannelId(2, 0), "NVR-32 主楼-Camera 1"};

QImage seedPicture(const SeedMediaCamera& camera, const QDateTime& at)
{
    FrameDesc desc;
    desc.size = kSeedMediaSize;
    desc.channel = camera.channel;
    desc.title = QString::fromUtf8(camera.name);
    desc.clock = at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return PaintFrame(desc);
}

// A recording's end is read from its file's time, so the file is dated at its last frame.
bool seedRecording(const QString& folder, const SeedMediaCamera& camera, const QDateTime& at)
{
    // An empty path means no file could be reserved, and nothing is written.
    const QString path =
        ReserveMediaFile(folder, QString::fromUtf8(camera.name), at, QStringLiteral(".ts"));
    if (path.isEmpty())
        return false;
    bool ok = false;
    {
        TsWriter writer;
        ok = writer.open(path, kSeedMediaSize, kSeedMediaFps);
        // One picture a second keeps the first start quick; the clock still runs.
        for (int second = 0; ok && second < kSeedRecordingSeconds; ++second) {
            const QImage picture = seedPicture(camera, at.addSecs(second));
            // Frame indexes run on across seconds: second 1, frame 3 gives 1 × 25 + 3 = 28, making
            // 50 frames in all.
            for (int f = 0; ok && f < kSeedMediaFps; ++f)
                ok = writer.write(picture, second * kSeedMediaFps + f);
        }
        // close runs even after a failed write, and any failure leaves ok false.
        ok = writer.close() && ok;
    }
    QFile file(path);
    if (!ok || !file.open(QIODevice::ReadWrite)) {
        file.remove();
        return false;
    }
    // For a recording at 10:00:00 the file is dated 10:00:02. setFileTime needs the file open,
    // which is why it is opened for reading and writing.
    return file.setFileTime(at.addSecs(kSeedRecordingSeconds), QFileDevice::FileModificationTime);
}

bool seedSnapshot(const QString& folder, const SeedMediaCamera& camera, const QDateTime& at)
{
    const QString path =
        ReserveMediaFile(folder, QString::fromUtf8(camera.name), at, QStringLiteral(".jpg"));
    if (path.isEmpty())
        return false;
    if (seedPicture(camera, at).save(path, "JPG"))
        return true;
    QFile::remove(path);
    return false;
}

} // namespace

bool SeedDemoPlaybackMedia(const QDateTime& now)
{
    // The pictures' texts need fonts, which only a GUI application has.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    const QString records = QString::fromStdString(DefaultRecordParam().localRecordPath);
    const QString snapshots = QString::fromStdString(DefaultSnapshotParam().imgPath);
    const QDateTime yesterday(now.date().addDays(-1), QTime(0, 0));
    // Today's files lie before now, though never before midnight.
    const QDateTime midnight(now.date(), QTime(0, 0));
    // With now at 14:00, earlierToday(20) gives 13:40.
    const auto earlierToday = [&](int minutes) {
        return std::max(midnight.addSecs(minutes), now.addSecs(-60 * minutes));
    };
    // The && chain stops at the first failure and returns false. Files already written stay in
    // place.
    return seedRecording(records, kSeedLobby, yesterday.addSecs(10 * 3600))
           && seedRecording(records, kSeedNvr, earlierToday(20))
           && seedSnapshot(snapshots, kSeedLobby, yesterday.addSecs(9 * 3600 + 30 * 60))
           && seedSnapshot(snapshots, kSeedLobby, yesterday.addSecs(14 * 3600 + 5 * 60))
           && seedSnapshot(snapshots, kSeedLobby, earlierToday(15))
           && seedSnapshot(snapshots, kSeedNvr, yesterday.addSecs(11 * 3600))
           && seedSnapshot(snapshots, kSeedNvr, earlierToday(12))
           && seedSnapshot(snapshots, kSeedNvr, earlierToday(8));
}

} // namespace omnilo::svc
