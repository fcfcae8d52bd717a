#pragma once

#include <string_view>

// The addresses of the economy's overlay pop-ups: rewards, calendars, CRM and chain offers, purchase
// congratulations, the starter pack and not enough funds. Its views register their templates here and its
// pop-up opener (IEconomyPopUps) shows them from here.
namespace Tovak::Application::EconomyPopUpAddresses {

inline constexpr std::string_view RoundRewardPopUp = "Overlay/roundRewardPopUp";
inline constexpr std::string_view LevelUpPopUp = "Overlay/levelUpPopUp";
inline constexpr std::string_view LogInRewardPopUp = "Overlay/logInRewardPopUp";
inline constexpr std::string_view LogInBonusPopUp = "Overlay/logInBonusPopUp";
inline constexpr std::string_view LogInBonusRewardPopUp = "Overlay/logInBonusRewardPopUp";
// The free daub hint's reward, whose view the round screen builds.
inline constexpr std::string_view AutoDaubUnlockedPopUp = "Overlay/autoDaubUnlockedPopUpView";
inline constexpr std::string_view DailyBonusRewardPopUp = "Overlay/dailyBonusRewardPopUp";
// The deep links', the generic rewards' and the slot bonus game's rewards.
inline constexpr std::string_view DeepLinkRewardPopUp = "Overlay/deepLinkRewardPopUp";
// The web shop's rewards, with the package picture of what was bought.
inline constexpr std::string_view WebStoreCongratsPopUp = "Overlay/webStoreCongratsPopUp";
inline constexpr std::string_view FriendInviterRewardPopUp = "Overlay/friendInviterRewardPopUp";
inline constexpr std::string_view FriendInviteeRewardPopUp = "Overlay/friendInviteeRewardPopUp";
// The e-mail verification's reward and an egg received while locked by level.
inline constexpr std::string_view GenericRewardPopUp = "Overlay/genericRewardPopUpView";
inline constexpr std::string_view SoftUpdateRewardPopUp = "Overlay/softUpdateRewardPopUp";
inline constexpr std::string_view WelcomeBonusPopUp = "Overlay/welcomeBonusPopUp";
inline constexpr std::string_view StudioGameRewardPopUp = "Overlay/studioGameRewardPopUp";
// The wheel's gift.
inline constexpr std::string_view WheelRewardPopUp = "Overlay/showGameRewardPopUp";
inline constexpr std::string_view PremiumBoostRewardPopUp = "Overlay/premiumDailyBonusMegaRewardPopup";
inline constexpr std::string_view NotEnoughFundsPopUp = "Overlay/notEnoughFundsPopUp";

inline constexpr std::string_view CrmPopup = "Overlay/crmPopup";
inline constexpr std::string_view CrmDualOfferPopup = "Overlay/crmDualOfferPopup";
inline constexpr std::string_view CrmRateShowPopUp = "Overlay/crmRateShowPopUp";
inline constexpr std::string_view CrmChain3OfferPopup = "Overlay/crmChain3OfferPopup";
inline constexpr std::string_view CrmChain6OfferPopup = "Overlay/crmChain6OfferPopup";

inline constexpr std::string_view StarterPackCongratsPopUp = "Overlay/starterPackOfferCongratsPopUp";
inline constexpr std::string_view PremiumBoostCongratsPopUp = "Overlay/premiumDailyBonusBoostCongratsPopup";
inline constexpr std::string_view StoreBundleCongratsPopUp = "Overlay/storeBundleOfferCongratsPopUp";
inline constexpr std::string_view BingoCreditsCongratsPopUp = "Overlay/bingoCreditsCongratsPopUp";
inline constexpr std::string_view PowerUpsCongratsPopUp = "Overlay/powerUpsCongratsPopUp";
inline constexpr std::string_view PacksCongratsPopUp = "Overlay/packsCongratsPopUp";
inline constexpr std::string_view AutoDaubCongratsPopUp = "Overlay/autoDaubCongratsPopUp";
inline constexpr std::string_view CoinsCongratsPopUp = "Overlay/coinsCongratsPopUp";
inline constexpr std::string_view DiveVodedCongratsPopUp = "Overlay/diveVodedCongratsPopUp";
inline constexpr std::string_view LuckyCoinsCongratsPopUp = "Overlay/luckyCoinsCongratsPopUp";
inline constexpr std::string_view StarterPackOfferPopUp = "Overlay/starterPackOfferPopUp";
// The store itself, which its holder in the overlay scene opens.
inline constexpr std::string_view StorePopUp = "Overlay/storePopUp";

}  // namespace Tovak::Application::EconomyPopUpAddresses
