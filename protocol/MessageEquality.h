#pragma once

#include <cstddef>

namespace google::protobuf {
class Message;
}

namespace Tovak::Api {

// Value equality of two messages, field by field: messages of different types are never equal;
// floats and doubles are compared by their bits (so 0.0 and -0.0 differ and a NaN equals the same
// NaN); lists are compared in order, maps whatever the order of their entries; a present but
// empty sub-message differs from an absent one; enumeration fields compare their numbers, known
// or not. Retained unknown fields take part: the two sets must hold the same fields, in the same
// order among fields of one number (the order between different numbers does not count).
bool Equals(const google::protobuf::Message& a, const google::protobuf::Message& b);

// A hash that agrees with Equals: equal messages hash alike.
std::size_t Hash(const google::protobuf::Message& message);

}  // namespace Tovak::Api
