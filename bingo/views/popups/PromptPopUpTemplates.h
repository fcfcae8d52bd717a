#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::PromptPopUpTemplates {

// The name prompt: the proposed name in a white field, a refresh disc, the warning line and SAVE.
std::shared_ptr<Engine::SceneTemplate> BuildChangeNamePopUp();
// The rating question with YES and NO.
std::shared_ptr<Engine::SceneTemplate> BuildRateUsPopUp();
// The chat line: a white field; ending the edit sends.
std::shared_ptr<Engine::SceneTemplate> BuildChatPopUp();
// The slots invitation with PLAY.
std::shared_ptr<Engine::SceneTemplate> BuildPlaySlotsPopUp();

}  // namespace Tovak::BingoClient::PromptPopUpTemplates
