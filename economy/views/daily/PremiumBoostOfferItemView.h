#pragma once

#include <memory>

#include "economy/contracts/IPremiumBoostViewModel.h"
#include "economy/views/store/StoreOfferItemView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Application::Views {

// The premium boost's tile in the store's offers: shown only while the feature is on and no bought boost
// runs, so that the store never sells a second boost over a running one.
class PremiumBoostOfferItemView : public StoreOfferItemView {
public:
    void Init(Di::Optional<IPremiumBoostViewModel> premiumBoost) { premiumBoost_ = std::move(premiumBoost); }
    using Level = Di::Level<PremiumBoostOfferItemView, StoreOfferItemView>;
    using Injection = Di::Method<&PremiumBoostOfferItemView::Init>;

    void Populate() override;
    void UpdateState();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IPremiumBoostViewModel> premiumBoost_;
    Engine::NotCopied<Core::EventConnection> stateChanged_;
};

}  // namespace Tovak::Application::Views
