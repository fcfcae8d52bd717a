#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/IChainOfferViewModel.h"
#include "economy/contracts/ICrmViewModel.h"
#include "liveops/views/events/AStackableIconsView.h"
#include "liveops/views/offers/OfferIconViews.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application::Views {

// A container of offer icons: one icon per offer of its source list, in the list's order, kept while its
// offer stays (by pop-up id), destroyed when it leaves, rebuilt after each data-change notice of the CRM.
// An absent or empty list leaves the icons as they are.
template <class Icon, class Item>
class AOffersView : public AStackableIconsView {
public:
    std::shared_ptr<Engine::SceneTemplate> _iconTemplate;

    void Init(Di::Optional<ICrmViewModel> crmViewModel) { _crmViewModel = std::move(crmViewModel); }
    using Level = Di::Level<AOffersView, AStackableIconsView>;
    using Injection = Di::Method<&AOffersView::Init>;

    // The icons in the container's order of creation.
    std::vector<Icon*> Icons() const;

protected:
    AOffersView() = default;
    AOffersView(const AOffersView& other) : AStackableIconsView(other), _iconTemplate(other._iconTemplate) {}

    virtual std::optional<std::vector<Item>> SourceList() const = 0;

    void RefreshIconsInternal() override;
    void RefreshIconsVisibilityInternal(bool visible) override;
    void IconStart() override;
    void DisposeAll() override;
    Icon* CreateIcon(const Item& item);

    std::shared_ptr<ICrmViewModel> _crmViewModel;

private:
    Engine::NotCopied<std::vector<Engine::Ref<Icon>>> _activeEventIcons;
};

// The CRM's offers.
class CrmOffersView : public AOffersView<CrmOfferIconView, ICrmViewModel::Popup> {
protected:
    std::optional<std::vector<ICrmViewModel::Popup>> SourceList() const override;
};

// The chain offers with a step left.
class ChainOffersView : public AOffersView<ChainOfferIconView, IChainOfferViewModel::ChainOffer> {
public:
    void Init(Di::Optional<IChainOfferViewModel> chainOfferViewModel) {
        _chainOfferViewModel = std::move(chainOfferViewModel);
    }
    using Level =
        Di::Level<ChainOffersView, AOffersView<ChainOfferIconView, IChainOfferViewModel::ChainOffer>>;
    using Injection = Di::Method<&ChainOffersView::Init>;

protected:
    std::optional<std::vector<IChainOfferViewModel::ChainOffer>> SourceList() const override;

private:
    std::shared_ptr<IChainOfferViewModel> _chainOfferViewModel;
};

}  // namespace Tovak::Application::Views
