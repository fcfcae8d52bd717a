#pragma once

#include "platform/native/INativeShare.h"

namespace Tovak::Native {

// The Linux desktop has no share sheet: writes to the console that a share was asked for and its kind (a
// text, or a text and a file), never its content. It leaves the clipboard alone, so that a share never
// overwrites what the player copied.
class LocalNativeShare final : public INativeShare {
public:
    void Share(const ShareContent& content) override;
};

}  // namespace Tovak::Native
