/*
 * Encodes a series of QImage pictures as MPEG-2 video and writes them into an MPEG transport
 * stream or MP4 file through FFmpeg. open builds the output context, the stream and the encoder,
 * opens the file, writes the header and allocates one YUV420P frame that every later write reuses.
 * write converts each picture to RGB32, scales it into that frame with swscale, stamps a frame
 * count as pts and drains whatever packets the encoder releases. close flushes the encoder and
 * writes the trailer. release frees all of it and runs from open, close and the destructor; m_ok
 * gates write and close.
 */
#include "stream/ts_writer.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace omnilo::svc {

namespace {
// libavcodec reads bit_rate in bits per second, so this asks for about 4 Mbit/s.
const int kBitRate = 4000000;
// Used as gop_size, so at most 12 frames pass between key frames.
const int kGop = 12;
} // namespace

// Only a fully opened file is closed, so its trailer gets written; release still runs afterwards
// to free what a failed open left allocated while m_ok stayed false.
TsWriter::~TsWriter()
{
    if (m_ok)
        close();
    release();
}

// The free calls accept null and reset their pointers, so release is safe to repeat. pb is closed
// here because avformat_free_context does not close the I/O context, and m_stream is owned by
// m_format and goes with it.
void TsWriter::release()
{
    sws_freeContext(m_sws);
    m_sws = nullptr;
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_codec);
    if (m_format) {
        if (m_format->pb)
            avio_closep(&m_format->pb);
        avformat_free_context(m_format);
        m_format = nullptr;
    }
    m_ok = false;
}

QString TsWriter::MediaSuffix(bool mp4)
{
    return mp4 ? QStringLiteral(".mp4") : QStringLiteral(".ts");
}

// Starts from release, so contexts from a previous open are freed before new ones are built; call
// close first to finish a previous file with its trailer.
bool TsWriter::open(const QString& path, const QSize& size, int fps, bool mp4)
{
    release();
    const QByteArray file = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&m_format, nullptr, mp4 ? "mp4" : "mpegts",
                                       file.constData())
        < 0)
        return false;
    // The encoder is MPEG-2 video whichever container is chosen.
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG2VIDEO);
    if (!encoder)
        return false;
    m_stream = avformat_new_stream(m_format, nullptr);
    m_codec = avcodec_alloc_context3(encoder);
    if (!m_stream || !m_codec)
        return false;
    m_size = size;
    m_codec->width = size.width();
    m_codec->height = size.height();
    // fps must be positive. With fps 25, the time base is 1/25, so each pts step is 40 ms.
    m_codec->time_base = AVRational{1, fps};
    m_codec->framerate = AVRational{fps, 1};
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m_codec->bit_rate = kBitRate;
    m_codec->gop_size = kGop;
    m_codec->max_b_frames = 0;
    // Containers such as MP4 keep codec headers in the file header rather than in the stream, and
    // the encoder must know this before avcodec_open2.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Parameters are copied only after the encoder is open, so they carry whatever extradata
    // opening produced.
    if (avcodec_open2(m_codec, encoder, nullptr) < 0 ||
        avcodec_parameters_from_context(m_stream->codecpar, m_codec) < 0)
        return false;
    // This is only a request; the muxer may replace it in avformat_write_header, which is why
    // drain rescales every packet.
    m_stream->time_base = m_codec->time_base;
    if (avio_open(&m_format->pb, file.constData(), AVIO_FLAG_WRITE) < 0)
        return false;
    if (avformat_write_header(m_format, nullptr) < 0)
        return false;
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = size.width();
    m_frame->height = size.height();
    if (av_frame_get_buffer(m_frame, 0) < 0)
        return false;
    // Frame numbering restarts at 0 for each file.
    m_pts = 0;
    m_ok = true;
    return true;
}

bool TsWriter::write(const QImage& picture, long long pts)
{
    if (!m_ok)
        return false;
    // FFmpeg's RGB32 is native-endian ARGB, the same layout as QImage::Format_RGB32, so the bits
    // can go straight to swscale.
    const QImage rgb = picture.format() == QImage::Format_RGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    // The cached context is reused while the source size stays the same and rebuilt when a picture
    // of another size arrives; the output is always m_size.
    m_sws = sws_getCachedContext(m_sws,
                                 rgb.width(),
                                 rgb.height(),
                                 AV_PIX_FMT_RGB32,
                                 m_size.width(),
                                 m_size.height(),
                                 AV_PIX_FMT_YUV420P,
                                 SWS_BILINEAR,
                                 nullptr,
                                 nullptr,
                                 nullptr);
    // The encoder may still hold a reference to the frame's buffers from the previous send, so
    // they are made writable before being overwritten.
    if (!m_sws || av_frame_make_writable(m_frame) < 0)
        return false;
    const uint8_t* src[4] = {rgb.constBits(), nullptr, nullptr, nullptr};
    const int srcStride[4] = {static_cast<int>(rgb.bytesPerLine()), 0, 0, 0};
    sws_scale(m_sws, src, srcStride, 0, rgb.height(), m_frame->data, m_frame->linesize);
    // An explicit pts resets the counter. For example, write(p, 100) followed by write(p) stamps
    // 100 and then 101.
    if (pts >= 0)
        m_pts = pts;
    m_frame->pts = m_pts++;
    if (avcodec_send_frame(m_codec, m_frame) < 0)
        return false;
    return drain(false);
}

// Without flush, EAGAIN means the encoder wants more input and ends the loop successfully. With
// flush, only EOF ends it, and EAGAIN falls through to the failure branch.
bool TsWriter::drain(bool flush)
{
    for (;;) {
        const int got = avcodec_receive_packet(m_codec, m_packet);
        if (got == AVERROR(EAGAIN) && !flush)
            return true;
        if (got == AVERROR_EOF)
            return true;
        if (got < 0)
            return false;
        // For MPEG-TS the stream time base is usually 1/90000, so frame 3 at 1/25 becomes 10800.
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        const int written = av_interleaved_write_frame(m_format, m_packet);
        av_packet_unref(m_packet);
        if (written < 0)
            return false;
    }
}

bool TsWriter::close()
{
    if (!m_ok)
        return false;
    // A null frame puts the encoder into draining mode. The trailer is attempted even when the
    // flush failed, and the result reports false if either step failed.
    bool ok = avcodec_send_frame(m_codec, nullptr) >= 0 && drain(true);
    ok = av_write_trailer(m_format) >= 0 && ok;
    release();
    return ok;
}

} // namespace omnilo::svc
