#include <csetjmp>
#include <cstdio>
#include <string>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/engine/graphics/PictureDecoders.h"

namespace Tovak::Engine::ImageCodec::Detail {

namespace {

// A progressive JPEG may hold any number of scans, each a pass over the whole picture: more than any
// encoder writes is refused, so that a small file cannot keep the decoder busy for minutes.
constexpr int MaxScans = 256;
// What libjpeg-turbo may allocate for one picture (a progressive one keeps all its coefficients).
constexpr long MaxMemory = 512L << 20;

// libjpeg reports errors through a callback that must not return: it jumps back to Decode with the
// message kept in the decoder's own state, so nothing is shared between threads.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX]{};
};

[[noreturn]] void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (corrupt data that decoding goes past) are not printed.
void OnMessage(j_common_ptr) {}

void OnProgress(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > MaxScans) {
        auto* errors = reinterpret_cast<ErrorManager*>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "it has more than %d scans", MaxScans);
        std::longjmp(errors->jump, 1);
    }
}

// The part of Decode between setjmp and its returns: no object with a destructor lives here, so a jump
// out of libjpeg skips nothing that must be cleaned up.
bool Read(jpeg_decompress_struct& info, ErrorManager& errors, std::span<const std::uint8_t> bytes,
          std::uint8_t* (*allocate)(void*, int, int), void* context, bool& tooLarge) {
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MaxMemory;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = &OnProgress;
    info.progress = &progress;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width < 1 || info.image_height < 1 || info.image_width > MaxSide ||
        info.image_height > MaxSide) {
        tooLarge = true;
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    std::uint8_t* pixels =
        allocate(context, static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

DecodeResult DecodeJpeg(std::span<const std::uint8_t> bytes) {
    DecodeResult result;
    Decoded decoded;
    jpeg_decompress_struct info{};
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = &OnError;
    errors.base.output_message = &OnMessage;
    bool tooLarge = false;
    const bool read = Read(
        info, errors, bytes,
        [](void* context, int width, int height) {
            auto* picture = static_cast<Decoded*>(context);
            picture->width = width;
            picture->height = height;
            picture->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
            return picture->rgba.data();
        },
        &decoded, tooLarge);
    if (!read) {
        result.error = tooLarge ? "the JPEG is " + std::to_string(info.image_width) + " x " +
                                      std::to_string(info.image_height) + " pixels, larger than " +
                                      std::to_string(MaxSide) + " x " + std::to_string(MaxSide)
                                : std::string("the JPEG is damaged: ") + errors.message;
    }
    jpeg_destroy_decompress(&info);
    if (!read) {
        return result;
    }
    result.picture = std::move(decoded);
    return result;
}

}  // namespace Tovak::Engine::ImageCodec::Detail
