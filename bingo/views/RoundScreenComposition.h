#pragma once

#include <memory>
#include <string_view>

#include "bingo/views/BingoViewsInstaller.h"

namespace Tovak::Engine {
class AssetCatalog;
class Camera;
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

class CardsView;
class NextRoundView;
class WinnerView;

// The whole round screen of a room scene, built when the scene loads, before its context is filled:
//
//   "Game_Bingo/Screen_Bingo" (the frame, RoundScreen): the balls drifting behind, the ball strip and the
//     information row with the rules buttons below it, the cards panel with the round's loading mark and the
//     cards ("GRP_Cards/GRP_Card_<1-4>", their cells "GRP_CardCells/Cell_<00-24>" and "BTN_Bingo"), the
//     boosters panel with its tokens' anchor, the lucky-rocket offer's container (which loads the offer by
//     address and holds its rockets' and bursts' anchors), the auto-daub badge and the buddy's panels, the
//     booster lesson, the card purchase panel;
//   "Canvas_Winners": the round's winners, drawn by the round camera under the cards and over the balls, so
//     that they fill the cards' room when the player has no cards;
//   "Canvas_Bingo": the collection tutorial's hints over the screen;
//   "Canvas_BingoPopUps": the scene's pop-ups ("PopUps", with the scene's pop-up service) over everything
//     of the room, the top bar's icon column too.
//
// The program hands Build (or BuildSpeedBingo) to the room scene's definition and MakeInstaller to the
// round engine's installer, which installs it into the scene's context.
namespace RoundScreenComposition {

// The regular room's screen with 5 x 5 cards.
void Build(Engine::Scene& scene);
// The speed-bingo room's screen with its grid of 3 x 3 cards.
void BuildSpeedBingo(Engine::Scene& scene);

// Lets a picture drawn behind the built screen (the live room's video) show through the backdrop's band.
void SeeThroughBackdrop(Engine::Scene& scene);

// The objects of the screen built above that hold the scene's services; empty ones where it was not built.
BingoViewsObjects ObjectsOf(Engine::Scene& scene);
// The round screen's installer over those objects.
std::shared_ptr<Di::IInstaller> MakeInstaller(Engine::Scene& scene);

// The templates the screen loads by address: cards, the purchase panel and the pop-ups, and the free daub
// hint's reward pop-up that the overlay shows.
void AddTemplates(Engine::AssetCatalog& catalog);

// Parts of the built screen; null where it was not built.
CardsView* FindCardsView(Engine::Scene& scene);
Engine::Camera* FindRoundCamera(Engine::Scene& scene);
// The count-down to the next round under the ball strip (a scene over the screen may place it elsewhere).
NextRoundView* FindNextRoundView(Engine::Scene& scene);
WinnerView* FindWinnerView(Engine::Scene& scene);
// The scene's pop-up of the name ("WinnerPopUp") while it is open.
Framework::APopUpView* FindOpenPopUp(Engine::Scene& scene, std::string_view name);

}  // namespace RoundScreenComposition

}  // namespace Tovak::BingoClient
