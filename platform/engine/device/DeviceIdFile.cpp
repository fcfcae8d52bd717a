/*
 * Keeps a device id the same between runs by means of one file. LoadOrCreateDeviceId returns the
 * stored id when IdIn accepts it; otherwise it moves aside what is there, makes a new id and
 * writes that. An IoException from reading, moving or writing ends in a log message, so the caller
 * still gets an id of the right form.
 */
#include "platform/engine/device/DeviceIdFile.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <string_view>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/IoException.h"

namespace Tovak::Engine {

namespace {

constexpr std::size_t idLength = 32;

// Longer than any id file this program writes.
constexpr std::size_t MaxFileBytes = 4096;

// The id in the file's text: its first line, without a CR before the line end, in lower case. Empty
// with the fault when there is none.
std::string IdIn(std::string_view text, std::string& fault) {
    std::string line(text.substr(0, text.find('\n')));
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // Must come before the check, since IsDeviceId takes lower-case digits only.
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (IsDeviceId(line)) {
        return line;
    }
    fault = text.empty() ? "is empty" : "does not hold 32 hexadecimal digits on its first line";
    return {};
}

}  // namespace

std::string NewDeviceId() {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device source;
    std::string id;
    id.reserve(idLength);
    while (id.size() < idLength) {
        const unsigned bits = source();
        // Each draw is used four bits at a time from the low end, giving eight digits, so four
        // draws fill the 32.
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
    // The link itself is examined, not its target, so a dangling link counts as present. A status
    // that cannot be found out is not not_found either, so the file is still tried.
    if (std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found) {
        std::string fault;
        try {
            // The only return of a stored id. Past this block fault has been set, by IdIn or by
            // one of the catches, and the warning relies on that.
            if (std::string id = IdIn(Files::ReadAllText(file, MaxFileBytes), fault); !id.empty()) {
                return id;
            }
        } catch (const FileTooLargeException&) {
            fault = "is longer than " + std::to_string(MaxFileBytes) + " bytes";
        } catch (const IoException& unreadable) {
            fault = std::string("cannot be read (") + unreadable.what() + ")";
        }
        // Kept for a person to look at, before a new id takes its place.
        std::string kept;
        try {
            kept = "it was moved to " + Files::MoveAside(file, ".damaged").string();
        } catch (const IoException& failure) {
            kept = std::string("it could not be moved aside (") + failure.what() + ")";
        }
        Core::Console::Warning("The device id file " + file.string() + " " + fault + "; " + kept +
                               " and a new id is made");
    }
    std::string id = NewDeviceId();
    try {
        // Tried even when the old file could not be moved aside. The line end closes the first
        // line, which is the part IdIn reads back.
        Files::WriteAllText(file, id + "\n");
    } catch (const IoException&) {
        Core::Console::Error("The device id cannot be kept in " + file.string() +
                             "; this run's id will not be the next run's");
    }
    return id;
}

}  // namespace Tovak::Engine
