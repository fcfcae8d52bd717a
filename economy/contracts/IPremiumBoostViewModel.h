#pragma once

#include <string>

#include "framework/time/LifeSpan.h"
#include "platform/core/Event.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace Tovak::Api {
class RewardItem;
class Unlockable;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The premium daily-bonus boost as the server last described it: a store offer that, once bought, runs for
// a while and counts a claim streak towards a mega reward. Main thread only.
class IPremiumBoostViewModel {
public:
    virtual ~IPremiumBoostViewModel() = default;

    // After every state update.
    virtual Core::Event<>& StateChanged() = 0;
    // The feature is on for the player.
    virtual bool IsEnabled() const = 0;
    // A bought boost runs now.
    virtual bool IsActive() const = 0;
    // The store product of the boost offer.
    virtual const std::string& ProductId() const = 0;
    // What the boost gives.
    virtual const google::protobuf::RepeatedPtrField<Api::RewardItem>& Payout() const = 0;
    // The cosmetic item of the boost; null without one.
    virtual const Api::Unlockable* Unlockable() const = 0;
    // The claim streak and its length.
    virtual int Progress() const = 0;
    virtual int MaxProgress() const = 0;
    // The streak as a fraction from 0 to 1; 0 for a streak of no length.
    virtual float Progress01() const = 0;
    // The time left until the boost ends.
    virtual const Framework::LifeSpan& EndTime() const = 0;
    virtual bool IsEnded() const = 0;
};

}  // namespace Tovak::Application
