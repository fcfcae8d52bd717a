#pragma once

#include <cstdint>
#include <utility>

namespace Tovak::Engine {

// A count of the changes to what is drawn that move nothing (moves count in Placement): a graphic's or a
// renderer's colour, sprite, texture, text, material or settings, a canvas group's alpha, a material's
// properties, a camera's background. A setter given the value a field already holds counts nothing. With
// Placement's counts and the textures' versions it tells a renderer whether a frame can differ from the
// last one it gathered. Every change counts after it is made. Main thread only.
class Looks {
public:
    static std::uint64_t Version() { return version_; }
    static void Changed() { ++version_; }

private:
    static inline std::uint64_t version_ = 1;
};

// Sets the field to the value when they differ, counting the change in Looks; whether it changed.
template <class T, class V>
bool ChangeLook(T& field, V&& value) {
    if (field == value) {
        return false;
    }
    field = std::forward<V>(value);
    Looks::Changed();
    return true;
}

// One drawer's own count of the changes to what it draws; each counts in Looks too.
class LookCount {
public:
    std::uint64_t Value() const { return value_; }
    void Bump() {
        ++value_;
        Looks::Changed();
    }
    // Sets the field to the value when they differ, and counts the change; whether it changed.
    template <class T, class V>
    bool Set(T& field, V&& value) {
        if (!ChangeLook(field, std::forward<V>(value))) {
            return false;
        }
        ++value_;
        return true;
    }

private:
    std::uint64_t value_ = 0;
};

}  // namespace Tovak::Engine
