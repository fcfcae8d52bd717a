#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/InventoryItem.h"
#include "framework/popups/GenericPopUpView.h"

namespace Tovak::Api {
class CRMPopupRateHostConfig;
class PopupChainOffer;
}  // namespace Tovak::Api

namespace Tovak::Application {

class IStoreCustomData;
template <class T>
class IStoreItem;

// A colour as 8-bit red, green, blue and alpha.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

// The server-driven pop-up: a background picture, one button and an optional countdown (`Timer`).
class CrmPopupView : public Framework::GenericPopUpView {
public:
    using Level = Di::Level<CrmPopupView, Framework::GenericPopUpView>;
    virtual void TurnOffPopupUi() = 0;
    virtual void SetBackgroundImage(const std::string& artUrl) = 0;
    virtual void SetButtonData(Color32 color, const std::string& text) = 0;
};

class CrmDualOfferPopupView : public CrmPopupView {
public:
    using Level = Di::Level<CrmDualOfferPopupView, CrmPopupView>;
    std::function<void()> doOnDualOfferConfirm;
    virtual void SetDualOfferButtonData(Color32 color, const std::string& text) = 0;
};

class CrmChainOfferPopupView : public CrmPopupView {
public:
    using Level = Di::Level<CrmChainOfferPopupView, CrmPopupView>;
    virtual void SetData(const Api::PopupChainOffer& offer) = 0;
};

class CrmRateShowPopUpView : public CrmPopupView {
public:
    using Level = Di::Level<CrmRateShowPopUpView, CrmPopupView>;
    virtual void SetData(const Api::CRMPopupRateHostConfig& rateHostConfig) = 0;
};

// The congratulation after a purchase.
class CongratsPopupView : public Framework::GenericPopUpView {
public:
    using Level = Di::Level<CongratsPopupView, Framework::GenericPopUpView>;
    virtual void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                         const std::vector<Framework::InventoryItem>& items) = 0;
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
