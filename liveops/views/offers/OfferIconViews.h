#pragma once

#include <memory>
#include <string>

#include "economy/contracts/IChainOfferViewModel.h"
#include "economy/contracts/ICrmViewModel.h"
#include "liveops/views/offers/AOfferIconView.h"

namespace Tovak::Application::Views {

// A CRM offer's icon: viable until its end date; at the end of its countdown the CRM data is fetched again
// (the column then drops the offer when the new list no longer holds it); a tap shows the offer's pop-up
// without reporting it to the server.
class CrmOfferIconView : public AOfferIconView {
public:
    void Init(Di::Optional<ICrmViewModel> crmViewModel) { _crmViewModel = std::move(crmViewModel); }
    using Level = Di::Level<CrmOfferIconView, AOfferIconView>;
    using Injection = Di::Method<&CrmOfferIconView::Init>;

    void SetData(ICrmViewModel::Popup offer);
    std::string GetPopupId() const override;
    void OnOfferClaimed();

protected:
    void OnDestroy() override;
    void OnTimerEnded() override;
    bool IsOfferViable() const override;
    bool IsDataEmpty() const override { return _offer == nullptr; }
    void OnButtonClicked() override;

private:
    ICrmViewModel::Popup _offer;
    std::shared_ptr<ICrmViewModel> _crmViewModel;
    Engine::NotCopied<Rx::SerialDisposable> refresh_;
    Engine::NotCopied<Rx::SerialDisposable> showing_;
};

// A chain offer's icon: viable until its end date while the chain has a step left; at the end of its
// countdown, and whenever the chain's data changes, it checks itself again; a tap shows the chain's pop-up.
class ChainOfferIconView : public AOfferIconView {
public:
    void Init(Di::Optional<IChainOfferViewModel> chainOfferViewModel) {
        _chainOfferViewModel = std::move(chainOfferViewModel);
    }
    using Level = Di::Level<ChainOfferIconView, AOfferIconView>;
    using Injection = Di::Method<&ChainOfferIconView::Init>;

    void SetData(IChainOfferViewModel::ChainOffer offer);
    std::string GetPopupId() const override;
    void OnOfferClaimed();

protected:
    void OnStart() override;
    void OnTimerEnded() override;
    bool IsOfferViable() const override;
    bool IsDataEmpty() const override { return _offer == nullptr; }
    void OnButtonClicked() override;

private:
    IChainOfferViewModel::ChainOffer _offer;
    std::shared_ptr<IChainOfferViewModel> _chainOfferViewModel;
};

}  // namespace Tovak::Application::Views
