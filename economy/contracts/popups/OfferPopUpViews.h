/*
 * Declares the offer pop-ups that add something to a CRM or a generic pop-up. The CRM kinds
 * inherit the picture, button and loader handling of CrmPopupView and add pure virtual setters for
 * their own content, so a concrete view must supply them before it can be created.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/popups/CongratsPopupView.h"
#include "economy/contracts/popups/CrmPopupView.h"
#include "framework/contracts/InventoryItem.h"
#include "framework/popups/GenericPopUpView.h"

namespace Tovak::Api {
// Taken only by reference below, so a declaration is enough here; code that reads their fields
// needs the full protocol types.
class CRMPopupRateHostConfig;
class PopupChainOffer;
}  // namespace Tovak::Api

namespace Tovak::Application {

class IStoreCustomData;
template <class T>
class IStoreItem;

// The pop-up with a second button, which runs its own action.
class CrmDualOfferPopupView : public CrmPopupView {
public:
    using CrmPopupView::CrmPopupView;
    using Level = Di::Level<CrmDualOfferPopupView, CrmPopupView>;
    // Empty until set, and calling an empty std::function throws, so test it before running it.
    std::function<void()> doOnDualOfferConfirm;
    // Replaces the former action rather than adding to it; an empty function clears it.
    void SetDoOnDualOfferConfirm(std::function<void()> action) { doOnDualOfferConfirm = std::move(action); }
    virtual void SetDualOfferButtonData(Color32 color, const std::string& text) = 0;
};

class CrmChainOfferPopupView : public CrmPopupView {
public:
    using CrmPopupView::CrmPopupView;
    using Level = Di::Level<CrmChainOfferPopupView, CrmPopupView>;
    virtual void SetData(const Api::PopupChainOffer& offer) = 0;
};

class CrmRateShowPopUpView : public CrmPopupView {
public:
    using CrmPopupView::CrmPopupView;
    using Level = Di::Level<CrmRateShowPopUpView, CrmPopupView>;
    virtual void SetData(const Api::CRMPopupRateHostConfig& rateHostConfig) = 0;
};

class StarterPackOfferPopupView : public Framework::GenericPopUpView {
public:
    using Level = Di::Level<StarterPackOfferPopupView, Framework::GenericPopUpView>;
};

// A generic pop-up with an icon that may offer a rewarded video.
class NotEnoughFundsPopUpView : public Framework::GenericPopUpView {
public:
    using Level = Di::Level<NotEnoughFundsPopUpView, Framework::GenericPopUpView>;
    virtual void SetWatchRewardedVideoActive(bool shown) = 0;
};

}  // namespace Tovak::Application
