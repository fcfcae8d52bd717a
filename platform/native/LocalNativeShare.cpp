#include "platform/native/LocalNativeShare.h"

#include "platform/core/Console.h"

namespace Tovak::Native {

bool LocalNativeShare::Share(const ShareContent& content) {
    // A share's text can carry a referral link or an address: the log says only that one was asked for.
    Core::Console::Log(content.filePath ? "Share (no share sheet on this desktop): a text and a file"
                                        : "Share (no share sheet on this desktop): a text");
    return false;
}

}  // namespace Tovak::Native
