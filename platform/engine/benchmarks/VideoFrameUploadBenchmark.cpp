// A clip's pictures as the player shows them (decoded, converted to RGBA and put into a texture), against
// FFmpeg's decoding alone of the same clip, per picture, for the host's and a 720p clip.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/graphics/Texture.h"
#include "platform/engine/video/VideoClipReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Tovak::Engine {
namespace {

// An argument of 720 picks the larger clip and every other value the 480 one. Both benchmarks take
// their clip from here, so equal arguments time the same file.
std::filesystem::path ClipOf(const benchmark::State& state) {
    return std::filesystem::path(VANDREL_TEST_CLIPS_DIR) /
           (state.range(0) == 720 ? "Bench1280x720.mp4" : "Bench480x480.mp4");
}

void VideoFrameUpload(benchmark::State& state) {
    VideoClipReader reader = VideoClipReader::OpenFile(ClipOf(state));
    const auto texture = Texture::Create(reader.Width(), reader.Height());
    std::vector<std::uint8_t> rgba;
    for (auto _ : state) {
        // When no further picture comes, the clip starts again from 0, so the run can have more
        // iterations than the clip has pictures. The iteration that wraps also pays for the seek.
        if (!reader.DecodeNext()) {
            reader.Seek(0);
            reader.DecodeNext();
        }
        reader.TakeNext();
        reader.ConvertCurrent(rgba);
        texture->SetPixels(reader.CurrentWidth(), reader.CurrentHeight(), std::move(rgba));
        texture->Apply();
        // The move above gives the pixels away; this puts the vector back into a known empty state
        // before the next conversion fills it.
        rgba = {};
    }
    // One iteration is one picture, so the item rate reads as pictures per second in both
    // benchmarks.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(reader.Width()) + "x" + std::to_string(reader.Height()));
}

// FFmpeg alone: packets read and decoded, one thread, no conversion.
void VideoDecodeAlone(benchmark::State& state) {
    // The explicit file protocol keeps FFmpeg from reading a colon in the path as the end of a
    // protocol name.
    const std::string url = "file:" + ClipOf(state).string();
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, url.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format, nullptr) < 0) {
        state.SkipWithError("the clip does not open");
        return;
    }
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(format->streams[index]->codecpar->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, format->streams[index]->codecpar);
    // The thread count has to be set before avcodec_open2, which sets up the decoder's threading.
    decoder->thread_count = 1;
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    for (auto _ : state) {
        // Asks for a picture before feeding more data, since a packet need not yield one at once:
        // decoders hold pictures back to reorder them. Packets go in until one comes out.
        while (avcodec_receive_frame(decoder, frame) != 0) {
            if (av_read_frame(format, packet) < 0) {
                av_seek_frame(format, index, 0, AVSEEK_FLAG_BACKWARD);
                // After the jump back, the decoder must drop its buffered state from the clip's
                // end before it takes packets from the start. The failed read left no packet data
                // to release, so continue may skip the unref.
                avcodec_flush_buffers(decoder);
                continue;
            }
            // Packets of other streams, such as sound, are read past but not decoded.
            if (packet->stream_index == index) {
                avcodec_send_packet(decoder, packet);
            }
            av_packet_unref(packet);
        }
        benchmark::DoNotOptimize(frame->data[0]);
        av_frame_unref(frame);
    }
    state.SetItemsProcessed(state.iterations());
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
}

BENCHMARK(VideoFrameUpload)->Arg(720)->Arg(480)->Unit(benchmark::kMillisecond);
BENCHMARK(VideoDecodeAlone)->Arg(720)->Arg(480)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Engine
