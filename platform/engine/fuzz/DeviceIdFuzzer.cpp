// Reads arbitrary bytes as the device id file: the result is always a device id, and the file holds it
// afterwards.

#include <cstddef>
#include <cstdint>

#include "platform/core/Console.h"
#include "platform/engine/device/DeviceIdFile.h"
#include "platform/engine/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Tovak::Fuzz::FreshFolder() / "device_id";
    Tovak::Fuzz::WriteBytes(file, data, size);
    Tovak::Core::ConsoleCapture quiet;
    const std::string id = Tovak::Engine::LoadOrCreateDeviceId(file);
    if (!Tovak::Engine::IsDeviceId(id) || Tovak::Engine::LoadOrCreateDeviceId(file) != id) {
        __builtin_trap();
    }
    return 0;
}
