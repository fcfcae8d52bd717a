/*
 * Keeps a column of offer icons in step with a list of offers. IconStart ties a refresh to the CRM
 * data and also asks for one at once. RefreshIconsInternal compares the list from SourceList with
 * the icons by pop-up id, destroys those no longer listed and has CreateIcon add the new ones. The
 * subclasses say where the list comes from. The methods share _activeEventIcons, which may hold
 * slots whose icon is gone.
 */
#include "liveops/views/offers/OffersViews.h"

#include <algorithm>

#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/CRMPopup.pb.h"
#include "protocol/common/PopupChainOffer.pb.h"

namespace Tovak::Application::Views {
namespace {

std::string IdOf(const ICrmViewModel::Popup& offer) {
    return offer != nullptr ? offer->popup_id() : std::string();
}

std::string IdOf(const IChainOfferViewModel::ChainOffer& offer) {
    return offer != nullptr ? offer->popup_info().popup_id() : std::string();
}

}  // namespace

template <class Icon, class Item>
std::vector<Icon*> AOffersView<Icon, Item>::Icons() const {
    std::vector<Icon*> icons;
    for (const Engine::Ref<Icon>& icon : *_activeEventIcons) {
        if (Icon* shown = icon.Get()) {
            icons.push_back(shown);
        }
    }
    return icons;
}

template <class Icon, class Item>
void AOffersView<Icon, Item>::IconStart() {
    if (_crmViewModel != nullptr) {
        Keep(_crmViewModel->DataUpdated().Connect([this] { RefreshIcons(); }));
    }
    RefreshIcons();
}

template <class Icon, class Item>
void AOffersView<Icon, Item>::RefreshIconsInternal() {
    if (!MayBuild()) {
        return;
    }
    const std::optional<std::vector<Item>> source = SourceList();
    // An absent list and an empty one both end the pass here, before an icon is removed or
    // created.
    if (!source || source->empty()) {
        return;
    }
    const auto listed = [&source](const std::string& id) {
        return std::any_of(source->begin(), source->end(),
                           [&id](const Item& item) { return IdOf(item) == id; });
    };
    auto& icons = *_activeEventIcons;
    // Going backwards keeps the index valid, as erasing slot i moves only slots already visited.
    // With icons A, B, C and offers A, C, D, B is destroyed and D is appended later, giving A, C,
    // D.
    for (std::size_t i = icons.size(); i-- > 0;) {
        Icon* icon = icons[i].Get();
        // A slot whose icon was destroyed elsewhere stays in the list.
        if (icon == nullptr || listed(icon->GetPopupId())) {
            continue;
        }
        icon->Object().Destroy();
        icons.erase(icons.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // An icon already there for an id is kept and gets no new data. An id listed twice gives one
    // icon, since the icon made for the first is found when the second is looked up.
    for (const Item& item : *source) {
        const std::string id = IdOf(item);
        const bool present = std::any_of(icons.begin(), icons.end(), [&id](const Engine::Ref<Icon>& icon) {
            return icon && icon->GetPopupId() == id;
        });
        if (!present && item != nullptr) {
            CreateIcon(item);
        }
    }
    ShowHintIfActive();
}

template <class Icon, class Item>
Icon* AOffersView<Icon, Item>::CreateIcon(const Item& item) {
    if (_container == nullptr || _iconTemplate == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Icon> made =
        _container->template InstantiateComponent<Icon>(*_iconTemplate, Engine::HandleOf(Object()).get());
    if (made == nullptr) {
        return nullptr;
    }
    Icon& icon = *made;
    icon.GetTransform().SetLocalPosition({0, 0, 0});
    icon.GetTransform().SetLocalScale(_iconScale);
    // The offer is set before the icon joins the list, since the list is searched by GetPopupId,
    // which reads the offer.
    icon.SetData(item);
    // An index of 0 or less leaves the icon where it was instantiated.
    if (_transformSiblingIndex > 0) {
        icon.Object().SetSiblingIndex(static_cast<std::size_t>(_transformSiblingIndex));
    }
    _activeEventIcons->emplace_back(&icon);
    return &icon;
}

template <class Icon, class Item>
void AOffersView<Icon, Item>::RefreshIconsVisibilityInternal(bool visible) {
    for (Icon* icon : Icons()) {
        icon->Object().SetActive(visible);
    }
}

template <class Icon, class Item>
void AOffersView<Icon, Item>::DisposeAll() {
    for (Icon* icon : Icons()) {
        icon->Object().Destroy();
    }
    // Clearing also drops the slots that Icons() passed over because their icon was gone.
    _activeEventIcons->clear();
}

// The template bodies stand in this .cpp, so each pairing of icon and item is instantiated here,
// after them. A further kind of offer needs its own line and an IdOf overload.
template class AOffersView<CrmOfferIconView, ICrmViewModel::Popup>;
template class AOffersView<ChainOfferIconView, IChainOfferViewModel::ChainOffer>;

std::optional<std::vector<ICrmViewModel::Popup>> CrmOffersView::SourceList() const {
    return _crmViewModel != nullptr ? _crmViewModel->CrmOffers() : std::nullopt;
}

std::optional<std::vector<IChainOfferViewModel::ChainOffer>> ChainOffersView::SourceList() const {
    // The container does nothing without the CRM's chain offers; the chain's own list then gives the icons.
    if (_crmViewModel == nullptr || _chainOfferViewModel == nullptr) {
        return std::nullopt;
    }
    const auto endless = _crmViewModel->EndlessOffers();
    if (!endless || endless->empty()) {
        return std::nullopt;
    }
    return _chainOfferViewModel->GetActiveEvents();
}

}  // namespace Tovak::Application::Views
