#include "common_util.h"
#include "service_manager.h"

#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QtTest>

extern "C" {
#include <libavformat/avformat.h>
}

#include <vector>

namespace {

// Encoding in a sanitised build is slow: the recordings get time to close their files.
const int kWriteTimeoutMs = 60000;

// Copies the events of one group as the dispatcher delivers them.
class GroupEvents : public IObserver<CEventBean>
{
public:
    explicit GroupEvents(int group)
        : m_group(group)
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, group);
    }
    ~GroupEvents() override { CServiceManager::GetInstance()->DetachServiceEvent(this, m_group); }

    void Update(CEventBean* event) override
    {
        QMutexLocker lock(&m_mutex);
        m_events.push_back(*event);
    }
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
    QString format;
    int codec = AV_CODEC_ID_NONE;
    QSize size;
    double seconds = 0;
};

Probe probe(const QString& path)
{
    Probe p;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return p;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        p.format = QString::fromLatin1(format->iformat->name);
        p.seconds = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0;
        const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (video >= 0) {
            const AVCodecParameters* codec = format->streams[video]->codecpar;
            p.codec = codec->codec_id;
            p.size = QSize(codec->width, codec->height);
        }
    }
    avformat_close_input(&format);
    return p;
}

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

const CHN_ID kCamera = MakeChannelId(1, 0); // "Lobby Camera", three streams

} // namespace

class TestStreamFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void threeSecondsOfMainStream();
    void stopPlayEndsTheRecording();
    void fileErrors();
    void snapshotsAtStreamSize_data();
    void snapshotsAtStreamSize();
    void manualSnapshotsStayOutOfTheSavePath();
};

void TestStreamFiles::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

void TestStreamFiles::threeSecondsOfMainStream()
{
    GroupEvents saved(EVT_GROUP_RECORD);
    const N_HWND handle = 0x1001;
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, STREAM_MAIN), 0);
    QCOMPARE(svc()->AvStartRecord(handle), 0);
    QCOMPARE(svc()->AvStartRecord(handle), int(SVC_ERR_RECORD_OPENED));
    CPlayStatusBean status;
    QCOMPARE(svc()->AvPlayGetStatus(handle, status), 0);
    QCOMPARE(status.localRecording, 1);
    SvcTest::StepVideo(75);
    QCOMPARE(svc()->AvStopRecord(handle), 0);
    QCOMPARE(svc()->AvPlayGetStatus(handle, status), 0);
    QCOMPARE(status.localRecording, 0);

    QTRY_COMPARE_WITH_TIMEOUT(saved.events().size(), size_t(1), kWriteTimeoutMs);
    const CEventBean event = saved.events().front();
    QCOMPARE(event.eventType, EVT_LOCAL_RECORD_SAVED);
    QCOMPARE(N_HWND(event.lParam1), handle);
    QCOMPARE(event.lParam3, 0LL);
    const QString path = QString::fromStdString(event.strParam);
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    QVERIFY2(path.startsWith(TestSupport::DataDir() +
                             QStringLiteral("Record/Lobby Camera-Camera 1/") + day +
                             QStringLiteral("/Lobby Camera-Camera 1_") + day),
             qPrintable(path));
    QVERIFY(path.endsWith(QStringLiteral(".ts")));

    const Probe p = probe(path);
    QCOMPARE(p.format, QStringLiteral("mpegts"));
    QCOMPARE(p.codec, int(AV_CODEC_ID_MPEG2VIDEO));
    QCOMPARE(p.size, QSize(1280, 720));
    QVERIFY2(qAbs(p.seconds - 3.0) <= 0.2, qPrintable(QString::number(p.seconds)));

    // The file plays back as type 5 of its length, and ends with event 65.
    const N_HWND player = 0x1002;
    QCOMPARE(svc()->AvFilePlay(player, QFile::encodeName(path).constData()), 0);
    QCOMPARE(svc()->AvPlayGetStatus(player, status), 0);
    QCOMPARE(status.playType, int(PLAY_TYPE_FILE));
    int length = 0;
    QCOMPARE(svc()->AvGetFileTime(player, &length), 0);
    QCOMPARE(length, 3);
    std::string snapshot;
    QCOMPARE(svc()->AvSnapshot(player, 0, snapshot), 0);
    QCOMPARE(QImageReader(QString::fromStdString(snapshot)).size(), QSize(1280, 720));
    SvcTest::StepVideo(80);
    QCOMPARE(svc()->AvPlayGetStatus(player, status), 0);
    QCOMPARE(status.playType, int(PLAY_TYPE_IDLE));
}

void TestStreamFiles::stopPlayEndsTheRecording()
{
    GroupEvents saved(EVT_GROUP_RECORD);
    const N_HWND handle = 0x2001;
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, STREAM_THIRD), 0);
    QCOMPARE(svc()->AvStartRecord(handle), 0);
    SvcTest::StepVideo(10);
    QCOMPARE(svc()->AvStopPlay(handle), 0);
    QTRY_COMPARE_WITH_TIMEOUT(saved.events().size(), size_t(1), kWriteTimeoutMs);
    QCOMPARE(probe(QString::fromStdString(saved.events().front().strParam)).size, QSize(352, 288));
    QCOMPARE(svc()->AvStopRecord(handle), int(SVC_ERR_NOT_FOUND));
}

void TestStreamFiles::fileErrors()
{
    const N_HWND handle = 0x3001;
    const QString missing = TestSupport::DataDir() + QStringLiteral("missing.ts");
    QCOMPARE(svc()->AvFilePlay(handle, QFile::encodeName(missing).constData()),
             int(SVC_ERR_FILE_NOT_EXIST));
    const QString garbage = TestSupport::DataDir() + QStringLiteral("garbage.mp4");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    QCOMPARE(svc()->AvFilePlay(handle, QFile::encodeName(garbage).constData()),
             int(SVC_ERR_NOT_SUPPORTED));
    int length = 0;
    QCOMPARE(svc()->AvGetFileTime(handle, &length), int(SVC_ERR_NOT_FOUND));
    std::string path;
    QCOMPARE(svc()->AvSnapshot(handle, 0, path), int(SVC_ERR_NOT_FOUND));
}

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
    QCOMPARE(param.m_nFormat, 1);
    QCOMPARE(QString::fromStdString(param.m_strPath),
             TestSupport::DataDir() + QStringLiteral("Snapshot/"));
    param.m_nFormat = format;
    QCOMPARE(svc()->SetSysConfig(CFG_SNAPSHOT, param), 0);

    const N_HWND handle = 0x4001;
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, stream), 0);
    std::string first;
    std::string second;
    QCOMPARE(svc()->AvSnapshot(handle, 0, first), 0);
    QCOMPARE(svc()->AvSnapshot(handle, 0, second), 0);
    QVERIFY(first != second); // each snapshot keeps a file of its own
    QImageReader reader(QString::fromStdString(first));
    QCOMPARE(reader.format(), imageFormat);
    QCOMPARE(reader.size(), size);
    const QFileInfo info(QString::fromStdString(first));
    QCOMPARE(info.dir().dirName(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    QVERIFY(info.filePath().startsWith(QString::fromStdString(param.m_strPath)));
}

void TestStreamFiles::manualSnapshotsStayOutOfTheSavePath()
{
    const N_HWND handle = 0x5001;
    QCOMPARE(svc()->AvPlayLive(kCamera, handle, STREAM_AUTO), 0);
    std::string path;
    QCOMPARE(svc()->AvSnapshot(handle, 1, path), 0);
    const QString saved = QString::fromStdString(path);
    QVERIFY(QFileInfo::exists(saved));
    QVERIFY(saved.startsWith(QString::fromStdString(CCommonUtil::GetPicTempDir())));
    QVERIFY(!QDir(TestSupport::DataDir() + QStringLiteral("Snapshot")).exists());
}

QTEST_MAIN(TestStreamFiles)
#include "tst_stream_files.moc"
