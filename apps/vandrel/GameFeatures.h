#pragma once

#include "app/contracts/Features.h"
#include "bingo/RoundEngineFeature.h"

namespace Tovak::Apps {

// The features the game hands to the shell: the round engine, its room scenes building their whole round
// screen (BingoClient::RoundScreenComposition) and installing the round screen's services over it; the
// economy (its store over the platform store the program hands in).
// The options' round screen builders and installer are replaced by the composition's own; the templates the
// screens load come from BingoClient::RoundScreenComposition::AddTemplates.
Application::Features GameFeatures(BingoClient::BingoRoomSceneOptions rooms = {});

}  // namespace Tovak::Apps
