#pragma once

#include <map>

#include "bingo/contracts/RoomFeature.h"
#include "host/HostModeFeature.h"

namespace Tovak::BingoClient {

// Host mode's room chat (no bots, newcomers in yellow, a long press to clear a sender's lines) at the top of
// the screen, right of the top bar's menu button and above the strip, where neither the card purchase panel
// nor the cards reach; the sender panel and the clear pop-up over the screen.
inline constexpr float HostModeChatLeft = 170;
inline constexpr float HostModeChatTop = 20;
inline constexpr float HostModeChatWidth = 1080 - HostModeChatLeft - 20;
inline constexpr float HostModeChatHeight = 435;
// The player's own camera (the stream service's preview: the device's camera, else its test card) where
// the room's video shows in the rooms, behind the round screen's cards and host mode's panels.
void AddHostModeCamera(Engine::Scene& scene);

// The strip's top edge under the chat.
inline constexpr float HostModeStripTop = 465;
// How far down (in the round screen's world units) host mode moves the round's count-down: from under the
// strip to below it.
inline constexpr float HostModeCountdownDrop = 1.95f;
void AddHostModeChat(Engine::Scene& scene);

// Host mode's message box (talking points, the directors' messages, the video breaks) over the whole
// screen, on a canvas of its own over the strip's; its message shows just under the strip.
void AddHostModeMessages(Engine::Scene& scene);

// Host mode's scenes as the game builds them: the regular round screen (without the viewers' video layer)
// with host mode's strip, banner and message box over it, composed by the room's installer with its host-mode
// switch (the room features given, the viewers' stand-ins and the broadcaster's StreamService handed in by
// the program, and the stream control) and by the host-mode round's installer over the round screen's
// pop-ups, cards and token pools (no automatic buying of its own).
HostModeSceneOptions HostModeScenes(std::map<RoomFeature, SceneRow> features, SceneRow standIns,
                                    SceneRow stream);

}  // namespace Tovak::BingoClient
