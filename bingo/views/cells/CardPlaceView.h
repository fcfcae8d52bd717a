#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {

// The place of a winning card: trophy k - 1 for place k while there are trophies, else "4<sup>th</sup>".
class CardPlaceView : public Engine::Component {
public:
    Engine::Ref<Engine::WorldText> _placeText;
    std::vector<Engine::Ref<Engine::SceneObject>> _placeTrophies;
    using Level = Di::Level<CardPlaceView>;
    using References = Engine::References<&CardPlaceView::_placeText, &CardPlaceView::_placeTrophies>;

    void SetPlace(int place);
};

}  // namespace Tovak::BingoClient
