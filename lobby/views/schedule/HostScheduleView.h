#pragma once

#include <memory>
#include <string>

#include "lobby/contracts/views/HostBinding.h"
#include "platform/core/DateTime.h"
#include "platform/di/Declarations.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// One line of today's host schedule: the host's picture, name ("Host" without one) and start time.
class HostScheduleView : public Engine::Component {
public:
    static constexpr const char* TimeWithMinutesFormat = "h:mm tt";

    Engine::Ref<Engine::Label> _name;
    Engine::Ref<Engine::Label> _schedule;
    Engine::Ref<Engine::Image> _hostImage;
    std::shared_ptr<Engine::Sprite> _noImageSprite;

    using Level = Di::Level<HostScheduleView>;
    using References =
        Engine::References<&HostScheduleView::_name, &HostScheduleView::_schedule, &HostScheduleView::_hostImage>;

    // Lines handed out go last among their siblings; a line given back stops following its host.
    class Pool : public Di::MemoryPool<HostScheduleView()> {
    protected:
        void OnSpawned(HostScheduleView& view) override;
        void OnDespawned(HostScheduleView& view) override;
    };

    void SetHost(std::shared_ptr<IHostViewModel> host);
    const std::shared_ptr<IHostViewModel>& Host() const { return _host->Host(); }
    // The time, already local, as "h:mm tt" in the invariant culture (19:05 is "7:05 PM").
    void SetSchedule(Core::DateTime localTime);
    void CleanUp();

protected:
    void OnDestroy() override;

private:
    void UpdatePicture();

    Engine::NotCopied<HostBinding> _host;
};

// "h:mm tt" in the invariant culture: the hour on a 12-hour clock without a leading zero, two-digit minutes
// and "AM" or "PM".
std::string FormatHourMinutes(Core::DateTime time);

}  // namespace Tovak::Application::Views
