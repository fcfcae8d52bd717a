#pragma once

namespace Tovak::Engine {
class AssetCatalog;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// The small collections' art a stand-alone slot-room scene registers, drawn by the program, which the
// scene's collections mock loads: "Collections/GeneralData" (the unknown card, a "?" on a grey disc) and
// "Collections/zodiac" (each of the six zodiac items as its sign on a disc of its own colour). Without
// the general art the scene's slot game never leaves Loading.
void AddSlotSceneCollectionArt(Engine::AssetCatalog& catalog);

}  // namespace Tovak::SlotClient
