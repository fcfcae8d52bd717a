/*
 * Helpers that prepare a pop-up's content before it opens, written so that a missing text
 * component or icon doesn't stop the opening.
 */
#include "framework/popups/PopUpFilling.h"

#include <exception>

#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "framework/popups/APopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Framework::PopUpFilling {

void SetTexts(APopUpView& view, const std::optional<std::string>& title,
              const std::optional<std::string>& description) {
    if (PopUpTextView* texts = view.Text.Get()) {
        if (title) {
            // A title that is present but empty still goes through, and the text component then
            // falls back on the layout's text.
            texts->SetTitle(*title);
        }
        if (description) {
            texts->SetDescription(*description);
        }
    }
}

std::vector<Api::RewardItem> PayoutOf(const Api::BonusReward& reward) {
    // Copies the items, so the list stays valid after the reward message is gone.
    return {reward.payout().begin(), reward.payout().end()};
}

std::shared_ptr<Engine::Sprite> SystemIconOrNone(const IImageService& images, SystemIcon icon,
                                                 const std::string& opener) {
    try {
        return images.GetSystemIcon(icon);
    } catch (const std::exception& error) {
        Log::Warn("[" + opener + "] No system icon: " + error.what());
        // Given to PopUpIconView, a null sprite hides the image.
        return nullptr;
    }
}

}  // namespace Tovak::Framework::PopUpFilling
