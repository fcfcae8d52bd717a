#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// Binds the room scene's chat: one ChatService for IChatService and IChatViewModel, started and disposed
// with the scene. The waiting flows and the generic pop-ups are taken when bound, the rest is required.
void BindChatService(Di::Container& container, int chatMessagesSaveLimit);

}  // namespace Tovak::Application
