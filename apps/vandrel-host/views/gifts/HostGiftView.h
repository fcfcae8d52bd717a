#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel-host/views/gifts/HostGiftContainerItemView.h"
#include "framework/ui/PaginatorView.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "room/contracts/views/InfoBubbleView.h"
#include "room/views/gifts/GiftAnimationBadgeView.h"
#include "room/views/gifts/GiftContainerItemView.h"
#include "room/views/gifts/GiftMarkersView.h"
#include "room/views/gifts/GiftPageView.h"
#include "room/views/gifts/GiftView.h"

namespace Tovak::HostApplication::Views {

// The room's gift animations as the game room plays them, and a column of the notable gifts received
// (special, jackpot and downloadable ones), newest on top and numbered, at most four once the frame ends.
// Recognition mode suspends both; a room change empties the column. A tile's graphic is loaded once per
// gift and reused; a downloadable gift's graphic is looked up only as a catalogue key.
class HostGiftView : public Application::Views::GiftView {
public:
    static constexpr int MaxTiles = 4;
    // What follows a downloadable gift's address to name its tile's graphic.
    static constexpr const char* IconSuffix = "Icon";

    HostGiftView() = default;
    HostGiftView(const HostGiftView& other);

    Engine::Ref<HostGiftContainerItemView> _majorGiftTemplate;
    Engine::Ref<Engine::SceneObject> _majorGiftIconsContainer;
    using Level = Di::Level<HostGiftView, Application::Views::GiftView>;
    using References =
        Engine::References<&HostGiftView::_majorGiftTemplate, &HostGiftView::_majorGiftIconsContainer>;

    // The gift model again: the base keeps its own to itself.
    void InitHost(Di::Optional<IHostApplicationViewModel> hostApplicationViewModel,
                  Di::Optional<Application::IGiftViewModel> giftViewModel) {
        _hostApplicationViewModel = std::move(hostApplicationViewModel);
        _giftViewModel = std::move(giftViewModel);
    }
    using Injection = Di::Method<&HostGiftView::InitHost>;

    void OnNewGift(const std::shared_ptr<Api::GiftNotification>& gift) override;
    void OnGiftPlayed(const Api::GiftNotification& gift) override;
    void AddGift(const Api::GiftNotification& gift, const std::string& address);
    void OnRoomNameChanged(const std::string& roomName);
    void OnRecognizeModeChanged(bool enabled) { _recognizeModeEnabled = enabled; }

    // The column's tiles, top first, less those destroyed at the end of this frame.
    std::vector<HostGiftContainerItemView*> Tiles() const;
    // How many graphics were loaded from the assets (each gift's once).
    int GraphicLoads() const { return _graphicLoads; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowGraphic(HostGiftContainerItemView& tile, Api::ItemId giftId, const std::string& address);

    std::shared_ptr<IHostApplicationViewModel> _hostApplicationViewModel;
    std::shared_ptr<Application::IGiftViewModel> _giftViewModel;
    std::map<Api::ItemId, std::string> _addresses;
    Engine::NotCopied<std::map<Api::ItemId, std::shared_ptr<Engine::SceneTemplate>>> _graphics;
    Engine::NotCopied<std::unique_ptr<Tasks::CancellationTokenSource>> _loads;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    bool _recognizeModeEnabled = false;
    int _graphicLoads = 0;
};

}  // namespace Tovak::HostApplication::Views
