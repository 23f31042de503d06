#pragma once

#include <QImage>
#include <QSize>
#include <QString>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace omnilo::svc {

// Writes pictures as MPEG-2 video in an MPEG transport stream (or an MP4 file), one picture
// a frame.
class TsWriter
{
public:
    // The container; MediaSuffix(true) names the file an MP4 container takes.
    static QString MediaSuffix(bool mp4);

    TsWriter() = default;
    ~TsWriter();
    TsWriter(const TsWriter&) = delete;
    TsWriter& operator=(const TsWriter&) = delete;

    bool open(const QString& path, const QSize& size, int fps, bool mp4 = false);
    // The picture is scaled to the file's size when it differs. pts in frames of the
    // file's rate, rising; -1 takes the frame after the last one.
    bool write(const QImage& picture, long long pts = -1);
    // Flushes the encoder and writes the trailer; false when the file is incomplete.
    bool close();

private:
    bool drain(bool flush);
    void release();

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVStream* m_stream = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_sws = nullptr;
    QSize m_size;
    long long m_pts = 0;
    bool m_ok = false;
};

} // namespace omnilo::svc
