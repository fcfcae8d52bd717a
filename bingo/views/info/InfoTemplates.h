#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BingoCallsLeftView;
class CardsInfoView;
class GameInfoView;
class NextRoundInfoView;
class NextRoundView;

// The round information's small views, each built on the object given, centred on it.

// A dark panel with a clock whose hand turns, "NEXT ROUND IN", the seconds in gold and the unit word.
NextRoundView& BuildNextRound(Engine::SceneObject& object);
// A disc with the count in bold and "BINGOS LEFT" under it.
BingoCallsLeftView& BuildBingoCallsLeft(Engine::SceneObject& object);
// A pill with "CARDS" and up to four little cards.
CardsInfoView& BuildCardsInfo(Engine::SceneObject& object);
// One line of text.
NextRoundInfoView& BuildNextRoundInfo(Engine::SceneObject& object);
// The information row: the countdown, or the winners panel at the left with the stream of later bingos
// over it and the counter at the right.
GameInfoView& BuildGameInfo(Engine::SceneObject& object);

}  // namespace Tovak::BingoClient
