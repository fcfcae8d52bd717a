#pragma once

#include <string>
#include <string_view>

namespace Tovak::Native {

// The system clipboard's text.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

}  // namespace Tovak::Native
