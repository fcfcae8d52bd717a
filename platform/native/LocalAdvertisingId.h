#pragma once

#include "platform/native/IAdvertisingId.h"

namespace Tovak::Native {

// A desktop has no advertising id, and the app makes none up (it would be a tracking id the player
// cannot reset): the answer, in the next frame, is no id and no error.
class LocalAdvertisingId final : public IAdvertisingId {
public:
    void GetAdvertisingId(Core::LivenessToken owner, ResultCallback onResult) override;
};

}  // namespace Tovak::Native
