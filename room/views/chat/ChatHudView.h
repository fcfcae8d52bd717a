#pragma once

#include <memory>

#include "bingo/contracts/ILuckyDaubService.h"
#include "framework/views/ADisposableView.h"

namespace Tovak::Application::Views {

// A chat element of the HUD that steps aside while the lucky-daub routine runs.
class ChatHudView : public Framework::ADisposableView {
public:
    using Level = Di::Level<ChatHudView, Framework::ADisposableView>;
    void Init(Di::Optional<BingoClient::ILuckyDaubService> luckyDaubService) {
        _luckyDaubService = std::move(luckyDaubService);
    }
    using Injection = Di::Method<&ChatHudView::Init>;

protected:
    void OnStart() override;

private:
    std::shared_ptr<BingoClient::ILuckyDaubService> _luckyDaubService;
};

// Shows one of two objects by its toggle's state, the toggle on the same object.
class ToggleView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SceneObject> _onView;
    Engine::Ref<Engine::SceneObject> _offView;
    using Level = Di::Level<ToggleView, Framework::ADisposableView>;
    using References = Engine::References<&ToggleView::_onView, &ToggleView::_offView>;

protected:
    void OnStart() override;

private:
    void Show(bool on);
};

}  // namespace Tovak::Application::Views
