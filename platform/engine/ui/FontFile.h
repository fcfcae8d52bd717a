#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Tovak::Engine {

// A font file's bytes, mapped read-only into memory: the system reads a page only when a face first touches
// it, so opening a face costs the tables it reads and not the whole file. Faces are opened from data() and
// keep a reference to the mapping as long as they are open.
class FontFile final {
public:
    // Null when the file cannot be opened, is empty or cannot be mapped.
    static std::shared_ptr<const FontFile> Map(const std::string& path);

    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    FontFile(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    const unsigned char* data_;
    std::size_t size_;
};

}  // namespace Tovak::Engine
