/*
 * Keeps the keystore's key in one small file with a header and a digest, and tells a missing, an
 * unreadable and a damaged file apart. Load first tries to read the file and makes a new one only
 * when there is none and the caller allows it. A new key is written in full to a temporary file
 * and then linked to its final name, so that processes starting together agree on one key. Discard
 * renames the file, after which Load finds none.
 */
#include "platform/native/KeyFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/core/FileDescriptor.h"

namespace Tovak::Native {

namespace {

// The file holds these four bytes and the version, 5 bytes of header, then KeystoreKey::Size bytes
// of key, then a 32-byte SHA-256 digest over everything before it.
constexpr std::array<unsigned char, 4> Magic = {'T', 'V', 'K', 'S'};
constexpr unsigned char FormatVersion = 1;
constexpr std::size_t HeaderSize = Magic.size() + 1;
constexpr std::size_t DigestSize = 32;
using FileBytes = std::array<unsigned char, KeyFile::FileSize>;

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// A failed result carries no key, only the kind of error and the text for it.
KeyFileResult Failure(KeystoreError error, std::string message) {
    return {std::nullopt, error, std::move(message)};
}

// The digest buffer must have room for DigestSize bytes.
bool Digest(const unsigned char* data, std::size_t size, unsigned char* digest) {
    unsigned int length = 0;
    return EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) == 1 && length == DigestSize;
}

// Reads up to the buffer's size; the count read, or -1.
ssize_t ReadAll(int fd, unsigned char* data, std::size_t size) {
    std::size_t total = 0;
    while (total < size) {
        const ssize_t got = ::read(fd, data + total, size - total);
        // A signal interrupted the read before any data came; trying again loses nothing.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        // The end of the file gives a count below the size, which the caller takes as a short file
        // and not as a read error.
        if (got == 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(total);
}

// Syncing a file does not secure its name; the directory entry made by a link or rename needs a
// sync of the directory itself. A directory that cannot be opened is passed over without an error.
void SyncDirectory(const std::filesystem::path& directory) {
    Core::FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

// From Read, Yes means that a file is there, even if the result is a failure. From Create, No
// means that the result is final, whether it holds a key or an error.
enum class Found { Yes, No };

// Reads an existing key file; Found::No when there is none.
Found Read(const std::filesystem::path& path, KeyFileResult& result) {
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_NONBLOCK keeps the open from waiting
    // on a pipe that was put in the file's place.
    Core::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        const int error = errno;
        // Only a file that does not exist counts as absent. Any other error is reported as found,
        // so that Load does not go on to make a new key while an old one may still be there.
        if (error == ENOENT) {
            return Found::No;
        }
        result = Failure(KeystoreError::KeyUnavailable,
                         fmt::format("Keystore: cannot read the key file {}: {}", path.string(),
                                     error == ELOOP ? "it is a symbolic link" : ErrorText(error)));
        return Found::Yes;
    }
    struct stat status {};
    // Asks about the open descriptor and not the path, so the answer is about the very file that
    // is read below.
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        result = Failure(KeystoreError::KeyUnavailable,
                         fmt::format("Keystore: the key file {} is not a regular file", path.string()));
        return Found::Yes;
    }
    // The mask covers the group's and others' bits: mode 0644 leaves 044 and is tightened to 0600.
    // This only warns; the key is still used.
    if ((status.st_mode & 077) != 0) {
        const bool tightened = ::fchmod(fd.Get(), S_IRUSR | S_IWUSR) == 0;
        Core::Console::Warning(
            fmt::format("Keystore: the key file {} could be read by others; {}", path.string(),
                        tightened ? "it is now private to the user" : "it could not be made private"));
    }
    FileBytes bytes{};
    std::array<unsigned char, 1> extra{};
    const ssize_t got = ReadAll(fd.Get(), bytes.data(), bytes.size());
    // One byte more is asked for when the buffer was filled, since a longer file would otherwise
    // look complete.
    const ssize_t more =
        got == static_cast<ssize_t>(bytes.size()) ? ReadAll(fd.Get(), extra.data(), extra.size()) : 0;
    if (got < 0 || more < 0) {
        result = Failure(
            KeystoreError::KeyUnavailable,
            fmt::format("Keystore: cannot read the key file {}: {}", path.string(), ErrorText(errno)));
        return Found::Yes;
    }
    std::array<unsigned char, DigestSize> digest{};
    const unsigned char* key = bytes.data() + HeaderSize;
    const unsigned char* stored = key + KeystoreKey::Size;
    // The length is judged first, because the header and digest checks below need all the bytes to
    // have come from the file.
    if (got != static_cast<ssize_t>(bytes.size()) || more != 0) {
        result = Failure(
            KeystoreError::KeyDamaged,
            more != 0 ? fmt::format("Keystore: the key file {} is damaged: it is longer than {} bytes",
                                    path.string(), KeyFile::FileSize)
                      : fmt::format("Keystore: the key file {} is damaged: it has {} bytes instead of {}",
                                    path.string(), got, KeyFile::FileSize));
    } else if (!std::equal(Magic.begin(), Magic.end(), bytes.begin()) ||
               bytes[Magic.size()] != FormatVersion) {
        result = Failure(
            KeystoreError::KeyDamaged,
            fmt::format("Keystore: the key file {} is damaged: its header is unknown", path.string()));
    } else if (!Digest(bytes.data(), HeaderSize + KeystoreKey::Size, digest.data()) ||
               CRYPTO_memcmp(digest.data(), stored, DigestSize) != 0) {
        result = Failure(
            KeystoreError::KeyDamaged,
            fmt::format("Keystore: the key file {} is damaged: its digest does not match", path.string()));
    } else {
        KeystoreKey::Bytes keyBytes{};
        std::copy_n(key, keyBytes.size(), keyBytes.begin());
        result = {KeystoreKey(keyBytes), KeystoreError::None, {}};
        OPENSSL_cleanse(keyBytes.data(), keyBytes.size());
    }
    // The checks from the length on set the result without returning, so a good key and a damaged
    // file both come through this wipe.
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return Found::Yes;
}

// Writes a new key file; Found::Yes when another one appeared first (then nothing is written).
Found Create(const std::filesystem::path& path, KeyFileResult& result) {
    std::optional<KeystoreKey> key = KeystoreKey::Generate();
    if (!key) {
        result = Failure(KeystoreError::CryptoFailure, "Keystore: the random source could not make a key");
        return Found::No;
    }
    FileBytes bytes{};
    std::copy(Magic.begin(), Magic.end(), bytes.begin());
    bytes[Magic.size()] = FormatVersion;
    std::copy_n(key->Data(), KeystoreKey::Size, bytes.begin() + HeaderSize);
    // The digest goes straight into its place behind the key, over the header and key just filled
    // in.
    if (!Digest(bytes.data(), HeaderSize + KeystoreKey::Size,
                bytes.data() + HeaderSize + KeystoreKey::Size)) {
        OPENSSL_cleanse(bytes.data(), bytes.size());
        result = Failure(KeystoreError::CryptoFailure, "Keystore: the key's digest could not be made");
        return Found::No;
    }

    // The temporary file stands beside the final one because a hard link cannot cross file
    // systems. mkostemp replaces the six X with characters that make the name unique.
    std::string temporary = path.string() + ".XXXXXX";
    Core::FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));  // created exclusively, mode 0600
    if (fd.Get() < 0) {
        OPENSSL_cleanse(bytes.data(), bytes.size());
        result = Failure(
            KeystoreError::KeyUnavailable,
            fmt::format("Keystore: cannot make the key file {}: {}", path.string(), ErrorText(errno)));
        return Found::No;
    }
    // The steps run in this order and stop at the first failure. The data is synced before the
    // link is made, so the final name does not come to stand for a file whose contents are not yet
    // on disk.
    const bool written = ::fchmod(fd.Get(), S_IRUSR | S_IWUSR) == 0 &&
                         fd.WriteAll(bytes.data(), bytes.size()) == 0 && ::fsync(fd.Get()) == 0 &&
                         fd.Close() == 0;
    OPENSSL_cleanse(bytes.data(), bytes.size());
    const int writeError = errno;
    // link() never replaces an existing file, unlike rename().
    const int linked = written ? ::link(temporary.c_str(), path.c_str()) : -1;
    // Kept before unlink, which may change errno. Once the link exists, unlink removes just the
    // temporary name and the file stays.
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (!written) {
        result = Failure(
            KeystoreError::KeyUnavailable,
            fmt::format("Keystore: cannot write the key file {}: {}", path.string(), ErrorText(writeError)));
        return Found::No;
    }
    if (linked != 0) {
        // Another process put its key in place between the read and this link. The key made here
        // is dropped and the result left alone, for Load to read the winner's file.
        if (linkError == EEXIST) {
            return Found::Yes;
        }
        result = Failure(KeystoreError::KeyUnavailable,
                         fmt::format("Keystore: cannot put the key file {} in place: {}", path.string(),
                                     ErrorText(linkError)));
        return Found::No;
    }
    SyncDirectory(path.parent_path());
    result = {std::move(key), KeystoreError::None, {}};
    return Found::No;
}

}  // namespace

// Without create, a missing file is an error of its own, so that a caller who wants to open sealed
// text does not get a new key that cannot open it.
KeyFileResult KeyFile::Load(const std::filesystem::path& directory, bool create) {
    const std::filesystem::path path = directory / FileName;
    KeyFileResult result;
    if (Read(path, result) == Found::Yes) {
        return result;
    }
    if (!create) {
        return Failure(KeystoreError::KeyMissing,
                       fmt::format("Keystore: there is no key file {}; nothing sealed before can be opened",
                                   path.string()));
    }
    std::error_code error;
    // A directory that already exists is not an error here.
    std::filesystem::create_directories(directory, error);
    if (error) {
        return Failure(
            KeystoreError::KeyUnavailable,
            fmt::format("Keystore: cannot make the directory {}: {}", directory.string(), error.message()));
    }
    if (Create(path, result) == Found::No) {
        return result;
    }
    // Another process made the key first: use that one.
    if (Read(path, result) == Found::No) {
        return Failure(
            KeystoreError::KeyUnavailable,
            fmt::format("Keystore: the key file {} appeared and was removed at once", path.string()));
    }
    return result;
}

// The file is kept under another name instead of being deleted, and an earlier discarded file is
// replaced by the rename. True also when there was no key file, since then nothing stands in the
// way of a new one.
bool KeyFile::Discard(const std::filesystem::path& directory) {
    const std::filesystem::path path = directory / FileName;
    if (std::rename(path.c_str(), (directory / DiscardedFileName).c_str()) == 0) {
        SyncDirectory(directory);
        return true;
    }
    return errno == ENOENT;
}

}  // namespace Tovak::Native
