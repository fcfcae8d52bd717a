#pragma once

#include <memory>

#include "bingo/contracts/BingoPopUpAddresses.h"

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::BingoPopUpTemplates {

// The asset addresses of the round screen's pop-ups. Those whose own view is built elsewhere start as the
// generic pop-up with their titles and are replaced at their address.
inline constexpr const char* WinnerPopUp = "Bingo/WinnerPopUp";
inline constexpr const char* WaitForNextRoundPopUp = "Bingo/WaitForNextRoundPopUp";
inline constexpr const char* LateRoundJoinConfirmationPopUp = "Bingo/LateRoundJoinConfirmationPopUp";
inline constexpr const char* NotEnoughBoostersPopUp = "Bingo/NotEnoughBoostersPopUp";
// Registered by the economy's views, which build it.
inline constexpr const char* LogInPromptPopUp = BingoPopUpAddresses::LogInPromptPopUp;
inline constexpr const char* BingoShapePopUp = "Bingo/BingoShapePopUp";
inline constexpr const char* SpeedBingoPopUp = "Bingo/SpeedBingoPopUp";
inline constexpr const char* NotEnoughLuckyCoinsPopUp = "Bingo/NotEnoughLuckyCoinsPopUp";
inline constexpr const char* RateUsPopUp = "Bingo/RateUsPopUp";
inline constexpr const char* PlaySlotsPopUp = "Bingo/PlaySlotsPopUp";
inline constexpr const char* ChatPopUp = "Bingo/ChatPopUp";
inline constexpr const char* ChangeNamePopUp = "Bingo/ChangeNamePopUp";
inline constexpr const char* BingoBuddyInfoPopUp = "Bingo/BingoBuddyInfoPopUp";

// The bingos-left pop-up: its count in gold and an OK button.
std::shared_ptr<Engine::SceneTemplate> BuildWaitForNextRoundPopUp();
// The late-join question: the bingos left, "JOIN NOW" (confirm) and "WAIT" (the wait button).
std::shared_ptr<Engine::SceneTemplate> BuildLateRoundJoinConfirmationPopUp();

// Registers the builder of every pop-up under its address.
void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::BingoClient::BingoPopUpTemplates
