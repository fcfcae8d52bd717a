#include "slots/minigame/NextRoundHeading.h"

#include <cstdint>
#include <utility>

#include "framework/contracts/IMiniGameContainerService.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/Observable.h"
#include "slots/minigame/NextRoundAnnouncement.h"

namespace Tovak::MiniGame {

void NextRoundHeading::Init(MiniGameService::Container round) {
    round_ = std::move(round);
}

void NextRoundHeading::SetShown(bool shown) {
    if (Engine::AText* text = _text.Get()) {
        text->Object().SetActive(shown);
    }
    if (!shown) {
        updates_->Set(Rx::Disposable());
        countUpdates_->Set(Rx::Disposable());
        return;
    }
    UpdateText();
    updates_->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1), Core::TimeSpan::FromSeconds(1))
                      .Subscribe([this](std::int64_t) { UpdateText(); }));
    // The bingos left change several times a second late in a round: the heading follows each, as the
    // round's own counter does.
    if (round_ != nullptr) {
        countUpdates_->Set(round_->BingoLeft().Subscribe([this](int) { UpdateText(); }));
    }
}

void NextRoundHeading::UpdateText() {
    Engine::AText* text = _text.Get();
    if (text == nullptr || round_ == nullptr) {
        return;
    }
    text->SetText(NextRoundAnnouncement(*round_, Core::FrameLoop::Main().Clock().UtcNow()));
}

void NextRoundHeading::OnDestroy() {
    updates_->Dispose();
    countUpdates_->Dispose();
}

}  // namespace Tovak::MiniGame
