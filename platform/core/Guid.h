#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Tovak::Core {

class Random;

// A random (version 4, RFC 9562 variant) GUID: 16 bytes in the order of their text.
class Guid {
public:
    // All zeros.
    Guid() = default;
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // From the system's entropy, independent of every seeded generator.
    static Guid NewGuid();
    // From the given generator, for repeatable tests.
    static Guid NewGuid(Random& random);

    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

    // Lower-case 8-4-4-4-12: "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string Text() const;
    // Lower-case 32 digits without hyphens: "0f8fad5bd9cb469fa16570867728950e".
    std::string CompactText() const;

    // A 32-bit id made of the GUID, stable for one GUID; of a new GUID it is a random 32-bit value. It is
    // the exclusive or of the first field (8 digits), the next two (4 digits each, the second one high) and
    // the last eight bytes as two little-endian words.
    std::int32_t HashCode() const;

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_ = {};
};

}  // namespace Tovak::Core
