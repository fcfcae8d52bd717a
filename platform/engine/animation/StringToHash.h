#pragma once

#include <string_view>

namespace Tovak::Engine {

// The id of an animator parameter, state or tag name: the CRC-32 of its UTF-8 bytes, as a signed int. The
// same text gives the same id on every machine and in every run.
int StringToHash(std::string_view name);

}  // namespace Tovak::Engine
