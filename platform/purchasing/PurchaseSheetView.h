#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Button;
class Label;
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Purchasing {

// The sheet that stands in for the platform store's purchase dialog: a canvas over everything with the
// product's title, its local price, and Buy and Cancel buttons. It ends once (bought or not), then removes
// itself; an end by destruction from outside (its scene unloaded) counts as cancelled.
class PurchaseSheetView final : public Engine::Component {
public:
    using EndCallback = std::function<void(bool bought)>;

    static constexpr int SortingOrder = 32000;
    static constexpr std::string_view Title = "Purchase - local stand-in";

    // Builds the canvas as a root of the scene, kept across scene loads.
    static PurchaseSheetView& Show(Engine::Scene& scene, const std::string& productTitle,
                                   const std::string& price, EndCallback onEnd);

    void Buy() { End(true, true); }
    void Cancel() { End(false, true); }
    bool HasEnded() const { return ended_; }

    Engine::Ref<Engine::Label> productLabel;
    Engine::Ref<Engine::Label> priceLabel;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> cancelButton;
    using Level = Di::Level<PurchaseSheetView>;
    using References = Engine::References<&PurchaseSheetView::productLabel, &PurchaseSheetView::priceLabel,
                                          &PurchaseSheetView::buyButton, &PurchaseSheetView::cancelButton>;

protected:
    void OnDestroy() override;

private:
    void End(bool bought, bool destroyObject);

    bool ended_ = false;
    EndCallback onEnd_;
};

}  // namespace Tovak::Purchasing
