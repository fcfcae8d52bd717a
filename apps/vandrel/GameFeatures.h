#pragma once

#include "app/contracts/Features.h"
#include "bingo/RoundEngineFeature.h"
#include "lobby/LobbyFeature.h"

namespace Tovak::Apps {

// The features the game hands to the shell, in order, each carrying what it adds (its installers, pop-up
// openers, templates, overlay screens and scenes): the round engine, its room scenes building their whole
// round screen (BingoClient::RoundScreenComposition) with the live room's parts
// (Views::RoomScreenComposition) and a closing room's hint, and installing the round screen's services over
// it; the lobby over the screen the options build, and its views; the live room, whose rows (video, video
// breaks, host follow) the room scenes bind, and its views; the economy (its store over the platform store
// the program hands in) and its views; and onboarding with the tutorial's scene. The options' round screen
// builders, installer and templates are replaced by the composition's own.
Application::Features GameFeatures(BingoClient::BingoRoomSceneOptions rooms = {},
                                   Application::LobbyFeatureOptions lobby = {});

// The lobby's own views (Views::LobbyViewsOptions) with the tutorial's join pop-ups on its screen, for the
// game's scene options.
Application::LobbyFeatureOptions LobbyScreenOptions();

}  // namespace Tovak::Apps
