/*
 * Names the addresses that CollectionsPopUpService pairs with a view type when it shows a pop-up.
 * The endings vary between PopUpView, PopupView, PopUp, Popup and View, so an address cannot be
 * worked out from its constant's name and has to be changed letter by letter.
 */
#pragma once

#include <string_view>

// The addresses of the collections' overlay pop-ups: the collections and their rewards, the moments and the
// eggs. The views land with the collections.
namespace Tovak::Application::CollectionsPopUpAddresses {

// Serves both the plain collections pop-up and the wild egg selection, which fill the same view
// differently.
inline constexpr std::string_view CollectionsPopUp = "Overlay/collectionsPopUpView";
inline constexpr std::string_view CollectionsRewardPopUp = "Overlay/collectionsRewardPopUpView";
inline constexpr std::string_view CollectionImageLookupPopUp = "Overlay/collectionImageLookupPopupView";
inline constexpr std::string_view MomentsIntroPopUp = "Overlay/momentsIntroPopUp";
inline constexpr std::string_view MomentsNoActiveAlbumPopUp = "Overlay/momentsNoActiveAlbumPopUp";
inline constexpr std::string_view MomentsPackRewardPopUp = "Overlay/momentsPackRewardPopUp";
inline constexpr std::string_view MomentsAlbumCompletedRewardPopUp =
    "Overlay/momentsAlbumCompletedRewardPopUp";
inline constexpr std::string_view MomentsSetCompletedRewardPopUp = "Overlay/momentsSetCompletedRewardPopUp";
// The one address here that the service opens through ShowWhenReady, after a stream the caller
// supplies.
inline constexpr std::string_view MomentsAlbumPopUp = "Overlay/momentsAlbumView";
inline constexpr std::string_view EggIncubatorIntroPopUp = "Overlay/eggIncubatorIntroPopUp";
inline constexpr std::string_view EggsFullIncubatorPopUp = "Overlay/eggsFullIncubatorPopUp";
// Shown with the same view type as EggsFullIncubatorPopUp, at its own address.
inline constexpr std::string_view EggsForceOpenEggPopUp = "Overlay/eggsForceOpenEggPopUp";
inline constexpr std::string_view EggOpeningPopUp = "Overlay/eggOpeningPopUp";
inline constexpr std::string_view WildEggReceivingPopUp = "Overlay/wildEggReceivingPopup";
inline constexpr std::string_view WildEggConfirmationPopUp = "Overlay/wildEggConfirmationPopup";

}  // namespace Tovak::Application::CollectionsPopUpAddresses
