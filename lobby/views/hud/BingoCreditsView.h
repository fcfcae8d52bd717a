#pragma once

#include <string_view>

#include "lobby/views/hud/CurrencyView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// The bingo-credits balance, which also runs the free-credits banner: while free credits are available
// the banner shows for 10 s and hides for 20 s, on scaled time, until they are not.
class BingoCreditsView : public CurrencyView {
public:
    static constexpr int FreeBannerShowTime = 10000;
    static constexpr int FreeBannerHideTime = 20000;
    // The animator's bool that shows the banner.
    static constexpr std::string_view FreeCreditsAnimationTriggerId = "Free";

    BingoCreditsView() = default;
    BingoCreditsView(const BingoCreditsView& other) : CurrencyView(other) {}

    // Ends a running loop (the banner hidden); starts a new one when available.
    void UpdateFreeCredits(bool available);
    bool IsBannerShown() const;

protected:
    void OnDestroy() override;

private:
    void ShowBanner();
    void SetFree(bool free);

    Engine::NotCopied<Rx::SerialDisposable> _cancellationTokenSource;
};

}  // namespace Tovak::Application::Views
