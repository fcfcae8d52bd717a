#pragma once

#include "app/contracts/Features.h"
#include "lobby/LobbyFeature.h"

namespace Tovak::Application::Views {

// The lobby feature's options over its own screen: LobbyScreen with its card and banner factories.
LobbyFeatureOptions LobbyViewsOptions();

// The lobby's views as a feature of the game: the templates of the lobby's overlay pop-ups
// (LobbyViewTemplates::Add) and its screens of the overlay scene, in order: the top bar (its counters and
// level view the flying tokens' targets, its level view the overlay's), the side menu and the host loading
// screen.
Feature LobbyViewsFeature();

}  // namespace Tovak::Application::Views
