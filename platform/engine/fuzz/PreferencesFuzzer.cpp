// Reads arbitrary bytes as the preferences file: the store must open (empty or with the entries that
// read), never crash or hang, and save what it holds.

#include <cstddef>
#include <cstdint>

#include "platform/core/Console.h"
#include "platform/engine/fuzz/FuzzFolder.h"
#include "platform/engine/storage/PreferencesStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tovak::Engine::PreferencesStore;
    const std::filesystem::path file = PreferencesStore::DefaultFile(Tovak::Fuzz::FreshFolder());
    Tovak::Fuzz::WriteBytes(file, data, size);
    Tovak::Core::ConsoleCapture quiet;
    PreferencesStore prefs(file);
    prefs.SetInt("LaunchCount", prefs.GetInt("LaunchCount") + 1);
    const PreferencesStore reopened(file);
    if (reopened.GetInt("LaunchCount") != prefs.GetInt("LaunchCount")) {
        __builtin_trap();
    }
    return 0;
}
