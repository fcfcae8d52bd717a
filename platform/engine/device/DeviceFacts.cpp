/*
 * Gathers the desktop's facts from system files, uname, sysconf and the locale variables, and
 * turns POSIX locale names into culture names. The readers have fallbacks of their own, so
 * ReadFromMachine still returns a result when a source is missing. CultureName chooses the locale
 * and leaves the parsing to CultureNameFromLocale, whose nullopt (a form it does not take) differs
 * from an empty string (the invariant culture).
 */
#include "platform/engine/device/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/core/Console.h"

namespace Tovak::Engine {

namespace {

std::string Trimmed(std::string text) {
    const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
    // The reverse search's base() is the place just past the last non-space character. In a text
    // of spaces alone it is begin(), so everything goes and the second erase has nothing to do.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    return text;
}

// The first line of a small system file, trimmed; empty when it cannot be read.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Trimmed(line);
}

// True for an empty text too, as all_of is on an empty range, so the callers check the length
// first.
bool IsLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string DeviceModel() {
    const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // A vendor without a product is not enough: the architecture from uname is used then.
    if (!product.empty()) {
        return vendor.empty() ? product : vendor + " " + product;
    }
    utsname name{};
    return ::uname(&name) == 0 ? std::string(name.machine) : std::string("Unknown");
}

// PRETTY_NAME of os-release, unquoted; empty when there is none.
std::string DistributionName() {
    std::ifstream file("/etc/os-release");
    constexpr std::string_view key = "PRETTY_NAME=";
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key)) {
            std::string value = Trimmed(line.substr(key.size()));
            // The length test keeps a lone quote from counting as both the opening and the closing
            // one, which would make size() - 2 wrap round.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

std::string OperatingSystem() {
    utsname name{};
    std::string text = ::uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "Linux";
    if (const std::string distribution = DistributionName(); !distribution.empty()) {
        text += " " + distribution;
    }
    return text;
}

int SystemMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Multiplied as long long, so the byte count does not overflow where long has 32 bits: 4194304
    // pages of 4096 bytes give 16384.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string CultureName() {
    const char* locale = std::getenv("LC_ALL");
    // An empty LC_ALL counts as unset and lets LANG decide. With neither set the text is empty,
    // which means the invariant culture without a warning.
    if (locale == nullptr || *locale == '\0') {
        locale = std::getenv("LANG");
    }
    const std::string_view text = locale == nullptr ? std::string_view() : locale;
    // This tests whether there is a value, not whether it is empty: "C" returns an empty name
    // here, and only nullopt goes on to the warning.
    if (auto culture = CultureNameFromLocale(text)) {
        return *culture;
    }
    Core::Console::Warning("The locale \"" + std::string(text) +
                           "\" names no language and region; the invariant culture is used");
    return {};
}

}  // namespace

DeviceFacts DeviceFacts::ReadFromMachine() {
    DeviceFacts facts;
    facts.deviceModel = DeviceModel();
    facts.operatingSystem = OperatingSystem();
    facts.systemMemorySize = SystemMemoryMegabytes();
    facts.cultureName = CultureName();
    facts.dpi = 96;
    facts.notificationsEnabled = true;
    return facts;
}

std::optional<std::string> CultureNameFromLocale(std::string_view locale) {
    // The cut comes first, so "C.UTF-8" is seen as "C" by the next test. With neither mark the
    // whole text stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return std::string();
    }
    const auto underscore = locale.find('_');
    const std::string_view language = locale.substr(0, underscore);
    if (language.size() < 2 || language.size() > 3 || !IsLetters(language)) {
        return std::nullopt;
    }
    std::string culture;
    for (const char c : language) {
        culture += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "fr" is finished here, while "en_" goes on with an empty region and is refused.
    if (underscore == std::string_view::npos) {
        return culture;
    }
    const std::string_view region = locale.substr(underscore + 1);
    // "es_419" passes by its three digits and gives "es-419"; "en_USA" has three letters and is
    // refused.
    const bool letters = region.size() == 2 && IsLetters(region);
    const bool digits = region.size() == 3 && IsDigits(region);
    if (!letters && !digits) {
        return std::nullopt;
    }
    culture += '-';
    for (const char c : region) {
        culture += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return culture;
}

}  // namespace Tovak::Engine
