/*
 * Encodes a film into an MP4 file through the FFmpeg libraries. WriteVideo opens the file, makes
 * one Track for the pictures and one for the sound, and feeds them in turn so that the sound keeps
 * pace. Each Track fills its single frame again and again and sends it to its encoder, whose
 * packets go to the shared file. The order is strict: both tracks, the header, the frames, the
 * draining of both encoders, and last the trailer.
 */
#include "sample/media/VideoWriter.h"

#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace orvanta::sample {
namespace {

constexpr int kFramesPerSecond = 24;
constexpr int kSamplesPerSecond = 44100;

template <typename Handle>
using Owner = std::unique_ptr<Handle, void (*)(Handle*)>;

void Check(int result, const std::string& step) {
    if (result < 0) {
        throw std::runtime_error("video: cannot " + step);
    }
}

/// One stream of the file, with its encoder and the frame that is filled for it.
class Track {
public:
    Track(AVFormatContext& file, AVCodecID id,
          const std::function<void(AVCodecContext&, AVFrame&)>& setUp)
        : _file(file) {
        const AVCodec* codec = avcodec_find_encoder(id);
        Check(codec ? 0 : -1, std::string("find an encoder for ") + avcodec_get_name(id));
        _encoder.reset(avcodec_alloc_context3(codec));
        _encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        _encoder->thread_count = 1; // The bytes would otherwise depend on the number of cores.
        // Has to run before the encoder opens, which reads the size, format and time base from
        // here.
        setUp(*_encoder, *_frame);
        Check(avcodec_open2(_encoder.get(), codec, nullptr), "open an encoder");
        // The encoder states how many samples an audio frame takes only once it is open, and the
        // buffer below is allocated to fit that number.
        _frame->nb_samples = _encoder->frame_size;
        Check(av_frame_get_buffer(_frame.get(), 0), "make a frame");
        _stream = avformat_new_stream(&file, nullptr);
        // Copied after opening, so that the codec header asked for by AV_CODEC_FLAG_GLOBAL_HEADER
        // comes along for the MP4 header.
        Check(avcodec_parameters_from_context(_stream->codecpar, _encoder.get()), "add a stream");
    }

    /// Encodes the frame that `fill` makes of the one at `time`, in the encoder's time base.
    void Add(int time, const std::function<void(AVFrame&)>& fill) {
        // The encoder may still refer to the buffer of the last frame. In that case the frame gets
        // a buffer of its own, so filling it cannot alter queued data.
        Check(av_frame_make_writable(_frame.get()), "reuse a frame");
        _frame->pts = time;
        fill(*_frame);
        Send(_frame.get());
    }

    // A null frame makes the encoder give out the packets it still holds. It takes no frames after
    // that, so no `Add` may follow.
    void Finish() { Send(nullptr); }

private:
    void Send(const AVFrame* frame) {
        Check(avcodec_send_frame(_encoder.get(), frame), "encode");
        const Owner<AVPacket> packet(av_packet_alloc(),
                                     [](AVPacket* own) { av_packet_free(&own); });
        while (avcodec_receive_packet(_encoder.get(), packet.get()) == 0) {
            // The muxer may settle on another time base for the stream when the header is written,
            // so the times are converted for each packet.
            av_packet_rescale_ts(packet.get(), _encoder->time_base, _stream->time_base);
            packet->stream_index = _stream->index;
            // Takes over the packet's data and leaves it blank, which lets the loop use the same
            // packet again.
            Check(av_interleaved_write_frame(&_file, packet.get()), "write");
        }
    }

    // Must outlive the track, as it also owns `_stream`.
    AVFormatContext& _file;
    AVStream* _stream = nullptr;
    Owner<AVCodecContext> _encoder{nullptr,
                                   [](AVCodecContext* own) { avcodec_free_context(&own); }};
    Owner<AVFrame> _frame{av_frame_alloc(), [](AVFrame* own) { av_frame_free(&own); }};
};

Owner<AVFormatContext> OpenFile(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    AVFormatContext* context = nullptr;
    Check(avformat_alloc_output_context2(&context, nullptr, "mp4", nullptr), "make an MP4 file");
    // Takes ownership before the output is opened, so the context is freed even if avio_open
    // fails.
    Owner<AVFormatContext> file(context, [](AVFormatContext* own) {
        avio_closep(&own->pb);
        avformat_free_context(own);
    });
    file->flags |= AVFMT_FLAG_BITEXACT;
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), "open " + path.string());
    return file;
}

}

void WriteVideo(const Film& film, const std::filesystem::path& path) {
    av_log_set_level(AV_LOG_ERROR);
    const Owner<AVFormatContext> file = OpenFile(path);
    Track video(*file, AV_CODEC_ID_H264, [&](AVCodecContext& encoder, AVFrame& frame) {
        // YUV420P stores color at half the width and height, so the film needs even dimensions.
        frame.width = encoder.width = film.pixels.x;
        frame.height = encoder.height = film.pixels.y;
        frame.format = encoder.pix_fmt = AV_PIX_FMT_YUV420P;
        encoder.time_base = {1, kFramesPerSecond};
        encoder.gop_size = 2 * kFramesPerSecond;
        av_opt_set(encoder.priv_data, "preset", "superfast", 0);
    });
    Track audio(*file, AV_CODEC_ID_AAC, [](AVCodecContext& encoder, AVFrame& frame) {
        frame.format = encoder.sample_fmt = AV_SAMPLE_FMT_FLTP;
        encoder.sample_rate = kSamplesPerSecond;
        encoder.time_base = {1, kSamplesPerSecond};
        av_channel_layout_default(&encoder.ch_layout, 1);
        av_channel_layout_default(&frame.ch_layout, 1);
    });
    Check(avformat_write_header(file.get(), nullptr), "start the file");

    const Owner<SwsContext> converter(
        sws_getContext(film.pixels.x, film.pixels.y, AV_PIX_FMT_RGB32, film.pixels.x, film.pixels.y,
                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr),
        sws_freeContext);
    int sample = 0;
    for (int index = 0; index < film.seconds * kFramesPerSecond; ++index) {
        const float time = static_cast<float>(index) / kFramesPerSecond;
        video.Add(index, [&](AVFrame& frame) {
            const Picture picture = film.frameAt(time);
            const auto* rows = reinterpret_cast<const std::uint8_t*>(picture.Pixels());
            const std::uint8_t* const planes[AV_NUM_DATA_POINTERS]{rows};
            const int strides[AV_NUM_DATA_POINTERS]{picture.Width() * 4};
            sws_scale(converter.get(), planes, strides, 0, picture.Height(), frame.data,
                      frame.linesize);
        });
        // Adds sound until it has caught up with this picture. With 1024 samples to a frame,
        // picture 0 needs none, and picture 1 needs 1837.5 samples and gets two frames, up to
        // 2048.
        while (sample < time * kSamplesPerSecond) {
            // `Add` takes the start position by value, before the filling advances `sample`, which
            // runs on from frame to frame.
            audio.Add(sample, [&](AVFrame& frame) {
                auto* samples = reinterpret_cast<float*>(frame.data[0]);
                for (int offset = 0; offset < frame.nb_samples; ++offset) {
                    samples[offset] =
                        film.soundAt(static_cast<float>(sample++) / kSamplesPerSecond);
                }
            });
        }
    }
    video.Finish();
    audio.Finish();
    Check(av_write_trailer(file.get()), "finish the file");
}

}
