/*
 * Gives every newly built notification a random id, both constructors drawing from one shared
 * generator.
 */
#include "framework/contracts/LocalNotification.h"

#include "platform/core/Random.h"

namespace Tovak::Framework {

namespace {

int NewId() {
    static Core::Random random;
    // The cast can give a negative id: 4294967295 becomes -1.
    return static_cast<int>(random.NextUInt32());
}

}  // namespace

LocalNotification::LocalNotification() : ID(NewId()) {}

LocalNotification::LocalNotification(Core::TimeSpan delay, std::string title, std::string body)
    : Delay(delay), Title(std::move(title)), Body(std::move(body)), ID(NewId()) {}

}  // namespace Tovak::Framework
