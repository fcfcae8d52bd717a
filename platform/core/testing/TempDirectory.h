/*
 * Makes a uniquely named directory under the system's temporary folder and ties it to an object's
 * lifetime, so a constructor that returns has a usable path.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Tovak::Core {

// A new empty directory for one test, removed with everything in it when the test ends.
class TempDirectory {
public:
    TempDirectory() {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "vandrel-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("Cannot make a temporary directory");
        }
        path_ = pattern;
    }
    ~TempDirectory() {
        // With the error_code overload a failed removal does not throw from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace Tovak::Core
