/*
 * Fills both sides of a pair's summary from one collab record and animates what changed.
 * PartnersMiniGameCollabView hands the record to its two sides and then sets the completed badge,
 * on Setup as on PartnershipUpdated. A side keeps the latest points in previousPoints_: Setup
 * writes them to the label at once, while Refresh compares against them, pulses the label and
 * leaves the text to a delayed write.
 */
#include "partners/views/wheel/PartnersMiniGameCollabView.h"

#include <cmath>
#include <cstdio>

#include "framework/ui/FittedName.h"
#include "framework/utils/NumericUtils.h"
#include "partners/PartnersUtils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Delay.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application::Views {
namespace {

// A value with at most one decimal, rounded half away from zero, without a trailing ".0".
std::string OneDecimal(double value) {
    const double rounded = std::round(value * 10) / 10;
    char text[32];
    if (rounded == std::floor(rounded)) {
        std::snprintf(text, sizeof text, "%.0f", rounded);
    } else {
        std::snprintf(text, sizeof text, "%.1f", rounded);
    }
    return text;
}

}  // namespace

std::string PartnersAvatarCollabSummaryView::GetMetricPrefixes(float value) {
    if (value < 10000) {
        return Framework::NumericUtils::CreditFormat(value);
    }
    if (value < 1000000) {
        return OneDecimal(value / 1000.0) + "K";
    }
    return OneDecimal(value / 1000000.0) + "M";
}

int PartnersAvatarCollabSummaryView::PointsOf(const Api::PartnersCollab& collab) const {
    return _isPlayer ? collab.collected_points() : collab.partner_collected_points();
}

void PartnersAvatarCollabSummaryView::Setup(const Api::PartnersCollab& collab) {
    // The first Setup neither counts as a partner change nor punches the name; a later one does
    // both, even for the same partner.
    if (setUp_) {
        ++partnerChanges_;
        if (_playerName) {
            // A punch stopped midway leaves the label at an odd scale, so the scale goes back to 1
            // before the next punch starts from it.
            Tween::Kill(_playerName->Object().Transform());
            _playerName->Object().Transform().SetLocalScale({1, 1, 1});
            Tween::DOPunchScale(_playerName->Object().Transform(), {0.1f, 0.1f, 0}, 0.3f, 3, 0.5f);
        }
    }
    setUp_ = true;
    // Without a player model, or with an empty name in it, the player's side reads "You".
    const std::string name = _isPlayer ? (player_ && !player_->Name().empty() ? player_->Name() : "You")
                                       : collab.base_partner_info().display_name();
    if (_playerName) {
        _playerName->SetRichText(true);
        const float width = _playerName->Object().TransformAs<Engine::RectTransform>().Rect().width;
        _playerName->SetText(Framework::FittedName(*_playerName, name, width));
    }
    if (_profileAvatarView) {
        if (_isPlayer) {
            _profileAvatarView->Show(name, player_ ? player_->ProfileImage() : nullptr);
        } else {
            _profileAvatarView->Show(name, collab.base_partner_info().profile_picture());
        }
    }
    previousPoints_ = PointsOf(collab);
    if (_playerPoints) {
        _playerPoints->SetText(GetMetricPrefixes(static_cast<float>(previousPoints_)));
    }
}

void PartnersAvatarCollabSummaryView::Refresh(const Api::PartnersCollab& collab) {
    const int points = PointsOf(collab);
    if (points == previousPoints_) {
        return;
    }
    // Stored before the label check, so ShownPoints() is current even without a label and the
    // delayed write below finds the newest score.
    previousPoints_ = points;
    if (!_playerPoints) {
        return;
    }
    Engine::Transform& label = _playerPoints->Object().Transform();
    Tween::Kill(label);
    label.SetLocalScale({1, 1, 1});
    Tween::DOPunchScale(label, {0.25f, 0.25f, 0}, 0.6f, 4, 0.5f);
    // The new score lands a second later, as the pulse ends; the wait is not cut short.
    const Core::LivenessToken alive = Token();
    // The view and the token are parameters, not captures: the coroutine's frame keeps its
    // parameters, while the closure is gone after this statement. The token must be tested before
    // the view is touched. The points are read after the wait, so with 100 going to 250 and half a
    // second later to 400, both writes show 400.
    [](PartnersAvatarCollabSummaryView* view, Core::LivenessToken alive) -> Tasks::Task<> {
        co_await Tasks::Delay(Core::TimeSpan::FromSeconds(1));
        if (alive && view->_playerPoints) {
            view->_playerPoints->SetText(GetMetricPrefixes(static_cast<float>(view->previousPoints_)));
        }
    }(this, alive)
                                                                                .Forget();
}

void PartnersMiniGameCollabView::Setup(const Api::PartnersCollab& collab) {
    if (_playerView) {
        _playerView->Setup(collab);
    }
    if (_partnerView) {
        _partnerView->Setup(collab);
    }
    ShowCompleted(collab);
}

void PartnersMiniGameCollabView::PartnershipUpdated(const Api::PartnersCollab& collab) {
    if (_playerView) {
        _playerView->Refresh(collab);
    }
    if (_partnerView) {
        _partnerView->Refresh(collab);
    }
    ShowCompleted(collab);
}

void PartnersMiniGameCollabView::ShowCompleted(const Api::PartnersCollab& collab) {
    if (!_completedView) {
        return;
    }
    const bool completed = PartnersUtils::IsCompleted(collab);
    // Read before SetActive, so the badge punches when it appears and not again on later updates
    // of a completed pair.
    const bool wasShown = _completedView->ActiveSelf();
    _completedView->SetActive(completed);
    if (completed && !wasShown) {
        _completedView->Transform().SetLocalScale({1, 1, 1});
        Tween::DOPunchScale(_completedView->Transform(), {0.3f, 0.3f, 0}, 0.5f, 4, 0.5f);
    }
}

}  // namespace Tovak::Application::Views
