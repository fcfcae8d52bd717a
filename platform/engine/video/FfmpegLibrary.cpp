/*
 * Opens the FFmpeg shared libraries at run time and fills one table of function pointers from
 * them. Load does this once per process and remembers the outcome, while Loaded hands out the same
 * table without any check. Code that calls through the table therefore needs a successful Load
 * first.
 */
#include "platform/engine/video/FfmpegLibrary.h"

#include <array>
#include <mutex>
#include <type_traits>

#include "platform/core/SharedLibrary.h"

namespace Tovak::Engine::FfmpegLibrary {

namespace {

// The sonames of the libraries the headers describe.
#define VANDREL_FFMPEG_SONAME(name, major) ("lib" name ".so." AV_STRINGIFY(major))

// Returns an empty string on success, else the reason for the failure. The libraries are not
// closed here, since the pointers in the table lead into them.
std::string LoadInto(Functions& functions) {
    // Each name carries the major version of the headers used for the build, as in libavcodec.so.N
    // for major N. Structures and signatures may differ between major versions, so a library of
    // another major must not be picked up.
    const std::array<const char*, 5> sonames = {
        VANDREL_FFMPEG_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
        VANDREL_FFMPEG_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
        VANDREL_FFMPEG_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
        VANDREL_FFMPEG_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
        VANDREL_FFMPEG_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
    };
    std::array<void*, 5> libraries{};
    std::string error;
    for (std::size_t at = 0; at < sonames.size(); ++at) {
        libraries[at] = Core::SharedLibrary::Open(sonames[at], error);
        if (libraries[at] == nullptr) {
            return error;
        }
    }
    std::string missing;
    // Looks through the libraries in order and takes the first match, so the calls below need not
    // say which library owns a function. The pointer type for the cast comes from the table's
    // member. Only the first missing name is kept for the message.
    const auto Find = [&](const char* name, auto& function) {
        for (void* library : libraries) {
            if (void* found = Core::SharedLibrary::Symbol(library, name)) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(found);
                return;
            }
        }
        if (missing.empty()) {
            missing = name;
        }
    };
    // The string and the member must name the same function: the cast accepts any address, so the
    // compiler cannot catch a mismatch.
    Find("av_channel_layout_copy", functions.av_channel_layout_copy);
    Find("av_channel_layout_default", functions.av_channel_layout_default);
    Find("av_channel_layout_uninit", functions.av_channel_layout_uninit);
    Find("av_dict_free", functions.av_dict_free);
    Find("av_dict_set", functions.av_dict_set);
    Find("av_dict_set_int", functions.av_dict_set_int);
    Find("av_find_best_stream", functions.av_find_best_stream);
    Find("av_frame_alloc", functions.av_frame_alloc);
    Find("av_frame_free", functions.av_frame_free);
    Find("av_frame_unref", functions.av_frame_unref);
    Find("av_free", functions.av_free);
    Find("av_freep", functions.av_freep);
    Find("av_get_pix_fmt_name", functions.av_get_pix_fmt_name);
    Find("av_log_set_level", functions.av_log_set_level);
    Find("av_malloc", functions.av_malloc);
    Find("av_packet_alloc", functions.av_packet_alloc);
    Find("av_packet_free", functions.av_packet_free);
    Find("av_packet_unref", functions.av_packet_unref);
    Find("av_read_frame", functions.av_read_frame);
    Find("av_seek_frame", functions.av_seek_frame);
    Find("av_strerror", functions.av_strerror);
    Find("avcodec_alloc_context3", functions.avcodec_alloc_context3);
    Find("avcodec_find_decoder", functions.avcodec_find_decoder);
    Find("avcodec_flush_buffers", functions.avcodec_flush_buffers);
    Find("avcodec_free_context", functions.avcodec_free_context);
    Find("avcodec_get_name", functions.avcodec_get_name);
    Find("avcodec_open2", functions.avcodec_open2);
    Find("avcodec_parameters_to_context", functions.avcodec_parameters_to_context);
    Find("avcodec_receive_frame", functions.avcodec_receive_frame);
    Find("avcodec_send_packet", functions.avcodec_send_packet);
    Find("avformat_alloc_context", functions.avformat_alloc_context);
    Find("avformat_close_input", functions.avformat_close_input);
    Find("avformat_find_stream_info", functions.avformat_find_stream_info);
    Find("avformat_free_context", functions.avformat_free_context);
    Find("avformat_open_input", functions.avformat_open_input);
    Find("avio_alloc_context", functions.avio_alloc_context);
    Find("avio_context_free", functions.avio_context_free);
    Find("swr_alloc_set_opts2", functions.swr_alloc_set_opts2);
    Find("swr_convert", functions.swr_convert);
    Find("swr_free", functions.swr_free);
    Find("swr_get_out_samples", functions.swr_get_out_samples);
    Find("swr_init", functions.swr_init);
    Find("sws_freeContext", functions.sws_freeContext);
    Find("sws_getCachedContext", functions.sws_getCachedContext);
    Find("sws_scale", functions.sws_scale);
    // One missing function fails the whole load, even though the other pointers have been filled
    // in; the text then reads, for example, "FFmpeg has no sws_scale".
    if (!missing.empty()) {
        return "FFmpeg has no " + missing;
    }
    return {};
}

#undef VANDREL_FFMPEG_SONAME

Functions& Table() {
    // Created on first use with every pointer null, and shared by Load and Loaded.
    static Functions functions{};
    return functions;
}

}  // namespace

const Functions* Load(std::string& error) {
    static std::string failure;
    static std::once_flag once;
    // Concurrent first callers wait here until the loading is done, after which the failure text
    // is only read. A failure is permanent for the process: later calls report the same text and
    // do not try again.
    std::call_once(once, [] { failure = LoadInto(Table()); });
    if (!failure.empty()) {
        error = failure;
        return nullptr;
    }
    return &Table();
}

// Neither loads nor reports an error: before a successful Load, pointers in the table may still be
// null.
const Functions& Loaded() {
    return Table();
}

}  // namespace Tovak::Engine::FfmpegLibrary
