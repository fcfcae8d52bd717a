// Reads arbitrary bytes as the keystore's key file: a key comes only from a whole, intact file, every
// other file is reported as damaged, and the file is left as it was.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/native/KeyFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tovak::Native::KeyFile;
    static const Tovak::Core::TempDirectory folder;
    const std::filesystem::path file = folder.Path() / KeyFile::FileName;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    Tovak::Core::ConsoleCapture quiet;
    const auto result = KeyFile::Load(folder.Path(), false);
    std::ifstream in(file, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if ((result.key.has_value() && size != KeyFile::FileSize) ||
        (!result.key && result.error == Tovak::Native::KeystoreError::None) || after != bytes) {
        __builtin_trap();
    }
    return 0;
}
