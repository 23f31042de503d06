#include "stream/file_source.h"

#include "svc_errors.h"

#include <QFileInfo>

#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace omnilo::svc {

namespace {
const int kFileSourceRowAlign = 64;
// What is read of a file before it counts as no video: enough for any picture of a camera.
const qint64 kFileProbeBytes = 16 * 1024 * 1024;
} // namespace

FileSource::FileSource() = default;

FileSource::~FileSource()
{
    close();
}

void FileSource::close()
{
    sws_freeContext(m_sws);
    m_sws = nullptr;
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    av_frame_free(&m_next);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
}

int FileSource::open(const QString& path)
{
    // Files that do not decode are an expected outcome, reported by code: keep FFmpeg quiet.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    QMutexLocker lock(&m_mutex);
    close();
    if (!QFileInfo(path).isFile())
        return SVC_ERR_FILE_NOT_EXIST;
    // A file that holds no video is given up after a bounded read, not read to its end.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "probesize", "5000000", 0);
    av_dict_set(&options, "analyzeduration", "5000000", 0);
    const int opened =
        avformat_open_input(&m_format, QFile::encodeName(path).constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return SVC_ERR_NOT_SUPPORTED;
    if (avformat_find_stream_info(m_format, nullptr) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    const AVCodec* decoder = nullptr;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (m_stream < 0 || !decoder)
        return SVC_ERR_NOT_SUPPORTED;
    AVStream* stream = m_format->streams[m_stream];
    m_codec = avcodec_alloc_context3(decoder);
    if (!m_codec || avcodec_parameters_to_context(m_codec, stream->codecpar) < 0 ||
        avcodec_open2(m_codec, decoder, nullptr) < 0)
        return SVC_ERR_NOT_SUPPORTED;
    m_frame = av_frame_alloc();
    m_next = av_frame_alloc();
    m_packet = av_packet_alloc();
    m_timeBaseMs = av_q2d(stream->time_base) * 1000.0;
    m_startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    if (m_format->duration > 0)
        m_durationMs = m_format->duration / (AV_TIME_BASE / 1000);
    else if (stream->duration > 0)
        m_durationMs = static_cast<qint64>(stream->duration * m_timeBaseMs);
    m_framePosMs = -1;
    m_atEnd = false;
    // A file whose first picture does not decode within the bound is no video file.
    m_readBudget = kFileProbeBytes;
    const bool first = decodeNext();
    m_readBudget = -1;
    if (!first)
        return SVC_ERR_NOT_SUPPORTED;
    m_size = QSize(m_frame->width, m_frame->height);
    return m_size.isEmpty() ? SVC_ERR_NOT_SUPPORTED : 0;
}

bool FileSource::decodeNext()
{
    for (;;) {
        // Received into a frame of its own, so that the picture shown survives the end.
        const int got = avcodec_receive_frame(m_codec, m_next);
        if (got == 0) {
            av_frame_unref(m_frame);
            av_frame_move_ref(m_frame, m_next);
            const qint64 pts = m_frame->best_effort_timestamp != AV_NOPTS_VALUE
                                   ? m_frame->best_effort_timestamp
                                   : m_startPts;
            m_framePosMs = static_cast<qint64>((pts - m_startPts) * m_timeBaseMs);
            return true;
        }
        if (got == AVERROR_EOF || m_atEnd)
            return false;
        if (got != AVERROR(EAGAIN))
            return false;
        if (m_readBudget == 0)
            return false;
        const int read = av_read_frame(m_format, m_packet);
        if (read >= 0 && m_readBudget > 0)
            m_readBudget = qMax<qint64>(0, m_readBudget - qMax(1, m_packet->size));
        if (read < 0) {
            m_atEnd = true;
            avcodec_send_packet(m_codec, nullptr); // drain the decoder
            continue;
        }
        if (m_packet->stream_index == m_stream)
            avcodec_send_packet(m_codec, m_packet);
        av_packet_unref(m_packet);
    }
}

bool FileSource::seekTo(qint64 positionMs)
{
    const auto target = static_cast<int64_t>(positionMs / m_timeBaseMs) + m_startPts;
    if (av_seek_frame(m_format, m_stream, target, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(m_codec);
    m_atEnd = false;
    m_framePosMs = -1;
    return decodeNext();
}

QImage FileSource::pictureAt(qint64 positionMs, const QSize& size)
{
    QMutexLocker lock(&m_mutex);
    if (!m_codec || size.isEmpty())
        return QImage();
    if (positionMs < m_framePosMs)
        seekTo(positionMs);
    // The first picture at or after the position: at most one frame early.
    while (m_framePosMs < positionMs && decodeNext()) {
    }
    return convert(size);
}

QImage FileSource::convert(const QSize& size)
{
    if (m_frame->width <= 0 || m_frame->height <= 0)
        return QImage();
    m_sws = sws_getCachedContext(m_sws,
                                 m_frame->width,
                                 m_frame->height,
                                 static_cast<AVPixelFormat>(m_frame->format),
                                 size.width(),
                                 size.height(),
                                 AV_PIX_FMT_RGB32,
                                 SWS_BILINEAR,
                                 nullptr,
                                 nullptr,
                                 nullptr);
    if (!m_sws)
        return QImage();
    // libswscale writes whole vector blocks past the end of a row: a row as wide as the
    // picture overruns the buffer for many widths. Rows aligned as it expects, plus a block
    // of slack after the last one.
    uint8_t* dst[4] = {nullptr, nullptr, nullptr, nullptr};
    int dstStride[4] = {0, 0, 0, 0};
    if (av_image_fill_linesizes(dstStride, AV_PIX_FMT_RGB32, size.width()) < 0)
        return QImage();
    dstStride[0] = FFALIGN(dstStride[0], kFileSourceRowAlign);
    const size_t bytes = size_t(dstStride[0]) * size_t(size.height()) + kFileSourceRowAlign;
    dst[0] = static_cast<uint8_t*>(av_malloc(bytes));
    if (!dst[0])
        return QImage();
    sws_scale(m_sws, m_frame->data, m_frame->linesize, 0, m_frame->height, dst, dstStride);
    QImage image(dst[0], size.width(), size.height(), dstStride[0], QImage::Format_RGB32,
                 [](void* data) { av_free(data); }, dst[0]);
    return image;
}

} // namespace omnilo::svc
