#include "framework/ui/FittedName.h"

#include <vector>

#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::Framework {

namespace {

constexpr std::string_view Ellipsis = "\u2026";

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `length` bytes of the name, without trailing spaces, then the ellipsis.
std::string Shortened(std::string_view name, std::size_t length) {
    std::string_view start = name.substr(0, length);
    while (!start.empty() && start.back() == ' ') {
        start.remove_suffix(1);
    }
    return Engine::RichText::Escape(start).append(Ellipsis);
}

}  // namespace

std::string FittedName(const Engine::AText& text, std::string_view name, float width) {
    std::string whole = Engine::RichText::Escape(name);
    if (!(width > 0) || text.PreferredValues(whole, 0).x <= width) {
        return whole;
    }
    // The lengths that end between characters, shortest first; the longest that fits wins.
    std::vector<std::size_t> cuts;
    for (std::size_t at = 1; at < name.size(); ++at) {
        if (!IsContinuationByte(name[at])) {
            cuts.push_back(at);
        }
    }
    std::size_t low = 0;
    std::size_t high = cuts.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (text.PreferredValues(Shortened(name, cuts[middle]), 0).x <= width) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return Shortened(name, low == 0 ? 0 : cuts[low - 1]);
}

}  // namespace Tovak::Framework
