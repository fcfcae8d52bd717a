#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class RoundLoadingView;

// The round screen's loading indicator on the object (world units): a gold ring and "LOADING...".
RoundLoadingView& BuildRoundLoadingView(Engine::SceneObject& object);

}  // namespace Tovak::BingoClient
