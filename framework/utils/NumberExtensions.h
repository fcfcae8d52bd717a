/*
 * Declares the ordinal text and defines inline vector helpers that take their vector by value and
 * return a new one, leaving the caller's as it was.
 */
#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Framework {

// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st"; a negative number takes "th".
std::string ToStringWithOrdinalSuffix(int number);

// Multiplies component by component: (1, 2, 3) scaled by (2, 2, 0) gives (2, 4, 0).
inline Engine::Vector3 ScaleBy(Engine::Vector3 vector, Engine::Vector3 scale) {
    return Engine::Vector3::Scale(vector, scale);
}
inline Engine::Vector2 WithX(Engine::Vector2 vector, float x) {
    return {x, vector.y};
}
inline Engine::Vector2 WithY(Engine::Vector2 vector, float y) {
    return {vector.x, y};
}
inline Engine::Vector3 WithX(Engine::Vector3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline Engine::Vector3 WithY(Engine::Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Engine::Vector3 WithZ(Engine::Vector3 vector, float z) {
    return {vector.x, vector.y, z};
}

}  // namespace Tovak::Framework
