#pragma once

#include <vector>

#include "framework/avatars/ProfileAvatarView.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Api {
class BingoCall;
}  // namespace Tovak::Api

namespace Tovak::BingoClient::Views::HostWinner {

// One winner of a winners list: place, name in the colour of the player's level, avatar and frame.
class HostWinnerItemView : public Framework::ProfileView {
public:
    Engine::Ref<Engine::AText> _placeText;
    // The widest the name may show, in the name text's units; a longer one is cut with "…". 0 for no limit.
    float _nameWidth = 0;
    using Level = Di::Level<HostWinnerItemView, Framework::ProfileView>;
    using References = Engine::References<&HostWinnerItemView::_placeText>;

    // Names at or below lowLevelPlayer show yellow, above it white, a bot's red; a bot shows the layout's
    // own avatar and frame. The name is shown as typed (markup in it is escaped), cut to the name's width.
    virtual void SetData(const Api::BingoCall& call, int lowLevelPlayer);
};

}  // namespace Tovak::BingoClient::Views::HostWinner

namespace Tovak::BingoClient {

// A winner with the place badge and the level.
class TopWinnerView : public Views::HostWinner::HostWinnerItemView {
public:
    // Badge i for place i + 1; the last stands for every later place.
    std::vector<Engine::Ref<Engine::SceneObject>> _placeImages;
    Engine::Ref<Engine::AText> _levelText;
    using Level = Di::Level<TopWinnerView, Views::HostWinner::HostWinnerItemView>;
    using References = Engine::References<&TopWinnerView::_placeImages, &TopWinnerView::_levelText>;

    void SetData(const Api::BingoCall& call, int lowLevelPlayer) override;
    void SetPlace(int place);
    void SetLevel(int level);
};

}  // namespace Tovak::BingoClient
