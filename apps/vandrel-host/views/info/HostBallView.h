#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::HostApplication::Views {

// One called ball of the host's strip: its column's picture and its number.
class HostBallView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::Image> _sprite;
    Engine::Ref<Engine::AText> _numberText;
    using Level = Di::Level<HostBallView>;
    using References = Engine::References<&HostBallView::_sprite, &HostBallView::_numberText>;

    int BallNumber() const { return _ballNumber; }
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _ballSprite; }

    // Names the object "BingoBall_<number>" and shows the picture and the number.
    void SetData(int ballNumber, std::shared_ptr<Engine::Sprite> sprite);
    void SetData(const HostBallView& other) { SetData(other._ballNumber, other._ballSprite); }

private:
    int _ballNumber = 0;
    std::shared_ptr<Engine::Sprite> _ballSprite;
};

}  // namespace Tovak::HostApplication::Views
