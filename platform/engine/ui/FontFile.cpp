/*
 * Maps a whole regular file into memory for reading and unmaps it when the last shared owner lets
 * go.
 */
#include "platform/engine/ui/FontFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tovak::Engine {

std::shared_ptr<const FontFile> FontFile::Map(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    void* mapped = MAP_FAILED;
    std::size_t size = 0;
    // Mapping a length of zero fails, and a folder or device has no fixed content to map, so
    // neither is tried.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        size = static_cast<std::size_t>(status.st_size);
        mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    // The mapping stays valid after the descriptor is closed.
    close(descriptor);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    return std::shared_ptr<const FontFile>(new FontFile(static_cast<const unsigned char*>(mapped), size));
}

// Needs the exact address and length from Map; only successful mappings become objects, so data_
// is valid here.
FontFile::~FontFile() {
    munmap(const_cast<unsigned char*>(data_), size_);
}

}  // namespace Tovak::Engine
