/*
 * Exercises the service manager's local recording, file playback, snapshots and downloads of
 * centrally recorded spans against the simulated demo site, which is rebuilt and logged into
 * before each test function. GroupEvents subscribes to one event group and keeps copies of what
 * arrives, and the tests poll those copies with QTRY waits because saving and downloading finish
 * asynchronously. probe opens each produced file with libavformat to check its container, video
 * codec, frame size and duration. The helpers lobbyRecordedDay and recordedStart find days and
 * spans that really hold central recordings. downloadStates and lastState turn task events into
 * the sequence of states a download went through.
 */
#include "common_util.h"
#include "service_manager.h"
#include "svc_errors.h"

#include "test_support.h"
#include "test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QtTest>

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <vector>

namespace svc_tst_stream_files {

namespace {

// Encoding in a sanitised build is slow: the recordings get time to close their files.
const int kWriteTimeoutMs = 60000;

// Copies the events of one group as the dispatcher delivers them.
class GroupEvents : public IObserver<CEventBean>
{
public:
    // Attaches at construction, so only events dispatched after the object exists are kept; tests
    // create it before the call that triggers the event.
    explicit GroupEvents(int group)
        : m_group(group)
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, group);
    }
    // Detaches with the same group that the constructor attached, which is why m_group is stored.
    ~GroupEvents() override { CServiceManager::GetInstance()->DetachServiceEvent(this, m_group); }

    // Appends a copy of the event under the mutex; events() locks the same mutex, so the test
    // thread never reads the vector while it is being appended to.
    void Update(CEventBean* event) override
    {
        QMutexLocker lock(&m_mutex);
        m_events.push_back(*event);
    }
    // Returns a copy, so a caller can iterate or call front() and back() while new events keep
    // arriving.
    std::vector<CEventBean> events()
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }

private:
    int m_group;
    QMutex m_mutex;
    std::vector<CEventBean> m_events;
};

// What libavformat finds in a file.
struct Probe
{
    // The demuxer's short name, such as "mpegts"; it stays empty when the file can't be opened or
    // its stream info can't be read.
    QString format;
    // Stays AV_CODEC_ID_NONE when the file has no video stream.
    int codec = AV_CODEC_ID_NONE;
    QSize size;
    // Stays 0 when the container reports no positive duration.
    double seconds = 0;
};

// Fills a Probe from the file's container and its best video stream, leaving the default fields in
// place for whatever step fails.
Probe probe(const QString& path)
{
    Probe p;
    AVFormatContext* format = nullptr;
    // A failed open leaves no context behind, so returning here needs no close.
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return p;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        p.format = QString::fromLatin1(format->iformat->name);
        // The duration is in AV_TIME_BASE units (microseconds), so 3000000 gives 3.0 s;
        // AV_NOPTS_VALUE is negative and maps to 0.
        p.seconds = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0;
        // Returns a stream index, or a negative error when there is no video stream, in which case
        // codec and size keep their defaults.
        const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (video >= 0) {
            const AVCodecParameters* codec = format->streams[video]->codecpar;
            p.codec = codec->codec_id;
            p.size = QSize(codec->width, codec->height);
        }
    }
    // Runs whether or not stream info was found, since the open succeeded.
    avformat_close_input(&format);
    return p;
}

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

const CHN_ID kCamera = MakeChannelId(1, 0); // "Lobby Camera", three streams

} // namespace

// Qt Test runs each private slot as a test function, calls init before each one, and runs a
// function once per row of its _data companion.
class TestStreamFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void threeSecondsOfMainStream();
    void stopPlayEndsTheRecording();
    void mp4FormatRecordsAndDownloads();
    void recordingWithoutAFrameLeavesNoFile();
    void fileErrors();
    void snapshotsAtStreamSize_data();
    void snapshotsAtStreamSize();
    void manualSnapshotsStayOutOfTheSavePath();
    void downloadWritesTheRecordedPartOfTheSpan();
    void downloadOfASpanWithoutRecords();
    void refusedDownloads();
    void runningFileLacksItsSuffixAndStopKeepsAShorterFile();
    void failedDownloadLeavesNoFile_data();
    void failedDownloadLeavesNoFile();
    void thirdTaskWaits();
    void reDownloadClearAndStartUp();
    void downloadHelpers();
    void dayBoundsAndTimeTexts();
};

void TestStreamFiles::init()
{
    // Each test therefore starts from the demo site's initial configuration and files, so settings
    // changed by one test don't leak into the next.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestStreamFiles::threeSecondsOfMainStream()
{
    // Subscribes before recording starts so the saved event can't be missed.
    GroupEvents saved(EVT_GROUP_RECORD);
    const N_HWND handle = 0x1001;
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, STREAM_MAIN), 0);
    QCOMPARE(svc()->AvStartRecord(handle), 0);
    // A second start on a handle that is already recording is refused, and the status read next
    // shows the first recording still running.
    QCOMPARE(svc()->AvStartRecord(handle), int(SVC_ERR_RECORD_OPENED));
    CPlayStatusBean status;
    QCOMPARE(svc()->AvPlayGetStatus(handle, status), 0);
    QCOMPARE(status.localRecording, 1);
    // The probe later expects 3.0 s from these 75 steps and the mp4 test expects 2.0 s from 50, so
    // one second of video is 25 steps.
    SvcTest::StepVideo(75);
    QCOMPARE(svc()->AvStopRecord(handle), 0);
    QCOMPARE(svc()->AvPlayGetStatus(handle, status), 0);
    QCOMPARE(status.localRecording, 0);

    // The file is saved after the stop returns, so the saved event is awaited rather than read at
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(saved.events().size(), size_t(1), kWriteTimeoutMs);
    const CEventBean event = saved.events().front();
    QCOMPARE(event.eventType, EVT_LOCAL_RECORD_SAVED);
    // The event carries the recording's play handle in lParam1 and the saved file's path in
    // strParam.
    QCOMPARE(N_HWND(event.lParam1), handle);
    QCOMPARE(event.lParam3, 0LL);
    const QString path = QString::fromStdString(event.strParam);
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The path is DataDir/Record/<camera name>/<yyyyMMdd>/<camera name>_<yyyyMMdd>..., with
    // today's date in both the folder and the file name.
    QVERIFY2(path.startsWith(TestSupport::DataDir() +
                             QStringLiteral("Record/Lobby Camera-Camera 1/") + day +
                             QStringLiteral("/Lobby Camera-Camera 1_") + day),
             qPrintable(path));
    QVERIFY(path.endsWith(QStringLiteral(".ts")));

    const Probe p = probe(path);
    QCOMPARE(p.format, QStringLiteral("mpegts"));
    QCOMPARE(p.codec, int(AV_CODEC_ID_MPEG2VIDEO));
    QCOMPARE(p.size, QSize(1280, 720));
    // A tolerance of 0.2 s allows for the container's timing around the 3.0 s expected from 75
    // steps.
    QVERIFY2(qAbs(p.seconds - 3.0) <= 0.2, qPrintable(QString::number(p.seconds)));

    // The file plays back as type 5 of its length, and ends with event 65.
    const N_HWND player = 0x1002;
    QCOMPARE(svc()->AvFilePlay(player, QFile::encodeName(path).constData()), 0);
    QCOMPARE(svc()->AvPlayGetStatus(player, status), 0);
    QCOMPARE(status.playType, int(PLAY_TYPE_FILE));
    int length = 0;
    // The file time is reported in whole seconds, so 3.0 s of video reads back as 3.
    QCOMPARE(svc()->AvGetFileTime(player, &length), 0);
    QCOMPARE(length, 3);
    std::string snapshot;
    QCOMPARE(svc()->AvSnapshot(player, 0, snapshot), 0);
    // A snapshot of file playback keeps the recorded frame size of the main stream.
    QCOMPARE(QImageReader(QString::fromStdString(snapshot)).size(), QSize(1280, 720));
    // Stepping 80 runs past the 75 recorded steps, so playback reaches the end of the file and the
    // player returns to idle.
    SvcTest::StepVideo(80);
    QCOMPARE(svc()->AvPlayGetStatus(player, status), 0);
    QCOMPARE(status.playType, int(PLAY_TYPE_IDLE));
}

void TestStreamFiles::stopPlayEndsTheRecording()
{
    GroupEvents saved(EVT_GROUP_RECORD);
    const N_HWND handle = 0x2001;
    // Records the third stream, whose frames the probe later expects at 352x288.
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, STREAM_THIRD), 0);
    QCOMPARE(svc()->AvStartRecord(handle), 0);
    SvcTest::StepVideo(10);
    // Stopping playback also closes the recording, so the saved event arrives without
    // AvStopRecord.
    QCOMPARE(svc()->AvStopPlay(handle), 0);
    QTRY_COMPARE_WITH_TIMEOUT(saved.events().size(), size_t(1), kWriteTimeoutMs);
    QCOMPARE(probe(QString::fromStdString(saved.events().front().strParam)).size, QSize(352, 288));
    // The recording already ended with the play, so there is nothing left to stop on this handle.
    QCOMPARE(svc()->AvStopRecord(handle), int(SVC_ERR_NOT_FOUND));
}

void TestStreamFiles::recordingWithoutAFrameLeavesNoFile()
{
    GroupEvents saved(EVT_GROUP_RECORD);
    const N_HWND handle = 0x1003;
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, STREAM_MAIN), 0);
    QCOMPARE(svc()->AvStartRecord(handle), 0);
    QCOMPARE(svc()->AvStopRecord(handle), 0); // before the clock's first tick
    // Even a recording that got no frame reports a saved event, with SVC_ERR_NO_DATA in lParam2
    // and no file at the path in strParam.
    QTRY_COMPARE_WITH_TIMEOUT(saved.events().size(), size_t(1), kWriteTimeoutMs);
    const CEventBean event = saved.events().front();
    QCOMPARE(event.lParam2, (long long)SVC_ERR_NO_DATA);
    QVERIFY(!QFileInfo::exists(QString::fromStdString(event.strParam)));
}

// Both failed opens leave no player on the handle, so the calls that need an open file report
// SVC_ERR_NOT_FOUND.
void TestStreamFiles::fileErrors()
{
    const N_HWND handle = 0x3001;
    const QString missing = TestSupport::DataDir() + QStringLiteral("missing.ts");
    QCOMPARE(svc()->AvFilePlay(handle, QFile::encodeName(missing).constData()),
             int(SVC_ERR_FILE_NOT_EXIST));
    const QString garbage = TestSupport::DataDir() + QStringLiteral("garbage.mp4");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Four kilobytes of the same byte under an .mp4 name: the file exists but can't be played, so
    // the error differs from the missing file's.
    file.write(QByteArray(4096, 'x'));
    file.close();
    QCOMPARE(svc()->AvFilePlay(handle, QFile::encodeName(garbage).constData()),
             int(SVC_ERR_NOT_SUPPORTED));
    int length = 0;
    QCOMPARE(svc()->AvGetFileTime(handle, &length), int(SVC_ERR_NOT_FOUND));
    std::string path;
    QCOMPARE(svc()->AvSnapshot(handle, 0, path), int(SVC_ERR_NOT_FOUND));
}

// Each row pairs a stream index and a snapshot format code with the frame size and Qt image format
// the snapshot must have; code 1 gives JPEG and 0 gives BMP.
void TestStreamFiles::snapshotsAtStreamSize_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("imageFormat");

    QTest::newRow("main jpeg") << 0 << 1 << QSize(1280, 720) << QByteArray("jpeg");
    QTest::newRow("sub jpeg") << 1 << 1 << QSize(704, 576) << QByteArray("jpeg");
    QTest::newRow("third bmp") << 2 << 0 << QSize(352, 288) << QByteArray("bmp");
}

void TestStreamFiles::snapshotsAtStreamSize()
{
    QFETCH(int, stream);
    QFETCH(int, format);
    QFETCH(QSize, size);
    QFETCH(QByteArray, imageFormat);

    CSnapshotParam param;
    QCOMPARE(svc()->GetSysConfig(CFG_SNAPSHOT, param), 0);
    // A fresh demo site starts with format 1 and its pictures under DataDir/Snapshot/.
    QCOMPARE(param.snapFormat, 1);
    QCOMPARE(QString::fromStdString(param.imgPath),
             TestSupport::DataDir() + QStringLiteral("Snapshot/"));
    param.snapFormat = format;
    QCOMPARE(svc()->SetSysConfig(CFG_SNAPSHOT, param), 0);

    const N_HWND handle = 0x4001;
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, stream), 0);
    std::string first;
    std::string second;
    // With second argument 0 the picture goes below imgPath, as the last check confirms;
    // manualSnapshotsStayOutOfTheSavePath shows that 1 goes to the temporary picture folder
    // instead.
    QCOMPARE(svc()->AvSnapshot(handle, 0, first), 0);
    QCOMPARE(svc()->AvSnapshot(handle, 0, second), 0);
    QVERIFY(first != second); // each snapshot keeps a file of its own
    QImageReader reader(QString::fromStdString(first));
    QCOMPARE(reader.format(), imageFormat);
    QCOMPARE(reader.size(), size);
    const QFileInfo info(QString::fromStdString(first));
    // Snapshots are grouped into one folder per day named yyyyMMdd.
    QCOMPARE(info.dir().dirName(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    QVERIFY(info.filePath().startsWith(QString::fromStdString(param.imgPath)));
}

void TestStreamFiles::manualSnapshotsStayOutOfTheSavePath()
{
    // The demo site's own pictures are there from its first start.
    const auto savedPictures = [] {
        // Counts files in every subfolder of Snapshot, so a picture placed in any day folder would
        // change the count.
        QDirIterator it(TestSupport::DataDir() + QStringLiteral("Snapshot"), QDir::Files,
                        QDirIterator::Subdirectories);
        int n = 0;
        for (; it.hasNext(); it.next())
            ++n;
        return n;
    };
    const int before = savedPictures();
    const N_HWND handle = 0x5001;
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, STREAM_AUTO), 0);
    std::string path;
    // Second argument 1 puts the picture below CCommonUtil::GetPicTempDir(), and the unchanged
    // count shows nothing was added to the snapshot folder.
    QCOMPARE(svc()->AvSnapshot(handle, 1, path), 0);
    const QString saved = QString::fromStdString(path);
    QVERIFY(QFileInfo::exists(saved));
    QVERIFY(saved.startsWith(QString::fromStdString(CCommonUtil::GetPicTempDir())));
    QCOMPARE(savedPictures(), before);
}

namespace {

// The last day before today on which the lobby camera recorded centrally: the simulated site
// leaves some days without recordings.
QDate lobbyRecordedDay()
{
    // Walks back one day at a time from yesterday, stopping after 59 days because the bound today
    // minus 60 is excluded.
    for (QDate day = QDate::currentDate().addDays(-1);
         day > QDate::currentDate().addDays(-60); day = day.addDays(-1)) {
        // Local midnight, so the search window [dayBegin, dayBegin + 86399] covers the whole local
        // day.
        const int dayBegin = int(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
        RECORD_LIST records;
        if (svc()->AvSearchRecord(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, dayBegin,
                                  dayBegin + 86399, records) == 0
            && !records.empty())
            return day;
    }
    // An invalid date when no day in the window holds a central recording.
    return QDate();
}

// The recorded seconds of [begin, end) in the list, overlaps counted once.
int recordedSeconds(const RECORD_LIST& records, N_TIME_T begin, N_TIME_T end)
{
    // Checks each whole second t in [begin, end) against every record's half-open [beginTime,
    // endTime); for a record ending at E and the span E-3 to E+2 with nothing else recorded, the
    // result is 3.
    int seconds = 0;
    for (N_TIME_T t = begin; t < end; ++t) {
        const bool covered = std::any_of(records.begin(), records.end(), [t](const CRecordBean& r) {
            return t >= r.beginTime && t < r.endTime;
        });
        seconds += covered ? 1 : 0;
    }
    return seconds;
}

// Keeps only the download kind of batch-task events, in delivery order, so back() is the latest
// state seen and front() the first.
std::vector<CDownloadTaskBean> downloadStates(GroupEvents& events)
{
    std::vector<CDownloadTaskBean> tasks;
    for (const CEventBean& e : events.events()) {
        if (e.eventType == EVT_BATCH_TASK && e.lParam2 == TASK_KIND_DOWNLOAD)
            tasks.push_back(e.downloadTask);
    }
    return tasks;
}

} // namespace

void TestStreamFiles::downloadWritesTheRecordedPartOfTheSpan()
{
    // Downloads are refused while logged out, as refusedDownloads shows.
    SvcTest::SetLoginStatus(1);
    const QDate day = lobbyRecordedDay();
    const int dayBegin = int(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    RECORD_LIST records;
    QCOMPARE(svc()->AvSearchRecord(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, dayBegin,
                                   dayBegin + 86399, records),
             0);
    // A span from three seconds before the end of a record to two seconds after it.
    QVERIFY(!records.empty());
    const CRecordBean& last = records.front();
    const int start = int(last.endTime) - 3;
    const int end = int(last.endTime) + 2;
    RECORD_LIST spanRecords;
    QCOMPARE(svc()->AvSearchRecord(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start, end,
                                   spanRecords),
             0);
    // The span is searched again on its own so the expected length counts any other record
    // reaching into the two seconds after the end.
    const int expected = recordedSeconds(spanRecords, start, end);
    // The first three seconds lie inside the record, so at least three seconds must be recorded.
    QVERIFY(expected >= 3);

    GroupEvents tasks(EVT_GROUP_TASK);
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start, end,
                                          DOWNLOAD_SPEED_TOP),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(!downloadStates(tasks).empty()
                                 && downloadStates(tasks).back().state == TASK_STATE_FINISHED,
                             kWriteTimeoutMs);
    const std::vector<CDownloadTaskBean> states = downloadStates(tasks);
    // A task's first state is waiting, the events between first and last are running with strictly
    // rising progress, and the last is finished at 100.
    QCOMPARE(states.front().state, int(TASK_STATE_WAITING));
    int progress = -1;
    // Skips the first and the last event; the earlier wait ensures at least one event.
    for (size_t i = 1; i + 1 < states.size(); ++i) {
        QCOMPARE(states[i].state, int(TASK_STATE_RUNNING));
        QVERIFY(states[i].progress > progress);
        progress = states[i].progress;
    }
    // At least one running event lies between waiting and finished.
    QVERIFY(states.size() >= 3);
    const CDownloadTaskBean done = states.back();
    QCOMPARE(done.progress, 100);
    QCOMPARE(done.channelId, kCamera);
    QCOMPARE(QString::fromStdString(done.folder), TestSupport::DataDir() + QStringLiteral("Download/"));
    const QString path = QString::fromStdString(done.folder + done.fileName);
    QVERIFY2(QFileInfo(path).fileName().startsWith(QStringLiteral("Lobby Camera")), qPrintable(path));
    QVERIFY(path.endsWith(QStringLiteral(".ts")));
    const Probe p = probe(path);
    QCOMPARE(p.format, QStringLiteral("mpegts"));
    QCOMPARE(p.codec, int(AV_CODEC_ID_MPEG2VIDEO));
    // A duration equal to the recorded seconds shows that unrecorded seconds of the span add
    // nothing to the file.
    QVERIFY2(qAbs(p.seconds - expected) <= 0.2,
             qPrintable(QStringLiteral("%1 s of %2").arg(p.seconds).arg(expected)));

    // The same span again is a second file beside the first.
    GroupEvents again(EVT_GROUP_TASK);
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start, end,
                                          DOWNLOAD_SPEED_NORMAL),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(!downloadStates(again).empty()
                                 && downloadStates(again).back().state == TASK_STATE_FINISHED,
                             kWriteTimeoutMs);
    const CDownloadTaskBean second = downloadStates(again).back();
    QVERIFY(second.taskId != done.taskId);
    QVERIFY(second.fileName != done.fileName);
    // The second download takes a new id and file name and leaves the first file in place.
    QVERIFY(QFileInfo::exists(path));
}

void TestStreamFiles::downloadOfASpanWithoutRecords()
{
    SvcTest::SetLoginStatus(1);
    // Two days ahead can't have recordings, so the task must end without data.
    const QDate day = QDate::currentDate().addDays(2);
    const int start = int(QDateTime(day, QTime(10, 0)).toSecsSinceEpoch());
    GroupEvents tasks(EVT_GROUP_TASK);
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start,
                                          start + 60, DOWNLOAD_SPEED_HIGH),
             0);
    // Exactly two events: waiting and then the no-record state, with no file name and no file in
    // the download folder.
    QTRY_COMPARE(downloadStates(tasks).size(), size_t(2));
    QCOMPARE(downloadStates(tasks).back().state, int(TASK_STATE_NO_RECORD));
    QVERIFY(downloadStates(tasks).back().fileName.empty());
    QVERIFY(QDir(TestSupport::DataDir() + QStringLiteral("Download/"))
                .entryList(QDir::Files)
                .isEmpty());
}

namespace {

// A span of `seconds` inside one of the lobby camera's recordings of its last recorded day.
int recordedStart(int seconds)
{
    // Returns the begin of the first record at least seconds + 2 long, plus one, so the span ends
    // a second before the record does; a record from 1000 to 1010 with seconds 5 gives 1001 and
    // the span 1001 to 1006. It returns -1 when no record is long enough.
    const QDate day = lobbyRecordedDay();
    const int dayBegin = int(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    RECORD_LIST records;
    svc()->AvSearchRecord(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, dayBegin, dayBegin + 86399,
                          records);
    for (const CRecordBean& r : records) {
        if (r.endTime - r.beginTime >= seconds + 2)
            return int(r.beginTime) + 1;
    }
    return -1;
}

// Takes the last state delivered for the task id, or a default bean if none has arrived.
CDownloadTaskBean lastState(GroupEvents& events, int taskId)
{
    CDownloadTaskBean last;
    for (const CDownloadTaskBean& t : downloadStates(events)) {
        if (t.taskId == taskId)
            last = t;
    }
    return last;
}

QString downloadFolder()
{
    // The default download folder, which refusedDownloads checks against the record configuration.
    return TestSupport::DataDir() + QStringLiteral("Download/");
}

} // namespace

void TestStreamFiles::runningFileLacksItsSuffixAndStopKeepsAShorterFile()
{
    SvcTest::SetLoginStatus(1);
    // A 600-second span at normal speed stays running long enough to be inspected and stopped
    // midway.
    const int start = recordedStart(600);
    QVERIFY(start > 0);
    GroupEvents tasks(EVT_GROUP_TASK);
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start,
                                          start + 600, DOWNLOAD_SPEED_NORMAL),
             0);
    // Progress of at least 1 means data is being written, so the partial file already exists.
    QTRY_VERIFY_WITH_TIMEOUT(!downloadStates(tasks).empty()
                                 && downloadStates(tasks).back().progress >= 1,
                             kWriteTimeoutMs);
    const CDownloadTaskBean running = downloadStates(tasks).back();
    QCOMPARE(running.state, int(TASK_STATE_RUNNING));
    const QString path = QString::fromStdString(running.folder + running.fileName);
    QVERIFY(path.endsWith(QStringLiteral(".ts")));
    // While running, the reported name ends in .ts but the file on disk is that name with the last
    // three characters removed.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(QFileInfo::exists(path.chopped(3)));

    // A stop keeps what was written: the result is 0, progress stays below 100, the unsuffixed
    // file is gone and the suffixed one plays with between 1 and 600 seconds.
    QCOMPARE(svc()->BatchTaskStop(unsigned(running.taskId)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(lastState(tasks, running.taskId).state, int(TASK_STATE_STOPPED),
                              kWriteTimeoutMs);
    const CDownloadTaskBean stopped = lastState(tasks, running.taskId);
    QCOMPARE(stopped.result, 0);
    QVERIFY(stopped.progress < 100);
    QVERIFY(!QFileInfo::exists(path.chopped(3)));
    const Probe p = probe(QString::fromStdString(stopped.folder + stopped.fileName));
    QCOMPARE(p.format, QStringLiteral("mpegts"));
    QVERIFY2(p.seconds >= 1 && p.seconds < 600, qPrintable(QString::number(p.seconds)));
    // A task that has ended stays as it is.
    QCOMPARE(svc()->BatchTaskStop(unsigned(running.taskId)), 0);
    // An id that no task has is refused, unlike a second stop of an ended task.
    QCOMPARE(svc()->BatchTaskStop(9999), int(SVC_ERR_NOT_FOUND));
}

void TestStreamFiles::failedDownloadLeavesNoFile_data()
{
    // forced is the error injected into the next download (0 injects none), unwritableFolder makes
    // the download path impossible to create, and code is the result the stopped task must report.
    QTest::addColumn<int>("forced");
    QTest::addColumn<bool>("unwritableFolder");
    QTest::addColumn<int>("code");
    QTest::newRow("disk full") << int(SVC_ERR_DISK_FULL) << false << int(SVC_ERR_DISK_FULL);
    QTest::newRow("storage lost") << int(SVC_ERR_STORAGE_STOPPED) << false
                                  << int(SVC_ERR_STORAGE_STOPPED);
    QTest::newRow("folder not writable") << 0 << true << int(SVC_ERR_FILE_WRITE);
}

void TestStreamFiles::failedDownloadLeavesNoFile()
{
    QFETCH(int, forced);
    QFETCH(bool, unwritableFolder);
    QFETCH(int, code);
    SvcTest::SetLoginStatus(1);
    QString folder = downloadFolder();
    if (unwritableFolder) {
        // A folder below a plain file can never be made, whoever runs the test.
        QFile blocker(TestSupport::DataDir() + QStringLiteral("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // The configured download path lies below the blocker file, so the folder can't be
        // created.
        folder = blocker.fileName() + QStringLiteral("/Download/");
        CRecordParam param;
        QCOMPARE(svc()->GetSysConfig(CFG_RECORD, param), 0);
        param.downloadPath = folder.toStdString();
        QCOMPARE(svc()->SetSysConfig(CFG_RECORD, param), 0);
    }
    if (forced)
        SvcTest::FailNextDownload(forced, 2);
    const int start = recordedStart(5);
    GroupEvents tasks(EVT_GROUP_TASK);
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start,
                                          start + 5, DOWNLOAD_SPEED_TOP),
             0);
    // A failed download ends in the stopped state, with the reason in its result and no file left
    // in the target folder.
    QTRY_VERIFY_WITH_TIMEOUT(!downloadStates(tasks).empty()
                                 && downloadStates(tasks).back().state == TASK_STATE_STOPPED,
                             kWriteTimeoutMs);
    QCOMPARE(downloadStates(tasks).back().result, code);
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
}

void TestStreamFiles::thirdTaskWaits()
{
    SvcTest::SetLoginStatus(1);
    const int start = recordedStart(600);
    GroupEvents tasks(EVT_GROUP_TASK);
    // Three identical 600-second tasks: two run at once and the third is held waiting.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start,
                                              start + 600, DOWNLOAD_SPEED_NORMAL),
                 0);
    }
    // Each task first reports waiting, and two of them then report running, so 3 + 2 = 5 events
    // are the least to wait for.
    QTRY_VERIFY_WITH_TIMEOUT(downloadStates(tasks).size() >= 5, kWriteTimeoutMs);
    std::vector<int> ids;
    // Collects task ids in order of first appearance, so ids[0] to ids[2] follow the order of the
    // start calls.
    for (const CDownloadTaskBean& t : downloadStates(tasks)) {
        if (std::find(ids.begin(), ids.end(), t.taskId) == ids.end())
            ids.push_back(t.taskId);
    }
    QCOMPARE(ids.size(), size_t(3));
    QCOMPARE(lastState(tasks, ids[0]).state, int(TASK_STATE_RUNNING));
    QCOMPARE(lastState(tasks, ids[1]).state, int(TASK_STATE_RUNNING));
    QCOMPARE(lastState(tasks, ids[2]).state, int(TASK_STATE_WAITING));
    // The waiting one stops at once; a stop of a running one lets it in.
    QCOMPARE(svc()->BatchTaskStop(unsigned(ids[2])), 0);
    // A waiting task stops without any file work, so delivering pending events is enough and no
    // timed wait is needed.
    SvcTest::FlushEvents();
    QCOMPARE(lastState(tasks, ids[2]).state, int(TASK_STATE_STOPPED));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(svc()->BatchTaskStop(unsigned(ids[i])), 0);
    // Both running tasks are awaited, since each closes its file before reporting stopped.
    QTRY_COMPARE_WITH_TIMEOUT(lastState(tasks, ids[1]).state, int(TASK_STATE_STOPPED),
                              kWriteTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(lastState(tasks, ids[0]).state, int(TASK_STATE_STOPPED),
                              kWriteTimeoutMs);
}

void TestStreamFiles::reDownloadClearAndStartUp()
{
    SvcTest::SetLoginStatus(1);
    const int start = recordedStart(3);
    GroupEvents tasks(EVT_GROUP_TASK);
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start,
                                          start + 3, DOWNLOAD_SPEED_TOP),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(!downloadStates(tasks).empty()
                                 && downloadStates(tasks).back().state == TASK_STATE_FINISHED,
                             kWriteTimeoutMs);
    CDownloadTaskBean again = downloadStates(tasks).back();
    const QString first = QString::fromStdString(again.folder + again.fileName);
    // Rewrites fileName in place to the next free name in the download folder, since the finished
    // file already holds the old one.
    QCOMPARE(CCommonUtil::GetRecordFileChnName(again.fileName), 0);
    QVERIFY(again.fileName != QFileInfo(first).fileName().toStdString());
    // Restarts the same task id under the new name, so both files exist at the end.
    QCOMPARE(svc()->AvRecordReDownload(again), 0);
    QTRY_COMPARE_WITH_TIMEOUT(lastState(tasks, again.taskId).fileName, again.fileName,
                              kWriteTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(lastState(tasks, again.taskId).state, int(TASK_STATE_FINISHED),
                              kWriteTimeoutMs);
    QVERIFY(QFileInfo::exists(first));
    QVERIFY(QFileInfo::exists(QString::fromStdString(again.folder + again.fileName)));

    // Clearing removes the stored task but leaves its file, and a second clear of the same id
    // finds nothing.
    QCOMPARE(svc()->AvRecordDownloadTaskClear(unsigned(again.taskId)), 0);
    CDownloadTaskBean stored;
    QVERIFY(!SvcTest::StoredDownloadTask(again.taskId, stored));
    QVERIFY(QFileInfo::exists(first));
    QCOMPARE(svc()->AvRecordDownloadTaskClear(unsigned(again.taskId)), int(SVC_ERR_NOT_FOUND));

    // A library that ends stops its running task with the shorter file complete.
    const int longStart = recordedStart(600);
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, longStart,
                                          longStart + 600, DOWNLOAD_SPEED_NORMAL),
             0);
    // Waits until the latest task event is running, so the restart below meets a download in
    // progress.
    QTRY_COMPARE_WITH_TIMEOUT(downloadStates(tasks).back().state, int(TASK_STATE_RUNNING),
                              kWriteTimeoutMs);
    const int left = downloadStates(tasks).back().taskId;
    // After the restart the stored task is stopped with result 0 and its file is complete under
    // the suffixed name.
    SvcTest::RestartDownloads();
    QVERIFY(SvcTest::StoredDownloadTask(left, stored));
    QCOMPARE(stored.state, int(TASK_STATE_STOPPED));
    QCOMPARE(stored.result, 0);
    QVERIFY(QFileInfo(QString::fromStdString(stored.folder + stored.fileName)).isFile());

    // One that was killed left its task running and its file without the suffix: the file
    // goes and the task fails when the next library starts.
    CDownloadTaskBean killed = stored;
    // The next id after the stopped task, stored as running as if the process had been killed
    // mid-download.
    killed.taskId = left + 1;
    killed.state = TASK_STATE_RUNNING;
    killed.fileName = "killed_1.ts";
    QVERIFY(SvcTest::SetDownloadTask(killed));
    // The partial file uses the name without .ts, as a running download does on disk.
    const QString partial = QString::fromStdString(killed.folder) + QStringLiteral("killed_1");
    QFile file(partial);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SvcTest::RestartDownloads();
    QVERIFY(SvcTest::StoredDownloadTask(killed.taskId, stored));
    QCOMPARE(stored.state, int(TASK_STATE_STOPPED));
    QCOMPARE(stored.result, int(SVC_ERR_FILE_WRITE));
    QVERIFY(!QFileInfo::exists(partial));
}

void TestStreamFiles::downloadHelpers()
{
    // Hours don't wrap at 24 (90000 s gives 25:00:00), 3661 s is one hour, one minute and one
    // second, and a negative count becomes all zeros.
    const QList<QPair<int, QString>> durations{{0, QStringLiteral("00:00:00")},
                                               {59, QStringLiteral("00:00:59")},
                                               {3661, QStringLiteral("01:01:01")},
                                               {90000, QStringLiteral("25:00:00")},
                                               {-5, QStringLiteral("00:00:00")}};
    for (const auto& d : durations)
        QCOMPARE(QString::fromStdString(CCommonUtil::SecCountToString2(d.first)), d.second);
    QVERIFY(QDir().mkpath(downloadFolder()));
    // A name taken with or without its suffix is not free.
    for (const char* taken : {"cam_1.ts", "cam_1(1)"}) {
        QFile f(downloadFolder() + QLatin1String(taken));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Both cam_1.ts and cam_1(1) exist, so the suffixed and unsuffixed forms of (1) are both taken
    // and the free name is cam_1(2).ts.
    std::string name = "cam_1.ts";
    QCOMPARE(CCommonUtil::GetRecordFileChnName(name), 0);
    QCOMPARE(name, std::string("cam_1(2).ts"));
    // FindFileExists returns 1 for a file that exists and 0 for one that doesn't.
    QCOMPARE(CCommonUtil::FindFileExists(QString(downloadFolder() + QStringLiteral("cam_1.ts")).toStdString()), 1);
    QCOMPARE(CCommonUtil::FindFileExists(QString(downloadFolder() + QStringLiteral("none.ts")).toStdString()), 0);
}

void TestStreamFiles::refusedDownloads()
{
    const int start = int(QDateTime::currentSecsSinceEpoch()) - 3600;
    // Logged out, the download is refused before anything else; once logged in, an unknown channel
    // and then an empty span with start equal to end are refused.
    SvcTest::SetLoginStatus(0);
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start,
                                          start + 10, DOWNLOAD_SPEED_HIGH),
             int(SVC_ERR_USER_OFFLINE));
    SvcTest::SetLoginStatus(1);
    QCOMPARE(svc()->AvRecordStartDownload(MakeChannelId(999, 0), REC_SRC_CENTER,
                                          REC_TYPE_NORMAL, start, start + 10,
                                          DOWNLOAD_SPEED_HIGH),
             int(SVC_ERR_CAMERA_NOT_EXIST));
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, start, start,
                                          DOWNLOAD_SPEED_HIGH),
             int(SVC_ERR_INVALID_PARAM));
    CRecordParam param;
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, param), 0);
    // A fresh site's record configuration has download speed 1 and the download path
    // DataDir/Download/.
    QCOMPARE(param.m_nDownloadSpeed, 1);
    QCOMPARE(QString::fromStdString(param.downloadPath),
             TestSupport::DataDir() + QStringLiteral("Download/"));
}

void TestStreamFiles::dayBoundsAndTimeTexts()
{
    int begin = 0;
    int end = 0;
    const QDate day(2024, 5, 1);
    // The day bounds are local midnight and 23:59:59 of the same local day.
    CCommonUtil::GetDayBeginEndTime(day, begin, end);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(begin), QDateTime(day, QTime(0, 0)));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(end), QDateTime(day, QTime(23, 59, 59)));
    // 45296 s is 12:34:56, so the time strings of the day's start, its end and midday all convert
    // back to the same second counts.
    for (const int t : {begin, end, begin + 45296}) {
        const std::string text = CCommonUtil::GetLocalTimeString(t);
        QCOMPARE(int(CCommonUtil::TimeStringToSecCount(text.c_str())), t);
    }
    // Empty text, a date without a time, second 60, a leading space, slashes and trailing
    // characters are all refused with -1, as is a null pointer below.
    for (const char* bad : {"", "2024-05-01", "2024-05-01 12:00:60", " 2024-05-01 12:00:00",
                            "2024/05/01 12:00:00", "2024-05-01 12:00:00x"})
        QCOMPARE(int(CCommonUtil::TimeStringToSecCount(bad)), -1);
    QCOMPARE(int(CCommonUtil::TimeStringToSecCount(nullptr)), -1);
}

void TestStreamFiles::mp4FormatRecordsAndDownloads()
{
    CRecordParam param;
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, param), 0);
    // Format code 0 for both local recording and downloads gives .mp4 files; the ts tests ran with
    // the fresh site's configuration.
    param.localFormat = param.localFormatMirror = 0;
    param.downloadFormat = param.downloadFormatMirror = 0;
    QCOMPARE(svc()->SetSysConfig(CFG_RECORD, param), 0);

    GroupEvents saved(EVT_GROUP_RECORD);
    const N_HWND handle = 0x1001;
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, STREAM_MAIN), 0);
    QCOMPARE(svc()->AvStartRecord(handle), 0);
    SvcTest::StepVideo(50);
    QCOMPARE(svc()->AvStopRecord(handle), 0);
    QTRY_COMPARE_WITH_TIMEOUT(saved.events().size(), size_t(1), kWriteTimeoutMs);
    const QString path = QString::fromStdString(saved.events().front().strParam);
    QVERIFY2(path.endsWith(QStringLiteral(".mp4")), qPrintable(path));
    const Probe p = probe(path);
    QVERIFY2(p.format.contains(QStringLiteral("mp4")), qPrintable(p.format));
    QCOMPARE(p.codec, int(AV_CODEC_ID_MPEG2VIDEO));
    // 50 steps give 2.0 s, at the same 25 steps per second as the ts recording.
    QVERIFY2(qAbs(p.seconds - 2.0) <= 0.2, qPrintable(QString::number(p.seconds)));

    // The local search lists it, and it plays as a file.
    SvcTest::SetLoginStatus(1);
    const int now = int(QDateTime::currentSecsSinceEpoch());
    RECORD_LIST records;
    QCOMPARE(svc()->AvSearchRecord(kCamera, REC_SRC_LOCAL, REC_TYPE_NORMAL, now - 3600, now + 60,
                                   records),
             0);
    // Only this test's recording falls inside the last hour, and it started within the last two
    // minutes.
    QCOMPARE(records.size(), size_t(1));
    QVERIFY(records.front().beginTime >= now - 120);
    const N_HWND player = 0x1002;
    QCOMPARE(svc()->AvFilePlay(player, QFile::encodeName(path).constData()), 0);
    int length = 0;
    QCOMPARE(svc()->AvGetFileTime(player, &length), 0);
    QCOMPARE(length, 2);

    // A download takes the download format.
    const QDate day = lobbyRecordedDay();
    const int dayBegin = int(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    QCOMPARE(svc()->AvSearchRecord(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, dayBegin,
                                   dayBegin + 86399, records),
             0);
    QVERIFY(!records.empty());
    const int end = int(records.front().endTime);
    GroupEvents tasks(EVT_GROUP_TASK);
    // The last two seconds of a central record download into the configured download format, .mp4
    // here.
    QCOMPARE(svc()->AvRecordStartDownload(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL, end - 2, end,
                                          DOWNLOAD_SPEED_TOP),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(!downloadStates(tasks).empty()
                                 && downloadStates(tasks).back().state == TASK_STATE_FINISHED,
                             kWriteTimeoutMs);
    const CDownloadTaskBean done = downloadStates(tasks).back();
    const QString download = QString::fromStdString(done.folder + done.fileName);
    QVERIFY2(download.endsWith(QStringLiteral(".mp4")), qPrintable(download));
    QVERIFY(probe(download).format.contains(QStringLiteral("mp4")));
}

} // namespace svc_tst_stream_files

OMNILO_TEST_MAIN(svc_tst_stream_files::TestStreamFiles)
#include "tst_stream_files.moc"
