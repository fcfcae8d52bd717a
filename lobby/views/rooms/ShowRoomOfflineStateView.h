#pragma once

#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Image;
class Label;
class Material;
class SceneObject;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The face of a room card while no host is on air: the room's name, the next host and the count-down to
// the room's opening ("IN 1d 3h"), or the level lock in the count-down's place.
class ShowRoomOfflineStateView : public Engine::Component {
public:
    static constexpr const char* MessageRoomOpensIn = "Room opens in {0}!";
    static constexpr const char* LabelRoomOpensIn = "IN {0}";

    Engine::Ref<Engine::SceneObject> _timerGroup;
    Engine::Ref<Engine::Label> _roomNameText;
    Engine::Ref<Engine::Label> _hostNameText;
    Engine::Ref<Engine::Label> _timerText;
    Engine::Ref<Engine::Image> _hostImage;
    // Materials are kept but not drawn, so the locked picture is also tinted this grey.
    std::shared_ptr<Engine::Material> _grayscaleMaterial;
    Engine::Color _grayscaleTint = Engine::Color(0.55f, 0.55f, 0.55f, 1);

    using Level = Di::Level<ShowRoomOfflineStateView>;
    using References =
        Engine::References<&ShowRoomOfflineStateView::_timerGroup, &ShowRoomOfflineStateView::_roomNameText,
                           &ShowRoomOfflineStateView::_hostNameText, &ShowRoomOfflineStateView::_timerText,
                           &ShowRoomOfflineStateView::_hostImage>;

    // Local time: the latest date when unknown, the earliest when the room has no schedule.
    Core::DateTime TimeRoomOpens = Core::DateTime::MaxValue();

    void SetName(const std::string& roomName, const std::string* hostName);
    void SetHost(std::shared_ptr<Engine::Sprite> picture);
    void SetLocked(int level);
    void SetUnlocked();
    // "Room opens in {0}!" with the timer's text as it stands.
    std::string GetToastMessage() const;
    // Counts down every second while TimeRoomOpens lies ahead; hides the timer otherwise.
    void SetStatusFrame();

protected:
    void OnDestroy() override;

private:
    void UpdateLabel();
    void ShowTimer(bool shown);
    Core::DateTime LocalNow() const;

    Engine::NotCopied<Rx::SerialDisposable> _startsTimeUpdater;
};

}  // namespace Tovak::Application::Views
