#pragma once

#include <optional>
#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The live room's gift picker as other features hold it (the tutorial's gift pop-up): the gift the player
// has chosen.
class AGiftPickerView : public Framework::ADisposableView {
public:
    struct Choice {
        Api::ItemId itemId;
        // The catalogue's display name of the gift.
        std::string displayName;
    };

    using Level = Di::Level<AGiftPickerView, Framework::ADisposableView>;

    // None while nothing is chosen.
    virtual std::optional<Choice> ChosenGift() const = 0;

protected:
    AGiftPickerView() = default;
    AGiftPickerView(const AGiftPickerView&) = default;
};

}  // namespace Tovak::Application
