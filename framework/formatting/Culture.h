#pragma once

#include <string>
#include <string_view>

namespace Tovak::Engine {
class Device;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The number separators of a culture, from a small table of our own (the machine has no generated
// locales): the invariant culture, en-US, en-GB, de-DE, fr-FR, es-ES and pt-BR. Any other name reads as the
// invariant culture.
struct Culture {
    std::string_view name;
    std::string_view groupSeparator;
    std::string_view decimalSeparator;

    static const Culture& Invariant();
    // The culture of the name, matched without regard to letter case ("de-de" is de-DE).
    static const Culture& Find(std::string_view name);

    // The culture that "current culture" formats use: the device's, set at start-up; the invariant
    // culture until then. Tests set it by name.
    static const Culture& Current();
    static void SetCurrent(std::string_view name);
    static void SetCurrentFromDevice(const Engine::Device& device);
};

// Sets the current culture for its lifetime and puts the previous one back, for tests.
class ScopedCulture {
public:
    explicit ScopedCulture(std::string_view name);
    ~ScopedCulture();
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    std::string previous_;
};

}  // namespace Tovak::Framework
