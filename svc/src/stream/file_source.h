#pragma once

#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace omnilo::svc {

// A local video file decoded with libavformat and libavcodec; pictures are converted and
// scaled with libswscale. Safe to use from several threads, one call at a time.
class FileSource
{
public:
    FileSource();
    ~FileSource();
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // 0, 5009 for a missing file, 4 when it holds no video that decodes.
    int open(const QString& path);
    qint64 durationMs() const { return m_durationMs; }
    QSize size() const { return m_size; }

    // The picture shown at the position, decoded forward from the last one (or after a seek
    // backward), converted to RGB32 at the given size.
    QImage pictureAt(qint64 positionMs, const QSize& size);

private:
    bool decodeNext();
    bool seekTo(qint64 positionMs);
    QImage convert(const QSize& size);
    void close();

    mutable QMutex m_mutex;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr; // the picture shown
    AVFrame* m_next = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_sws = nullptr;
    int m_stream = -1;
    double m_timeBaseMs = 0; // milliseconds per stream time unit
    qint64 m_startPts = 0;
    qint64 m_framePosMs = -1; // position of the decoded frame, -1 before the first
    bool m_atEnd = false;
    qint64 m_readBudget = -1; // bytes left to read for a picture, -1 unbounded
    qint64 m_durationMs = 0;
    QSize m_size;
};

} // namespace omnilo::svc
