/*
 * Looks up separators by culture name in a constant table and keeps the process-wide current
 * culture as an atomic pointer into that table. The entries live as long as the program, so a
 * reference handed out earlier stays valid when the current culture changes.
 */
#include "framework/formatting/Culture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>

#include "platform/engine/device/Device.h"

namespace Tovak::Framework {

namespace {

// fr-FR groups digits with a narrow no-break space (U+202F).
constexpr std::array<Culture, 7> Cultures{{
    {"", ",", "."},
    {"en-US", ",", "."},
    {"en-GB", ",", "."},
    {"de-DE", ".", ","},
    {"fr-FR", "\u202F", ","},
    {"es-ES", ".", ","},
    {"pt-BR", ".", ","},
}};

std::atomic<const Culture*> current{&Cultures[0]};

// This form of equal also compares the lengths, so a bare "en" does not match "en-US".
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const Culture& Culture::Invariant() {
    return Cultures[0];
}

const Culture& Culture::Find(std::string_view name) {
    for (const Culture& culture : Cultures) {
        if (SameName(culture.name, name)) {
            return culture;
        }
    }
    return Invariant();
}

const Culture& Culture::Current() {
    return *current.load();
}

void Culture::SetCurrent(std::string_view name) {
    current.store(&Find(name));
}

void Culture::SetCurrentFromDevice(const Engine::Device& device) {
    SetCurrent(device.CultureName());
}

ScopedCulture::ScopedCulture(std::string_view name) : previous_(Culture::Current().name) {
    Culture::SetCurrent(name);
}

ScopedCulture::~ScopedCulture() {
    // Restores by name, which finds the same table entry again; nested scopes must end in reverse
    // order.
    Culture::SetCurrent(previous_);
}

}  // namespace Tovak::Framework
