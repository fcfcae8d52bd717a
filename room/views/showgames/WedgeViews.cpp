/*
 * Fills the wedges of the prize wheel and runs their animator flags. A WedgeView first clears its
 * old state, then picks a background, then passes the server's item to the cash, reward or player
 * view, which switches its own object back on. Appear and Win come after that, because every
 * SetData resets both flags. A player wedge also owns a picture handle and a running load, which
 * it replaces together and gives up on destruction.
 */
#include "room/views/showgames/WedgeViews.h"

#include <string>
#include <utility>

#include "framework/utils/NumericUtils.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/WheelCashItem.pb.h"
#include "protocol/common/WheelPlayerItem.pb.h"
#include "protocol/common/WheelRewardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

void SetColor(const Engine::Ref<Engine::AText>& text, Engine::Color color) {
    if (text) {
        text->SetColor(color);
    }
}

}  // namespace

Api::ItemId WedgeRewardItemView::ItemId() const { return static_cast<Api::ItemId>(_itemId); }

// Icons that share the item's id are all shown, and an item with no matching icon leaves the whole
// list hidden. Empty entries are skipped.
void ShowItemIcon(const std::vector<Engine::Ref<WedgeRewardItemView>>& icons, Api::ItemId item) {
    for (const Engine::Ref<WedgeRewardItemView>& icon : icons) {
        if (icon) {
            icon->Object().SetActive(icon->ItemId() == item);
        }
    }
}

std::string RewardAmountText(Api::ItemId item, int amount) {
    if (Api::ItemIdExtensions::IsAutoDaub(item)) {
        return Framework::Utils::FormatAutoDaubReward(item, amount);
    }
    return Framework::NumericUtils::CreditFormat(static_cast<float>(amount));
}

void WedgeCashView::SetData(const Api::WheelCashItem& item) {
    Object().SetActive(true);
    if (_text) {
        _text->SetText(item.reward());
    }
}

void WedgeCashView::SetTextColor(Engine::Color color) { SetColor(_text, color); }

void WedgeRewardView::SetData(const Api::WheelRewardItem& item) {
    Object().SetActive(true);
    if (_text) {
        _text->SetText(RewardAmountText(item.reward(), item.amount()));
    }
    ShowItemIcon(_rewardItemViews, item.reward());
}

void WedgeRewardView::SetTextColor(Engine::Color color) { SetColor(_text, color); }

// Keeps the sprite the template came with before a loaded face can replace it, so SetFaceImage has
// something to fall back to.
void WedgePlayerView::OnCreate() {
    FrameSpriteRendererView::OnCreate();
    if (_faceImage) {
        _defaultFaceImage = _faceImage->Sprite();
    }
}

void WedgePlayerView::OnDestroy() {
    // The load ends before its handle is released, so its callback cannot run on a view that is
    // being destroyed.
    _faceImageLoading->Dispose();
    if (_faceImageHandle) {
        _faceImageHandle->Release();
        _faceImageHandle = nullptr;
    }
    FrameSpriteRendererView::OnDestroy();
}

void WedgePlayerView::SetData(const Api::WheelPlayerItem& item) {
    Object().SetActive(true);
    if (_text) {
        // A player's name is shown as typed, never read as markup.
        _text->SetText(Engine::RichText::Escape(item.player_name()));
    }
    if (_level) {
        _level->SetText(Core::Format("{0}", item.level()));
    }
    SetFrame(item.frame(), item.unlockable_frame());
}

// Takes over the handle and releases the one held before, even when the new one is null. A null
// handle starts no load.
void WedgePlayerView::SetFaceImage(std::shared_ptr<Framework::IImageHandle> handle) {
    std::shared_ptr<Framework::IImageHandle> previous = std::exchange(_faceImageHandle, std::move(handle));
    if (previous) {
        previous->Release();
    }
    if (!_faceImage) {
        return;
    }
    // Ends the previous load before the loading sign is switched on below; otherwise the Finally
    // of the old load would hide the sign of the new one.
    _faceImageLoading->Set(Rx::Disposable());
    if (!_faceImageHandle) {
        return;
    }
    Framework::SafeSetActive(_loading, true);
    std::shared_ptr<Framework::IImageHandle> loading = _faceImageHandle;
    // The callback holds its own reference to the handle, so it reads the picture it was started
    // for and not whatever the field holds by then. Finally hides the loading sign on success, on
    // error and when the load is cut short.
    _faceImageLoading->Set(loading->Load()
                               .Finally([this] { Framework::SafeSetActive(_loading, false); })
                               .Subscribe([this, loading](Rx::Unit) {
                                   std::shared_ptr<Engine::Sprite> face =
                                       loading->IsLoaded() ? loading->Sprite() : nullptr;
                                   _faceImage->SetSprite(face != nullptr ? face : _defaultFaceImage);
                               }));
}

void WedgePlayerView::SetTextColor(Engine::Color color) {
    SetColor(_text, color);
    SetColor(_level, color);
}

void WedgeView::SetBool(const char* parameter, bool value) {
    if (_animator) {
        _animator->SetBool(parameter, value);
    }
}

// Hides the three contents and lowers both animator flags, so a wedge reused for another game
// keeps neither its old prize nor its win state.
void WedgeView::Deactivate() {
    Framework::SafeSetActive(_cashView, false);
    Framework::SafeSetActive(_rewardView, false);
    Framework::SafeSetActive(_playerView, false);
    SetBool(ShowHash, false);
    SetBool(WinHash, false);
}

// Exactly one background is chosen. Jackpot outranks big win, and parity counts only for a plain
// wedge: position 3 with no flags shows the odd state, while position 3 with both flags shows just
// the jackpot state.
void WedgeView::ActivateBackground(int position, bool jackpot, bool bigWin) {
    Framework::SafeSetActive(_evenState, !jackpot && !bigWin && position % 2 == 0);
    Framework::SafeSetActive(_oddState, !jackpot && !bigWin && position % 2 != 0);
    Framework::SafeSetActive(_jackpotState, jackpot);
    Framework::SafeSetActive(_bigWinState, !jackpot && bigWin);
}

void WedgeView::SetData(const Api::WheelCashItem& item, int position) {
    // Must come before the content's SetData, which activates the object that this call hides.
    Deactivate();
    ActivateBackground(position, item.jackpot(), item.big_win());
    if (_cashView) {
        _cashView->SetData(item);
    }
}

void WedgeView::SetData(const Api::WheelRewardItem& item, int position) {
    Deactivate();
    ActivateBackground(position, item.jackpot(), item.big_win());
    if (_rewardView) {
        _rewardView->SetData(item);
    }
}

void WedgeView::SetData(const Api::WheelPlayerItem& item, int position) {
    Deactivate();
    ActivateBackground(position, false, false);
    if (_playerView) {
        _playerView->SetData(item);
        // Without an image view model the handle is null, which still releases the picture of the
        // previous player.
        _playerView->SetFaceImage(_imageViewModel ? _imageViewModel->RequestImageByHandle(item.profile_picture())
                                                  : nullptr);
    }
}

void WedgeView::Appear() { SetBool(ShowHash, true); }

void WedgeView::Win() { SetBool(WinHash, true); }

}  // namespace Tovak::Application::Views
