#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/native/KeystoreKey.h"
#include "platform/native/KeystoreResult.h"

namespace Tovak::Native {

// The key, or why there is none.
struct KeyFileResult {
    std::optional<KeystoreKey> key;
    KeystoreError error = KeystoreError::None;
    std::string message;
};

// The keystore's key on disk: the file "keystore.key" in the directory the caller gives, readable and
// writable by the user only (0600). Its 69 bytes are "TVKS", the format version 1, the 32 key bytes and
// the SHA-256 digest of those 37 bytes, so a truncated or damaged file is told apart from a wrong key.
// A new file is written under a temporary name and linked into place, so it appears whole or not at
// all and never replaces a key that another process made meanwhile.
class KeyFile {
public:
    static constexpr std::string_view FileName = "keystore.key";
    // Where ResetKey puts a key it sets aside (replacing an earlier one).
    static constexpr std::string_view DiscardedFileName = "keystore.key.discarded";
    static constexpr std::size_t FileSize = 4 + 1 + KeystoreKey::Size + 32;

    // Reads the key; with `create`, makes the directory and a new key when there is no key file.
    // A damaged key file is reported and left as it is.
    static KeyFileResult Load(const std::filesystem::path& directory, bool create);
    // Moves the key file aside; true when it is gone from its place (also when there was none).
    static bool Discard(const std::filesystem::path& directory);
};

}  // namespace Tovak::Native
