#pragma once

#include <memory>
#include <string>

namespace Tovak::Api {
class Egg;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// What a slot's state may ask of its slot.
class IIncubator {
public:
    virtual ~IIncubator() = default;
    virtual void StartIncubating(const std::string& eggId) = 0;
    virtual void OpenEgg(const std::string& eggId) = 0;
    // The egg in incubation has reached its end: the slot shows it ready.
    virtual void EggIncubated() = 0;
    // Hands the egg to the force-open pop-up, which asks before it is opened at once.
    virtual void InstantOpenEggWithConfirmation(std::shared_ptr<const Api::Egg> egg) = 0;
};

}  // namespace Tovak::Application::Views
