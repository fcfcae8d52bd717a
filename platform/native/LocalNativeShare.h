#pragma once

#include "platform/native/INativeShare.h"

namespace Tovak::Native {

// The Linux desktop has no share sheet: writes to the console that a share was asked for and its kind (a
// text, or a text and a file), never its content, and reports that no sheet took it. It leaves the
// clipboard alone: whether a failed share is copied there is the caller's choice.
class LocalNativeShare final : public INativeShare {
public:
    bool Share(const ShareContent& content) override;
};

}  // namespace Tovak::Native
