// Parses arbitrary bytes as rich-text markup, and checks that escaped text shows as it is.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace RichText = Tovak::Engine::RichText;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = RichText::Parse(text, Tovak::Engine::TextStyle());
    std::size_t shown = 0;
    for (const auto& run : runs) {
        if (run.text.empty()) {
            __builtin_trap();
        }
        shown += run.text.size();
    }
    if (shown > size || RichText::StripTags(RichText::Escape(text)) != text) {
        __builtin_trap();
    }
    return 0;
}
