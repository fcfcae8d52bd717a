#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/testing/TempDirectory.h"

namespace Tovak::Fuzz {

// One empty folder for each input of a fuzz target that reads files: emptied before every input, removed
// when the process ends.
inline const std::filesystem::path& FreshFolder() {
    static const Core::TempDirectory folder;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    return folder.Path();
}

inline void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace Tovak::Fuzz
