/*
 * Pulls packets out of an FFmpeg demuxer, feeds them to a decoder and keeps at most two decoded
 * pictures, one waiting and one current. OpenFile and OpenMemory load the libraries, build a State
 * and run its Open, which checks the clip and makes the picture decoder. After that DecodeNext
 * fills the waiting slot, TakeNext moves it to the current slot and ConvertCurrent turns the
 * current slot into RGBA, while Seek empties the waiting slot and restarts decoding elsewhere.
 * DecodeAudio runs a demuxer and decoder of its own over the same source, so the picture position
 * stays where it was. FFmpeg objects are held by unique_ptr with the deleters below, so an
 * exception thrown by Fail releases them on its way out.
 */
#include "platform/engine/video/VideoClipReader.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/video/FfmpegLibrary.h"
#include "platform/engine/video/VideoClipLimits.h"

namespace Tovak::Engine {

namespace {

// The loaded libraries' functions: a reader loads them before its first call.
const FfmpegLibrary::Functions& Ffmpeg() {
    return FfmpegLibrary::Loaded();
}

// avformat_close_input wants the address of a pointer, which it sets to null; here that is the
// deleter's own copy of the pointer.
struct FormatDeleter {
    void operator()(AVFormatContext* context) const { Ffmpeg().avformat_close_input(&context); }
};
// FFmpeg may replace the I/O buffer while it reads, so the buffer freed is the one the context
// points to now, not the one first allocated. It goes before the context, because
// avio_context_free does not free it.
struct IoDeleter {
    void operator()(AVIOContext* context) const {
        if (context != nullptr) {
            Ffmpeg().av_freep(&context->buffer);
            Ffmpeg().avio_context_free(&context);
        }
    }
};
struct CodecDeleter {
    void operator()(AVCodecContext* context) const { Ffmpeg().avcodec_free_context(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { Ffmpeg().av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { Ffmpeg().av_packet_free(&packet); }
};
struct ScaleDeleter {
    void operator()(SwsContext* context) const { Ffmpeg().sws_freeContext(context); }
};
struct ResampleDeleter {
    void operator()(SwrContext* context) const { Ffmpeg().swr_free(&context); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;

// 32 << 10 is 32768 bytes, the size of the buffer through which FFmpeg reads a clip held in
// memory.
constexpr int IoBufferBytes = 32 << 10;

std::string AvText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Ffmpeg().av_strerror(code, text, sizeof text);
    return text;
}

// Puts the separator before every name but the first: one name comes out as it is, two as "a, b".
std::string Joined(std::span<const std::string_view> names) {
    std::string text;
    for (const auto name : names) {
        text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return text;
}

// Loads the libraries at the first clip, before anything of the clip's is made; a clip cannot be read
// without them. FFmpeg's own messages stay off the console: the reader reports every failure itself.
void LoadLibraries(const std::string& clip) {
    std::string error;
    const FfmpegLibrary::Functions* functions = FfmpegLibrary::Load(error);
    if (functions == nullptr) {
        throw VideoClipError("Video clip \"" + clip + "\" cannot be read: " + error);
    }
    // The log level is one setting for the whole library, not for a reader, so the first
    // successful load sets it and later clips skip the call.
    static std::once_flag quiet;
    std::call_once(quiet, [functions] { functions->av_log_set_level(AV_LOG_QUIET); });
}

// The read position over borrowed bytes. ReadMemory and SeekMemory share it through the opaque
// pointer and keep it between 0 and the size.
struct MemorySource {
    std::span<const std::uint8_t> bytes;
    std::int64_t position = 0;
};

// Copies what is left, up to the size asked for, and moves the position on. With 100000 bytes and
// requests of 32768, three calls return 32768, the fourth 1696 and the fifth AVERROR_EOF; the end
// is told by that code, since FFmpeg does not take 0 for the end of the data.
int ReadMemory(void* opaque, std::uint8_t* buffer, int size) {
    auto& source = *static_cast<MemorySource*>(opaque);
    const auto left = static_cast<std::int64_t>(source.bytes.size()) - source.position;
    if (left <= 0 || size <= 0) {
        return AVERROR_EOF;
    }
    const auto count = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(buffer, source.bytes.data() + source.position, static_cast<std::size_t>(count));
    source.position += count;
    return count;
}

// Answers FFmpeg's two kinds of question: AVSEEK_SIZE asks for the total size and moves nothing,
// the others move the position and return the new one.
std::int64_t SeekMemory(void* opaque, std::int64_t offset, int whence) {
    auto& source = *static_cast<MemorySource*>(opaque);
    const auto size = static_cast<std::int64_t>(source.bytes.size());
    // AVSEEK_FORCE is a flag that can be added to any whence, so it is masked off before the
    // switch compares values.
    whence &= ~AVSEEK_FORCE;
    std::int64_t base = 0;
    switch (whence) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            base = 0;
            break;
        case SEEK_CUR:
            base = source.position;
            break;
        case SEEK_END:
            base = size;
            break;
        default:
            return AVERROR(EINVAL);
    }
    // The offset is held within plus or minus size first, so base + offset cannot overflow. With
    // 1000 bytes and the position at 400, SEEK_CUR by 700 gives 1100 and is refused, leaving the
    // position at 400. Landing exactly on the size is allowed; the next read then reports the end.
    if (offset > size || offset < -size || base + offset < 0 || base + offset > size) {
        return AVERROR(EINVAL);
    }
    source.position = base + offset;
    return source.position;
}

// A clip in memory opens no other resource.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

// One demuxer over the clip: its memory source and I/O (for bytes in memory) and its format context, closed
// in the reverse order.
struct Demux {
    // Kept on the heap because the I/O context holds its address: moving a Demux moves the
    // pointer, while the source itself stays put.
    std::unique_ptr<MemorySource> memory;
    std::unique_ptr<AVIOContext, IoDeleter> io;
    std::unique_ptr<AVFormatContext, FormatDeleter> format;
};

double Seconds(std::int64_t ticks, AVRational base) {
    return static_cast<double>(ticks) * av_q2d(base);
}

}  // namespace

// What one reader holds between calls. The libraries must be loaded before a State is constructed,
// because the initializers of packet, next and current already call FFmpeg; whether those
// allocations worked is checked in Open.
struct VideoClipReader::State {
    std::string name;
    std::filesystem::path file;
    // A view of the caller's bytes. It is needed after opening too, since DecodeAudio builds a
    // second demuxer over it.
    std::span<const std::uint8_t> bytes;
    bool fromFile = false;

    Demux demux;
    int videoIndex = -1;
    // Negative when the clip has no sound, which is not an error.
    int audioIndex = -1;
    AVRational timeBase{1, 1};
    // The stream's first timestamp. Accept subtracts it and Seek adds it, so callers see times
    // that count from 0.
    std::int64_t startTicks = 0;
    CodecPtr decoder;
    PacketPtr packet{Ffmpeg().av_packet_alloc()};
    FramePtr next{Ffmpeg().av_frame_alloc()};
    FramePtr current{Ffmpeg().av_frame_alloc()};
    // True while a decoded picture sits in next. DecodeNext decodes nothing more until TakeNext or
    // Seek clears it.
    bool hasNext = false;
    bool hasCurrent = false;
    double nextTime = 0;
    double currentTime = 0;
    // The time of the last accepted picture, from which a picture without a timestamp gets its
    // own. Starting at -1, such a first picture would land at -1 + 1/30, which Accept raises to 0.
    double lastTime = -1;
    // The step between pictures without timestamps; it stays at 1/30 s when the stream gives no
    // usable rate.
    double frameSeconds = 1.0 / 30;
    // Set once the file's end is reached and the decoder has been told to hand out the pictures it
    // still holds; ended follows when it has none left. Only Seek clears the two.
    bool draining = false;
    bool ended = false;
    std::unique_ptr<SwsContext, ScaleDeleter> scale;

    // The size the container declares. A decoded picture can have another one, which CurrentWidth
    // and CurrentHeight report.
    int width = 0;
    int height = 0;
    // In seconds; stays 0 when neither the container nor the video stream gives a length.
    double duration = 0;

    // The text passed in continues a sentence that begins with the clip's name, hence "has ..." or
    // "is ...". Callers rely on it not returning and use the checked values straight after.
    [[noreturn]] void Fail(const std::string& what) const {
        throw VideoClipError("Video clip \"" + name + "\" " + what);
    }

    // Builds a fresh demuxer at the clip's start, for the pictures in Open and again for the sound
    // in DecodeAudio. The format context stays a raw pointer until avformat_open_input succeeds,
    // so failures before that need their own cleanup.
    Demux OpenDemux() const {
        Demux demux;
        AVFormatContext* context = Ffmpeg().avformat_alloc_context();
        if (context == nullptr) {
            Fail("could not be opened: out of memory");
        }
        std::string url;
        if (fromFile) {
            // "file:" says the protocol outright, so no part of a path is taken for another one.
            url = "file:" + file.string();
        } else {
            demux.memory = std::make_unique<MemorySource>(MemorySource{bytes, 0});
            auto* buffer = static_cast<std::uint8_t*>(Ffmpeg().av_malloc(IoBufferBytes));
            demux.io.reset(Ffmpeg().avio_alloc_context(buffer, IoBufferBytes, 0, demux.memory.get(),
                                                       ReadMemory, nullptr, SeekMemory));
            // Without an I/O context nothing has taken over the buffer or the format context, so
            // both are freed by hand before throwing.
            if (!demux.io) {
                Ffmpeg().av_free(buffer);
                Ffmpeg().avformat_free_context(context);
                Fail("could not be opened: out of memory");
            }
            context->pb = demux.io.get();
            // Tells avformat_close_input to leave pb alone; IoDeleter frees it, and without the
            // flag it would be released twice.
            context->flags |= AVFMT_FLAG_CUSTOM_IO;
            context->io_open = RefuseNestedOpen;
        }
        // av_dict_set copies its strings when the flags are 0, so the temporary std::strings may
        // die at once. They are there because a string_view does not promise a closing null.
        AVDictionary* options = nullptr;
        Ffmpeg().av_dict_set(&options, "format_whitelist", std::string(VideoClipLimits::Containers).c_str(),
                             0);
        Ffmpeg().av_dict_set(&options, "codec_whitelist", std::string(VideoClipLimits::Codecs).c_str(), 0);
        Ffmpeg().av_dict_set(&options, "protocol_whitelist", std::string(VideoClipLimits::Protocols).c_str(),
                             0);
        Ffmpeg().av_dict_set_int(&options, "probesize", VideoClipLimits::ProbeSizeBytes, 0);
        Ffmpeg().av_dict_set_int(&options, "analyzeduration", VideoClipLimits::AnalyzeDurationMicroseconds,
                                 0);
        const int opened = Ffmpeg().avformat_open_input(&context, url.c_str(), nullptr, &options);
        // avformat_open_input leaves the options it did not use in the dictionary, so it is freed
        // on success and on failure alike.
        Ffmpeg().av_dict_free(&options);
        if (opened < 0) {
            // avformat_open_input has freed the context.
            Fail("is not a clip the player reads (" + AvText(opened) + "; it takes the containers " +
                 std::string(VideoClipLimits::Containers) + " from local files)");
        }
        // Owned from here on, so a failure to find the streams closes the context through its
        // deleter.
        demux.format.reset(context);
        const int found = Ffmpeg().avformat_find_stream_info(context, nullptr);
        if (found < 0) {
            Fail("has no streams the player can read (" + AvText(found) + ")");
        }
        return demux;
    }

    // Makes a new decoder from the parameters the container stores for the stream. Both the
    // picture and the sound path use it, and the caller owns the result.
    CodecPtr OpenDecoder(const Demux& from, int index) const {
        const AVCodecParameters* parameters = from.format->streams[index]->codecpar;
        const AVCodec* codec = Ffmpeg().avcodec_find_decoder(parameters->codec_id);
        if (codec == nullptr) {
            Fail(std::string("has no decoder for ") + Ffmpeg().avcodec_get_name(parameters->codec_id));
        }
        CodecPtr context(Ffmpeg().avcodec_alloc_context3(codec));
        if (!context || Ffmpeg().avcodec_parameters_to_context(context.get(), parameters) < 0) {
            Fail("could not be decoded: out of memory");
        }
        // One thread: decoding happens on the thread that calls the reader, without workers of
        // FFmpeg's own.
        context->thread_count = 1;
        AVDictionary* options = nullptr;
        // The list given to the demuxer does not carry over to a decoder context made separately,
        // so it is set again here.
        Ffmpeg().av_dict_set(&options, "codec_whitelist", std::string(VideoClipLimits::Codecs).c_str(), 0);
        const int opened = Ffmpeg().avcodec_open2(context.get(), codec, &options);
        Ffmpeg().av_dict_free(&options);
        if (opened < 0) {
            Fail(std::string("could not open its ") + Ffmpeg().avcodec_get_name(parameters->codec_id) +
                 " decoder (" + AvText(opened) + ")");
        }
        return context;
    }

    // Each side is compared with its own limit and the limit itself passes: 1080 x 1920 is taken,
    // 2048 x 1080 is refused for its width. Open passes the declared size, Accept the size of each
    // decoded picture.
    void CheckSize(int pictureWidth, int pictureHeight) const {
        if (pictureWidth <= 0 || pictureHeight <= 0) {
            Fail("has a picture without a size");
        }
        if (pictureWidth > VideoClipLimits::MaxWidth || pictureHeight > VideoClipLimits::MaxHeight) {
            Fail("is " + std::to_string(pictureWidth) + " x " + std::to_string(pictureHeight) +
                 " pixels, larger than the " + std::to_string(VideoClipLimits::MaxWidth) + " x " +
                 std::to_string(VideoClipLimits::MaxHeight) + " the player takes");
        }
    }

    // A length of exactly 600 s passes. So does 0, which Open passes when the length is unknown;
    // Accept then catches a long clip by its pictures' times.
    void CheckLength(double seconds) const {
        if (seconds > VideoClipLimits::MaxDurationSeconds) {
            Fail("lasts " + std::to_string(static_cast<long long>(seconds)) + " s, longer than the " +
                 std::to_string(static_cast<int>(VideoClipLimits::MaxDurationSeconds)) + " s the player takes");
        }
    }

    // Goes from cheap checks to costly ones: the size in bytes, the container, the codecs, the
    // picture size and the length, and only then the decoder. A State is usable only after this
    // has returned.
    void Open() {
        std::uint64_t size = bytes.size();
        if (fromFile) {
            // The error_code overloads do not throw, so a missing or unreadable file ends in Fail
            // with the clip's name instead of a filesystem_error.
            std::error_code error;
            if (!std::filesystem::is_regular_file(file, error)) {
                Fail("is not a file that can be read");
            }
            size = std::filesystem::file_size(file, error);
            if (error) {
                Fail("could not be read: " + error.message());
            }
        }
        if (size > VideoClipLimits::MaxFileBytes) {
            Fail("has " + std::to_string(size) + " bytes, more than the " +
                 std::to_string(VideoClipLimits::MaxFileBytes) + " the player takes");
        }
        demux = OpenDemux();
        AVFormatContext* format = demux.format.get();
        videoIndex = Ffmpeg().av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoIndex < 0) {
            Fail("has no picture");
        }
        const AVStream* video = format->streams[videoIndex];
        const std::string videoCodec = Ffmpeg().avcodec_get_name(video->codecpar->codec_id);
        if (std::find(VideoClipLimits::VideoCodecs.begin(), VideoClipLimits::VideoCodecs.end(), videoCodec) ==
            VideoClipLimits::VideoCodecs.end()) {
            Fail("has " + videoCodec + " pictures; the player takes " + Joined(VideoClipLimits::VideoCodecs));
        }
        CheckSize(video->codecpar->width, video->codecpar->height);
        width = video->codecpar->width;
        height = video->codecpar->height;

        // Naming the video stream as the related one prefers sound from the same program. A
        // negative result only means a silent clip, while sound in another codec refuses the whole
        // clip.
        audioIndex = Ffmpeg().av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
        if (audioIndex >= 0) {
            const std::string audioCodec =
                Ffmpeg().avcodec_get_name(format->streams[audioIndex]->codecpar->codec_id);
            if (std::find(VideoClipLimits::AudioCodecs.begin(), VideoClipLimits::AudioCodecs.end(), audioCodec) ==
                VideoClipLimits::AudioCodecs.end()) {
                Fail("has " + audioCodec + " sound; the player takes " + Joined(VideoClipLimits::AudioCodecs));
            }
        }

        timeBase = video->time_base;
        // Seek divides by the time base, so a zero or negative one must not get past this point.
        if (timeBase.num <= 0 || timeBase.den <= 0) {
            Fail("has no time base for its pictures");
        }
        startTicks = video->start_time != AV_NOPTS_VALUE ? video->start_time : 0;
        // The container counts its length in AV_TIME_BASE units, a million to the second:
        // 12,500,000 is 12.5 s. The video stream's own length is in its time base and is used only
        // when the container gives none.
        if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
            duration = static_cast<double>(format->duration) / AV_TIME_BASE;
        } else if (video->duration != AV_NOPTS_VALUE && video->duration > 0) {
            duration = Seconds(video->duration, timeBase);
        }
        CheckLength(duration);
        const AVRational rate = video->avg_frame_rate;
        // Average rates outside 1 to 240 pictures a second are ignored and the default step is
        // kept. A rate of 30000/1001 gives a step of about 0.0334 s.
        if (rate.num > 0 && rate.den > 0 && av_q2d(rate) >= 1 && av_q2d(rate) <= 240) {
            frameSeconds = 1 / av_q2d(rate);
        }
        // Lets av_read_frame drop the packets of other streams instead of handing them over. This
        // demuxer serves pictures only; the sound gets its own.
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            format->streams[i]->discard = static_cast<int>(i) == videoIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        }
        decoder = OpenDecoder(demux, videoIndex);
        if (!packet || !next || !current) {
            Fail("could not be decoded: out of memory");
        }
    }

    // Asks the decoder for a picture first and reads another packet only when it wants more input,
    // since one packet may yield no picture at once and pictures may come out later than their
    // packets. Calling it again before TakeNext returns true without decoding.
    bool DecodeNext() {
        if (hasNext) {
            return true;
        }
        while (!ended) {
            const int received = Ffmpeg().avcodec_receive_frame(decoder.get(), next.get());
            if (received == 0) {
                Accept();
                return true;
            }
            if (received == AVERROR_EOF) {
                ended = true;
                break;
            }
            if (received != AVERROR(EAGAIN)) {
                Fail("has a damaged picture (" + AvText(received) + ")");
            }
            if (draining) {
                ended = true;
                break;
            }
            const int read = Ffmpeg().av_read_frame(demux.format.get(), packet.get());
            if (read == AVERROR_EOF) {
                // At the file's end a null packet tells the decoder that no more input comes, and
                // the loop goes on to collect the pictures it held back for reordering. Stopping
                // here would lose the clip's last ones.
                draining = true;
                Ffmpeg().avcodec_send_packet(decoder.get(), nullptr);
                continue;
            }
            if (read < 0) {
                Fail("could not be read to its end (" + AvText(read) + ")");
            }
            if (packet->stream_index != videoIndex) {
                Ffmpeg().av_packet_unref(packet.get());
                continue;
            }
            const int sent = Ffmpeg().avcodec_send_packet(decoder.get(), packet.get());
            // The decoder keeps its own reference to the data, so the packet is released at once,
            // before a possible throw and before the next read reuses it.
            Ffmpeg().av_packet_unref(packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                Fail("has a damaged picture (" + AvText(sent) + ")");
            }
        }
        return false;
    }

    // The decoded picture waits as the next one, once its size and time are within the limits.
    void Accept() {
        // Checked again because the stream itself can carry a size other than the one the
        // container declared.
        CheckSize(next->width, next->height);
        if (next->format < 0) {
            Fail("has a picture without a pixel format");
        }
        const std::int64_t pts = next->best_effort_timestamp;
        // With a time base of 1/1024 and startTicks 512, a timestamp of 1536 becomes 1024 ticks,
        // or 1 s. Without a timestamp the picture follows the last one by frameSeconds. Pictures
        // stamped before the start are moved to 0 below.
        double time = pts != AV_NOPTS_VALUE ? Seconds(pts - startTicks, timeBase) : lastTime + frameSeconds;
        if (time < 0) {
            time = 0;
        }
        CheckLength(time);
        lastTime = time;
        nextTime = time;
        hasNext = true;
    }

    // Swaps the two frame pointers, so no pixels are copied, then releases the picture that was
    // current until now. With nothing waiting it does nothing and the current picture stays.
    void TakeNext() {
        if (!hasNext) {
            return;
        }
        std::swap(next, current);
        Ffmpeg().av_frame_unref(next.get());
        currentTime = nextTime;
        hasCurrent = true;
        hasNext = false;
    }

    // Empties the output when there is no current picture. The picture keeps its size; only its
    // pixel format changes.
    void ConvertCurrent(std::vector<std::uint8_t>& rgba) {
        if (!hasCurrent) {
            rgba.clear();
            return;
        }
        const int w = current->width;
        const int h = current->height;
        // sws_getCachedContext returns the same context while size and format stay the same, and
        // otherwise frees it and makes another. Ownership is therefore released to it first; if
        // scale still held the pointer, reset would free the very context it was given back.
        scale.reset(Ffmpeg().sws_getCachedContext(scale.release(), w, h,
                                                  static_cast<AVPixelFormat>(current->format), w, h,
                                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scale) {
            Fail(std::string("has pictures in ") +
                 (Ffmpeg().av_get_pix_fmt_name(static_cast<AVPixelFormat>(current->format)) != nullptr
                      ? Ffmpeg().av_get_pix_fmt_name(static_cast<AVPixelFormat>(current->format))
                      : "an unknown format") +
                 ", which cannot be converted");
        }
        // Widened to size_t before multiplying; a 1920 x 1080 picture takes 8,294,400 bytes.
        rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        // RGBA is packed into a single plane, so only the first pointer and stride are used. The
        // positive stride of w * 4 puts the top row first, with no padding between rows.
        std::uint8_t* target[4] = {rgba.data(), nullptr, nullptr, nullptr};
        const int stride[4] = {w * 4, 0, 0, 0};
        if (Ffmpeg().sws_scale(scale.get(), current->data, current->linesize, 0, h, target, stride) != h) {
            Fail("has a picture that could not be converted");
        }
    }

    // The current picture and its time stay as they are until the next TakeNext, so a caller still
    // has something to show while it decodes forward.
    void Seek(double seconds) {
        // The reverse of Accept's sum: at a time base of 1/1024 with startTicks 512, 2.5 s becomes
        // 2560 + 512 = 3072. Negative times count as 0.
        const auto ticks = startTicks + static_cast<std::int64_t>(std::max(0.0, seconds) / av_q2d(timeBase));
        const int sought =
            Ffmpeg().av_seek_frame(demux.format.get(), videoIndex, ticks, AVSEEK_FLAG_BACKWARD);
        if (sought < 0) {
            Fail("cannot be sought to " + std::to_string(seconds) + " s (" + AvText(sought) + ")");
        }
        // The decoder still holds reference pictures from the old position, and after draining it
        // would take no more packets; flushing clears both. The waiting picture and the two end
        // flags belong to the old position as well.
        Ffmpeg().avcodec_flush_buffers(decoder.get());
        Ffmpeg().av_frame_unref(next.get());
        hasNext = false;
        draining = false;
        ended = false;
        // One step before the target, so a first picture without a timestamp is given the target
        // time itself.
        lastTime = seconds - frameSeconds;
    }

    // Decodes the whole track into interleaved 16-bit samples and hands them to an AudioClip. Its
    // demuxer, decoder, packet and frame are local, so it can be called between pictures without
    // disturbing DecodeNext.
    std::shared_ptr<AudioClip> DecodeAudio() const {
        if (audioIndex < 0) {
            return nullptr;
        }
        const Demux sound = OpenDemux();
        AVFormatContext* format = sound.format.get();
        // The source is opened a second time and may differ by now. The index is checked against
        // the new stream count before it is used, and the codec against the one Open accepted.
        if (audioIndex >= static_cast<int>(format->nb_streams)) {
            Fail("changed between two reads");
        }
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            format->streams[i]->discard = static_cast<int>(i) == audioIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        }
        if (format->streams[audioIndex]->codecpar->codec_id !=
            demux.format->streams[audioIndex]->codecpar->codec_id) {
            Fail("changed between two reads");
        }
        const CodecPtr decoder = OpenDecoder(sound, audioIndex);

        AVChannelLayout in{};
        // A track may give a channel count without saying which speakers they are; the usual
        // layout for that count is then assumed, with one channel as the least.
        if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || decoder->ch_layout.nb_channels <= 0) {
            Ffmpeg().av_channel_layout_default(&in, std::max(1, decoder->ch_layout.nb_channels));
        } else if (Ffmpeg().av_channel_layout_copy(&in, &decoder->ch_layout) < 0) {
            Fail("has a sound layout that cannot be read");
        }
        const int inChannels = in.nb_channels;
        const int rate = decoder->sample_rate;
        if (inChannels < 1 || inChannels > 8 || rate < 1 || rate > 384000) {
            // A layout can own memory and has no destructor, so it is released by hand before the
            // throw.
            Ffmpeg().av_channel_layout_uninit(&in);
            Fail("has sound of " + std::to_string(inChannels) + " channels at " + std::to_string(rate) +
                 " Hz, which the player does not take");
        }
        // Mono stays mono and anything wider is mixed to stereo, so six channels become two. The
        // rate is the same on both sides, so only the layout and the sample format are converted.
        const int channels = inChannels == 1 ? 1 : 2;
        AVChannelLayout out{};
        Ffmpeg().av_channel_layout_default(&out, channels);
        SwrContext* made = nullptr;
        const int set = Ffmpeg().swr_alloc_set_opts2(&made, &out, AV_SAMPLE_FMT_S16, rate, &in,
                                                     decoder->sample_fmt, rate, 0, nullptr);
        std::unique_ptr<SwrContext, ResampleDeleter> resample(made);
        // The resampler has copied both layouts, so they can go before it is initialized.
        Ffmpeg().av_channel_layout_uninit(&in);
        Ffmpeg().av_channel_layout_uninit(&out);
        if (set < 0 || Ffmpeg().swr_init(resample.get()) < 0) {
            Fail("has sound that cannot be converted");
        }

        std::vector<std::int16_t> samples;
        const std::size_t maxValues = AudioClip::MaxDecodedBytes / sizeof(std::int16_t);
        // Grows the vector by the most the resampler could return, converts straight into the new
        // space and trims it to what came out. Counts are per channel: in stereo, room for 1056
        // with 1024 converted adds 2112 values and gives 64 back. The limit is tested before
        // growing, so an overlong track never gets the memory.
        const auto append = [&](const std::uint8_t** data, int count) {
            const int room = Ffmpeg().swr_get_out_samples(resample.get(), count);
            if (room < 0) {
                Fail("has sound that cannot be converted");
            }
            const std::size_t at = samples.size();
            if (at + static_cast<std::size_t>(room) * static_cast<std::size_t>(channels) > maxValues) {
                Fail("has more sound than the " + std::to_string(AudioClip::MaxDecodedBytes) +
                     " decoded bytes the player takes");
            }
            samples.resize(at + static_cast<std::size_t>(room) * static_cast<std::size_t>(channels));
            // Taken after the resize, which may have moved the samples.
            std::uint8_t* target = reinterpret_cast<std::uint8_t*>(samples.data() + at);
            const int converted = Ffmpeg().swr_convert(resample.get(), &target, room, data, count);
            if (converted < 0) {
                Fail("has sound that cannot be converted");
            }
            samples.resize(at + static_cast<std::size_t>(converted) * static_cast<std::size_t>(channels));
        };

        const PacketPtr audioPacket(Ffmpeg().av_packet_alloc());
        const FramePtr frame(Ffmpeg().av_frame_alloc());
        if (!audioPacket || !frame) {
            Fail("could not be decoded: out of memory");
        }
        bool flushing = false;
        // The same exchange as in DecodeNext: receive until the decoder wants input, then send one
        // packet, and at the file's end a null packet to get the rest.
        while (true) {
            const int received = Ffmpeg().avcodec_receive_frame(decoder.get(), frame.get());
            if (received == 0) {
                // The resampler was set up for one rate and channel count, and frames of another
                // would be misread, so a change in mid-track ends the decoding.
                if (frame->sample_rate != rate || frame->ch_layout.nb_channels != inChannels ||
                    frame->format != decoder->sample_fmt) {
                    Fail("changes its sound's rate or channels");
                }
                append(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
                Ffmpeg().av_frame_unref(frame.get());
                continue;
            }
            if (received == AVERROR_EOF) {
                break;
            }
            if (received != AVERROR(EAGAIN)) {
                Fail("has damaged sound (" + AvText(received) + ")");
            }
            if (flushing) {
                break;
            }
            const int read = Ffmpeg().av_read_frame(format, audioPacket.get());
            if (read == AVERROR_EOF) {
                flushing = true;
                Ffmpeg().avcodec_send_packet(decoder.get(), nullptr);
                continue;
            }
            if (read < 0) {
                Fail("could not be read to its end (" + AvText(read) + ")");
            }
            if (audioPacket->stream_index == audioIndex) {
                const int sent = Ffmpeg().avcodec_send_packet(decoder.get(), audioPacket.get());
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    Ffmpeg().av_packet_unref(audioPacket.get());
                    Fail("has damaged sound (" + AvText(sent) + ")");
                }
            }
            Ffmpeg().av_packet_unref(audioPacket.get());
        }
        // A null input makes the resampler give out the samples it still holds.
        append(nullptr, 0);
        // Measures the sound by what was really decoded, whatever the container declares:
        // 2,880,000 stereo values at 48000 Hz are 30 s.
        CheckLength(static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) / rate);
        return AudioClip::Create(name, channels, rate, std::move(samples));
    }
};

VideoClipReader::VideoClipReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here, where State is complete, as the unique_ptr needs that to destroy it. A reader
// that was moved from holds no State, so it may only be assigned to or destroyed; the accessors
// below use the pointer unchecked.
VideoClipReader::VideoClipReader(VideoClipReader&&) noexcept = default;
VideoClipReader& VideoClipReader::operator=(VideoClipReader&&) noexcept = default;
VideoClipReader::~VideoClipReader() = default;

VideoClipReader VideoClipReader::OpenFile(const std::filesystem::path& file) {
    // Must come before make_unique, since constructing a State already calls FFmpeg. Messages name
    // the clip by its file name, without the directories.
    LoadLibraries(file.filename().string());
    auto state = std::make_unique<State>();
    state->name = file.filename().string();
    state->file = file;
    state->fromFile = true;
    state->Open();
    return VideoClipReader(std::move(state));
}

VideoClipReader VideoClipReader::OpenMemory(std::string name, std::span<const std::uint8_t> bytes) {
    // Uses the name for its message, so it runs before the name is moved into the State.
    LoadLibraries(name);
    auto state = std::make_unique<State>();
    state->name = std::move(name);
    state->bytes = bytes;
    state->Open();
    return VideoClipReader(std::move(state));
}

const std::string& VideoClipReader::Name() const { return state_->name; }
int VideoClipReader::Width() const { return state_->width; }
int VideoClipReader::Height() const { return state_->height; }
double VideoClipReader::Duration() const { return state_->duration; }
bool VideoClipReader::HasAudio() const { return state_->audioIndex >= 0; }
std::shared_ptr<AudioClip> VideoClipReader::DecodeAudio() { return state_->DecodeAudio(); }
bool VideoClipReader::DecodeNext() { return state_->DecodeNext(); }
// Keeps its last value after TakeNext or Seek, so it says something about a waiting picture only
// after DecodeNext returned true.
double VideoClipReader::NextTime() const { return state_->nextTime; }
void VideoClipReader::TakeNext() { state_->TakeNext(); }
bool VideoClipReader::HasCurrent() const { return state_->hasCurrent; }
double VideoClipReader::CurrentTime() const { return state_->currentTime; }
// 0 until the first TakeNext, matching the empty output ConvertCurrent gives then.
int VideoClipReader::CurrentWidth() const { return state_->hasCurrent ? state_->current->width : 0; }
int VideoClipReader::CurrentHeight() const { return state_->hasCurrent ? state_->current->height : 0; }
void VideoClipReader::ConvertCurrent(std::vector<std::uint8_t>& rgba) { state_->ConvertCurrent(rgba); }
void VideoClipReader::Seek(double seconds) { state_->Seek(seconds); }

}  // namespace Tovak::Engine
