/*
 * Fills a winner row from a bingo call: the base row's data, the ordinal place text with its
 * background and, for a bot, the name's ink and the picture. OnStart connects the button; the
 * click reads the call and callback held at that moment, so SetData can refill the row without
 * connecting again. The last class runs the same fill and then recolors the name.
 */
#include "apps/vandrel-host/views/winners/HostAppWinnerItemView.h"

#include "apps/vandrel-host/views/HostBotLooks.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::HostApplication::Views {

void BGWinnerPlaceView::SetActive(bool active) const {
    for (const Engine::Ref<Engine::SceneObject>& object : {panel, panel2}) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void BGWinnerPlaceView::SetBingoText(const std::string& text) const {
    if (_placeBingoText) {
        _placeBingoText->SetText(text);
    }
}

std::string HostAppWinnerItemView::PlaceText(int place) {
    // The last two digits decide the teens: 112 gives 12 and keeps "th", while 121 gives 21,
    // passes the test and takes "st" from its last digit.
    const int tens = place % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        switch (place % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
            default:
                break;
        }
    }
    return std::to_string(place) + suffix;
}

void HostAppWinnerItemView::OnStart() {
    HostWinnerItemView::OnStart();
    if (Engine::Button* button = _button.Get()) {
        *_click = button->OnClick().Connect([this] {
            if (_itemClickedCallback && _call != nullptr) {
                _itemClickedCallback(*_call);
            }
        });
    }
}

void HostAppWinnerItemView::SetData(const Api::BingoCall& call, ItemClicked itemClicked) {
    // The row keeps its own copy, because a tap comes after the caller's message may be gone.
    _call = std::make_shared<const Api::BingoCall>(call);
    // A null callback is what makes a bot's row ignore taps: the click handler tests it first.
    _itemClickedCallback = Framework::Utils::IsPlayerBot(call.player_id()) ? nullptr : std::move(itemClicked);
    HostWinnerItemView::SetData(call, HostInfoView::Settings::LowLevelPlayer());
    if (Framework::Utils::IsPlayerBot(call.player_id())) {
        SetNameColor(HostBotLooks::Ink);
        if (Engine::Image* face = _avatarImage.Get(); face != nullptr && _ownFace != nullptr) {
            face->SetSprite(_ownFace);
        }
    }
    SetBGPlaceAndText(call.place());
}

void HostAppWinnerItemView::SetBGPlaceAndText(int place) const {
    const int count = static_cast<int>(_bgPlaces.size());
    const std::string text = Core::Format("{0} BINGO", PlaceText(place));
    for (int k = 1; k <= count; ++k) {
        const BGWinnerPlaceView& background = _bgPlaces[static_cast<std::size_t>(k - 1)];
        // At most one style is on. With three styles, place 2 turns on the second and place 5 the
        // third; a place below 1 turns on none.
        background.SetActive(place == k || (place > count && k == count));
        background.SetBingoText(text);
    }
}

void BrasswingHostWinnerItemView::SetData(const Api::BingoCall& call, ItemClicked itemClicked) {
    HostAppWinnerItemView::SetData(call, std::move(itemClicked));
    // Comes after the shared fill, so white also replaces a bot's ink.
    if (_nameText) {
        _nameText->SetColor(Engine::Color(1, 1, 1, 1));
    }
}

}  // namespace Tovak::HostApplication::Views
