#pragma once

#include <memory>
#include <string>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/views/ADisposableView.h"
#include "partners/views/avatars/PartnersAvatarView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Api {
class PartnersCollab;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// One side of a partnership's summary: the player's or the partner's name (escaped and cut to its box)
// and points. A changed score pulses and is written a second later.
class PartnersAvatarCollabSummaryView : public Framework::ADisposableView {
public:
    bool _isPlayer = false;
    Engine::Ref<Engine::Label> _playerName;
    Engine::Ref<Engine::Label> _playerPoints;
    Engine::Ref<PartnersAvatarView> _profileAvatarView;

    void Init(Di::Optional<IPlayerViewModel> player) { player_ = std::move(player); }
    using Level = Di::Level<PartnersAvatarCollabSummaryView, Framework::ADisposableView>;
    using Injection = Di::Method<&PartnersAvatarCollabSummaryView::Init>;
    using References = Engine::References<&PartnersAvatarCollabSummaryView::_playerName,
                                          &PartnersAvatarCollabSummaryView::_playerPoints,
                                          &PartnersAvatarCollabSummaryView::_profileAvatarView>;

    void Setup(const Api::PartnersCollab& collab);
    void Refresh(const Api::PartnersCollab& collab);
    // Below 10,000 with separators, then "12.3K" and "1.5M".
    static std::string GetMetricPrefixes(float value);

    int ShownPoints() const { return previousPoints_; }
    int PartnerChanges() const { return partnerChanges_; }

private:
    int PointsOf(const Api::PartnersCollab& collab) const;

    std::shared_ptr<IPlayerViewModel> player_;
    bool setUp_ = false;
    int previousPoints_ = 0;
    int partnerChanges_ = 0;
};

// The pair's summary over the wheel: both sides and the completed badge.
class PartnersMiniGameCollabView : public Framework::ADisposableView {
public:
    Engine::Ref<PartnersAvatarCollabSummaryView> _playerView;
    Engine::Ref<PartnersAvatarCollabSummaryView> _partnerView;
    Engine::Ref<Engine::SceneObject> _completedView;
    using Level = Di::Level<PartnersMiniGameCollabView, Framework::ADisposableView>;
    using References = Engine::References<&PartnersMiniGameCollabView::_playerView,
                                          &PartnersMiniGameCollabView::_partnerView,
                                          &PartnersMiniGameCollabView::_completedView>;

    void Setup(const Api::PartnersCollab& collab);
    void PartnershipUpdated(const Api::PartnersCollab& collab);

private:
    void ShowCompleted(const Api::PartnersCollab& collab);
};

}  // namespace Tovak::Application::Views
