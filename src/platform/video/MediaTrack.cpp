/*
 * Opens a container with FFmpeg, picks the best stream of one kind and hands out its content as
 * RGBA pictures or 48 kHz stereo chunks. Each read goes through State::Advance, which pulls frames
 * from the decoder, feeds it packets when it runs dry and skips whatever ends before the last seek
 * target. The read methods then convert the frame that Advance leaves in State::frame. Negative
 * FFmpeg results become MediaError through Check. A file without the wanted stream leaves
 * State::stream null, which makes seeks do nothing and reads return nothing.
 */
#include "platform/video/MediaTrack.h"

#include <algorithm>
#include <cctype>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace orvanta::platform {
namespace {

// Videos are downloaded content, so playlist formats, which open further files, are left out.
constexpr const char* kContainers = "mov,matroska,avi,ogg,mpeg,mpegts,mpegvideo,asf,dv,ivf,flv";
constexpr const char* kStallMicroseconds = "15000000";
// The limit is on the area, not on the sides: 8192 x 2048 passes, 8192 x 4096 does not.
constexpr std::int64_t kMaxPixels = 4096 * 4096;
constexpr double kTimeTolerance = 1e-4;
constexpr int kBytesPerPixel = 4;
// The scaler writes whole vector registers, which may reach past the end of a row.
constexpr std::size_t kScalerPadding = 64;
// A header may claim any rate and any number of channels, and resampling a chunk costs the ratio of
// the rates: a claimed 1 Hz would turn each packet into hundreds of megabytes.
constexpr int kLowestSampleRate = 4000;
constexpr int kHighestSampleRate = 384000;
constexpr int kMostChannels = 16;
// One converted chunk holds at most this many seconds of sound.
constexpr double kLongestChunk = 1;

void RequireUsableSound(int sampleRate, int channels) {
    if (sampleRate < kLowestSampleRate || sampleRate > kHighestSampleRate || channels < 1 ||
        channels > kMostChannels) {
        throw MediaError("The sound track claims " + std::to_string(sampleRate) + " Hz and " +
                         std::to_string(channels) + " channels, which are not supported");
    }
}

// FFmpeg's free functions take the address of the pointer and set it to null. Here that is the
// deleter's own copy, so the unique_ptr is not touched.
template <auto Free>
struct Freed {
    template <class T>
    void operator()(T* handle) const {
        Free(&handle);
    }
};

// Results of zero or more are passed through, since some calls return a value there; negative ones
// are error codes.
int Check(int result, const char* action) {
    if (result >= 0) {
        return result;
    }
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw MediaError(std::string("Cannot ") + action + ": " + reason);
}

bool HasScheme(const std::string& url, std::string_view scheme) {
    return url.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char wanted, unsigned char c) { return wanted == std::tolower(c); });
}

AVFormatContext* OpenContainer(const std::string& url, const std::atomic<bool>& cancelled) {
    constexpr std::string_view kFileScheme = "file://";
    const bool remote = HasScheme(url, "http://") || HasScheme(url, "https://");
    const std::size_t pathStart = HasScheme(url, kFileScheme) ? kFileScheme.size() : 0;
    const std::string address = remote ? url : "file:" + url.substr(pathStart);

    AVDictionary* options = nullptr;
    // A remote address may use only network protocols and a local one only files, so that a remote
    // address cannot lead to a local file.
    av_dict_set(&options, "protocol_whitelist", remote ? "http,https,tcp,tls" : "file", 0);
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    av_dict_set(&options, "rw_timeout", kStallMicroseconds, 0);

    AVFormatContext* container = avformat_alloc_context();
    // Set before opening, so that the opening itself can be interrupted. FFmpeg keeps the pointer
    // and polls it during later reads, so the flag must outlive the container.
    container->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(&cancelled);
    container->interrupt_callback.callback = [](void* flag) {
        return int(static_cast<std::atomic<bool>*>(flag)->load());
    };
    const int result = avformat_open_input(&container, address.c_str(), nullptr, &options);
    // The options are freed before Check, which may throw. The container needs no such care:
    // avformat_open_input frees it when it fails.
    av_dict_free(&options);
    Check(result, "open the video");
    return container;
}

}

struct MediaTrack::State {
    std::unique_ptr<AVFormatContext, Freed<avformat_close_input>> container;
    std::unique_ptr<AVCodecContext, Freed<avcodec_free_context>> codec;
    std::unique_ptr<AVPacket, Freed<av_packet_free>> packet{av_packet_alloc()};
    std::unique_ptr<AVFrame, Freed<av_frame_free>> frame{av_frame_alloc()};
    std::unique_ptr<AVFrame, Freed<av_frame_free>> incoming{av_frame_alloc()};
    std::unique_ptr<SwrContext, Freed<swr_free>> resampler{swr_alloc()};
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler{nullptr, sws_freeContext};
    // Borrowed from the container, which owns it. Null means that the file has no track of the
    // wanted kind.
    AVStream* stream = nullptr;
    VideoInfo info;
    double origin = 0;
    // Frames that end at or before this time are skipped. It stays in place after the seek, where
    // it no longer holds anything back.
    double seekTarget = 0;
    double frameTime = 0;
    double frameEnd = 0;

    void ReadInfo() {
        const AVRational rate = av_guess_frame_rate(container.get(), stream, nullptr);
        info.width = codec->width;
        info.height = codec->height;
        info.frameRate = rate.den > 0 ? float(av_q2d(rate)) : 0;
        // An unknown duration is a negative number in FFmpeg, so the stream's falls back to the
        // container's, and that one to 0.
        info.duration = stream->duration > 0
                            ? double(stream->duration) * av_q2d(stream->time_base)
                            : std::max(0.0, double(container->duration) / AV_TIME_BASE);
        // Containers differ in whether the last picture's own length counts.
        if (stream->nb_frames > 0 && info.frameRate > 0) {
            // With 250 frames at 25 a second, a stated 9.96 s is raised to 10 s.
            info.duration = std::max(info.duration, double(stream->nb_frames) / info.frameRate);
        }
        info.frameCount = std::uint64_t(std::llround(info.duration * info.frameRate));
        if (info.width <= 0 || info.height <= 0 ||
            std::int64_t(info.width) * info.height > kMaxPixels) {
            throw MediaError("The video has no usable picture size");
        }
    }

    // Called when the decoder has run out of input; sends it one packet of the chosen stream. At
    // the end of the file it sends a null packet, which makes the decoder release the frames it
    // still holds and then report the end.
    void FeedDecoder() {
        for (;;) {
            av_packet_unref(packet.get());
            const int result = av_read_frame(container.get(), packet.get());
            if (result == AVERROR_EOF) {
                Check(avcodec_send_packet(codec.get(), nullptr), "decode the video");
                return;
            }
            Check(result, "read the video");
            if (packet->stream_index != stream->index) {
                continue;
            }
            if (packet->flags & AV_PKT_FLAG_CORRUPT) {
                throw MediaError("The video is damaged");
            }
            Check(avcodec_send_packet(codec.get(), packet.get()), "decode the video");
            return;
        }
    }

    bool DecodeNext() {
        int result = 0;
        // One packet need not yield a frame, as decoders hold some back to reorder them, so
        // feeding goes on until a frame, the end or an error comes.
        while ((result = avcodec_receive_frame(codec.get(), incoming.get())) == AVERROR(EAGAIN)) {
            FeedDecoder();
        }
        if (result == AVERROR_EOF) {
            return false;
        }
        Check(result, "decode the video");
        // Frames are received into the spare and swapped in only on success. Reaching the end
        // therefore leaves the last good frame in place for Advance.
        std::swap(frame, incoming);

        const std::int64_t stamp = frame->best_effort_timestamp;
        // A frame without a timestamp starts where the previous one ended, or at the seek target
        // if it is the first after a seek.
        frameTime =
            stamp == AV_NOPTS_VALUE ? frameEnd : double(stamp) * av_q2d(stream->time_base) - origin;
        // Sound lasts as long as its samples: 1024 at 48000 Hz are about 0.021 s. A picture lasts
        // one frame at the stated rate, but at most a second, which also covers an unknown rate of
        // 0.
        frameEnd =
            frameTime + (frame->sample_rate > 0 ? double(frame->nb_samples) / frame->sample_rate
                                                : 1.0 / std::max(info.frameRate, 1.0f));
        return true;
    }

    /// Decodes up to the seek target; a target beyond the end gives the last frame.
    bool Advance() {
        bool decoded = false;
        while (stream && DecodeNext()) {
            decoded = true;
            // After a seek to 2 s at 25 frames a second, the picture from 1.96 to 2.00 is passed
            // over and the one from 2.00 to 2.04 is kept. The tolerance absorbs rounding where the
            // two meet.
            if (frameEnd > seekTarget + kTimeTolerance) {
                break;
            }
        }
        return decoded;
    }
};

MediaTrack::MediaTrack(const std::string& url, Kind kind, const std::atomic<bool>& cancelled)
    : _state(std::make_unique<State>()) {
    av_log_set_level(AV_LOG_QUIET);
    State& state = *_state;
    state.container.reset(OpenContainer(url, cancelled));
    AVFormatContext* container = state.container.get();
    Check(avformat_find_stream_info(container, nullptr), "read the video");

    const AVCodec* decoder = nullptr;
    const AVMediaType type = kind == Kind::Picture ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    const int index = av_find_best_stream(container, type, -1, -1, &decoder, 0);
    if (index < 0) {
        return;
    }
    for (unsigned i = 0; i < container->nb_streams; ++i) {
        // Packets of the other streams are dropped by the demuxer where it can; FeedDecoder skips
        // those that still arrive.
        container->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    state.stream = container->streams[index];
    if (container->start_time != AV_NOPTS_VALUE) {
        // Taken from the container and not from the stream, so that the picture and the sound of
        // one file share a zero point and keep their offset to each other.
        state.origin = double(container->start_time) / AV_TIME_BASE;
    }
    state.codec.reset(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(state.codec.get(), state.stream->codecpar),
          "set up the decoder");
    // Must be set before the decoder is opened. It also covers frames whose size differs from the
    // header's, which ReadInfo does not see.
    state.codec->max_pixels = kMaxPixels;
    Check(avcodec_open2(state.codec.get(), decoder, nullptr), "open the decoder");
    if (kind == Kind::Picture) {
        state.ReadInfo();
    } else {
        RequireUsableSound(state.codec->sample_rate, state.codec->ch_layout.nb_channels);
    }
}

MediaTrack::~MediaTrack() = default;

bool MediaTrack::Exists() const {
    return _state->stream != nullptr;
}

VideoInfo MediaTrack::Info() const {
    return _state->info;
}

void MediaTrack::Seek(double time) {
    State& state = *_state;
    if (!state.stream) {
        return;
    }
    // The origin is added back because stream timestamps include it: 2 s with an origin of 0.5 s
    // and a time base of 1/1000 gives 2500.
    const auto stamp = std::int64_t((time + state.origin) / av_q2d(state.stream->time_base));
    // Lands on a key frame at or before the target, as decoding cannot start between key frames.
    // Advance then decodes forward to the target.
    Check(av_seek_frame(state.container.get(), state.stream->index, stamp, AVSEEK_FLAG_BACKWARD),
          "seek in the video");
    // Drops frames from the old position and lets a decoder that was drained at the end accept
    // packets again.
    avcodec_flush_buffers(state.codec.get());
    state.seekTarget = time;
    state.frameEnd = time;
}

std::optional<VideoFrame> MediaTrack::ReadPicture() {
    State& state = *_state;
    if (!state.Advance()) {
        return std::nullopt;
    }
    const AVFrame& frame = *state.frame;
    const VideoInfo& info = state.info;
    // The scaler is released first because sws_getCachedContext either reuses the context it is
    // given or frees it. Every frame is scaled to the size in info, even if the stream changes its
    // size midway.
    state.scaler.reset(sws_getCachedContext(
        state.scaler.release(), frame.width, frame.height, AVPixelFormat(frame.format), info.width,
        info.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!state.scaler) {
        throw MediaError("The video's pixel format is not supported");
    }

    const int rowBytes = info.width * kBytesPerPixel;
    // Rows are rounded up to a multiple of 64 bytes: 854 pixels take 3416 bytes and get a stride
    // of 3456.
    const int stride = FFALIGN(rowBytes, int(kScalerPadding));
    std::vector<std::uint8_t> topFirst(std::size_t(stride) * info.height + kScalerPadding);
    std::uint8_t* const planes[4] = {topFirst.data()};
    const int strides[4] = {stride};
    sws_scale(state.scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);

    VideoFrame result{state.frameTime, Picture(info.width, info.height)};
    for (int row = 0; row < info.height; ++row) {
        // Turns the picture upside down, as the scaler writes the top row first and Picture gets
        // it as its last row. The padding of each row is left behind.
        std::copy_n(topFirst.data() + std::size_t(row) * stride, rowBytes,
                    result.picture.Row(info.height - 1 - row).data());
    }
    return result;
}

std::optional<SoundChunk> MediaTrack::ReadSound() {
    State& state = *_state;
    if (!state.Advance()) {
        return std::nullopt;
    }
    AVFrame& frame = *state.frame;
    // A frame may differ from what the header said.
    RequireUsableSound(frame.sample_rate, frame.ch_layout.nb_channels);
    // At 4000 Hz a frame of 4000 samples still passes and grows to about 48000 when resampled.
    if (double(frame.nb_samples) / frame.sample_rate > kLongestChunk) {
        throw MediaError("The sound track holds a chunk of more than a second");
    }
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        // Some files give only a channel count. Mixing down to stereo needs to know the speakers,
        // so the usual layout for that count is assumed.
        av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    }
    AVFrame& stereo = *state.incoming;
    // DecodeNext is done with this frame, so it serves as the output. Clearing it makes
    // swr_convert_frame allocate a buffer of the right size.
    av_frame_unref(&stereo);
    av_channel_layout_default(&stereo.ch_layout, SoundChunk::kChannels);
    stereo.sample_rate = SoundChunk::kSampleRate;
    stereo.format = AV_SAMPLE_FMT_FLT;
    Check(swr_convert_frame(state.resampler.get(), &stereo, &frame), "convert the sound");

    const auto* samples = reinterpret_cast<const float*>(stereo.data[0]);
    return SoundChunk{state.frameTime,
                      {samples, samples + stereo.nb_samples * SoundChunk::kChannels}};
}

}
