#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/views/winners/HostWinnerItemView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::HostApplication::Views {

// One place style of a winner row: its two panels and its "<place> BINGO" text.
struct BGWinnerPlaceView {
    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::SceneObject> panel2;
    Engine::Ref<Engine::AText> _placeBingoText;
    using Level = Di::Level<BGWinnerPlaceView>;
    using References = Engine::References<&BGWinnerPlaceView::panel, &BGWinnerPlaceView::panel2,
                                          &BGWinnerPlaceView::_placeBingoText>;

    void SetActive(bool active) const;
    void SetBingoText(const std::string& text) const;
};

// A winner row of the host's winners list: the place's background (the last style for every later place),
// "<place> BINGO", and a tap that opens the player panel. A bot's row ignores taps and reads as the host's
// chat shows a bot (HostBotLooks): its name in the bots' ink beside the avatar's own face.
class HostAppWinnerItemView : public BingoClient::Views::HostWinner::HostWinnerItemView {
public:
    using ItemClicked = std::function<void(const Api::BingoCall&)>;

    HostAppWinnerItemView() = default;
    HostAppWinnerItemView(const HostAppWinnerItemView& other)
        : HostWinnerItemView(other),
          _bgPlaces(other._bgPlaces),
          _button(other._button),
          _ownFace(other._ownFace) {}

    std::vector<BGWinnerPlaceView> _bgPlaces;
    // The row's own button.
    Engine::Ref<Engine::Button> _button;
    // The avatar's own face, which a bot's row shows (the layout's picture, kept by the template).
    std::shared_ptr<Engine::Sprite> _ownFace;
    using Level = Di::Level<HostAppWinnerItemView, BingoClient::Views::HostWinner::HostWinnerItemView>;
    using References = Engine::References<&HostAppWinnerItemView::_bgPlaces, &HostAppWinnerItemView::_button>;

    // "1st", "2nd", "3rd", "4th" ... "11th" to "13th", "21st", "22nd", "23rd".
    static std::string PlaceText(int place);

    using HostWinnerItemView::SetData;
    // Fills the row with the newcomers' threshold (HostInfoView::Settings) and keeps the callback for a
    // player.
    virtual void SetData(const Api::BingoCall& call, ItemClicked itemClicked);
    void SetBGPlaceAndText(int place) const;

protected:
    void OnStart() override;

private:
    ItemClicked _itemClickedCallback;
    std::shared_ptr<const Api::BingoCall> _call;
    Engine::NotCopied<Core::EventConnection> _click;
};

// The partner room's winner row: every name in pure white.
class BrasswingHostWinnerItemView final : public HostAppWinnerItemView {
public:
    using Level = Di::Level<BrasswingHostWinnerItemView, HostAppWinnerItemView>;

    using HostAppWinnerItemView::SetData;
    void SetData(const Api::BingoCall& call, ItemClicked itemClicked) override;
};

}  // namespace Tovak::HostApplication::Views
