#include "platform/engine/device/DeviceIdFile.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/core/Console.h"

namespace Tovak::Engine {

namespace {

constexpr std::size_t idLength = 32;

bool Write(const std::filesystem::path& file, const std::string& id) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        out.close();
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

std::string NewDeviceId() {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device source;
    std::string id;
    id.reserve(idLength);
    while (id.size() < idLength) {
        const unsigned bits = source();
        for (int shift = 0; shift < 32 && id.size() < idLength; shift += 4) {
            id += digits[(bits >> shift) & 0xf];
        }
    }
    return id;
}

bool IsDeviceId(std::string_view text) {
    return text.size() == idLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string LoadOrCreateDeviceId(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        std::getline(in, line);
        if (IsDeviceId(line)) {
            return line;
        }
        Core::Console::Warning("The device id file " + file.string() +
                               " holds no device id; a new one is made");
    }
    std::string id = NewDeviceId();
    if (!Write(file, id)) {
        Core::Console::Error("The device id cannot be kept in " + file.string() +
                             "; this run's id will not be the next run's");
    }
    return id;
}

}  // namespace Tovak::Engine
