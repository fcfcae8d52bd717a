#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace Tovak::Native {

// A 256-bit key, wiped from memory when destroyed.
class KeystoreKey {
public:
    static constexpr std::size_t Size = 32;
    using Bytes = std::array<unsigned char, Size>;

    explicit KeystoreKey(const Bytes& bytes) : bytes_(bytes) {}
    KeystoreKey(const KeystoreKey&) = default;
    KeystoreKey& operator=(const KeystoreKey&) = default;
    ~KeystoreKey();

    // A new key from the cryptographic random source; none when it fails.
    static std::optional<KeystoreKey> Generate();

    const unsigned char* Data() const { return bytes_.data(); }

private:
    Bytes bytes_;
};

}  // namespace Tovak::Native
