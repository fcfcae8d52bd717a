/*
 * Lets the player choose between a gift card and the credits offered instead, with choice_ making
 * the two exclusive. SetData stores the reward and looks up its alternative, whose payout fills
 * the tiles while the card's value goes to its label. Collect takes the credits at once, whereas
 * the gift card is settled only when support signals that the ticket was sent.
 */
#include "economy/views/popups/WheelRewardPopUpView.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/analytics/AnalyticsEvent.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tasks/Task.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Views {
namespace {

Framework::AnalyticsData ButtonPressed(const char* button, const Api::BonusReward& reward) {
    Framework::AnalyticsData data;
    data.Set("buton_name", std::string(button));
    // The first payout entry supplies the value; a reward with no payout is reported without one.
    if (!reward.payout().empty()) {
        data.Set("value", reward.payout(0).amount());
    }
    return data;
}

}  // namespace

void WheelRewardPopUpView::SetData(const Api::BonusReward& bonusReward) {
    // A copy is kept because the reward is needed again when the card is pressed or the ticket is
    // sent, after the argument may be gone.
    bonusReward_ = std::make_shared<const Api::BonusReward>(bonusReward);
    // Cleared first, so a failed lookup cannot leave the previous reward's alternative in place.
    alternativeReward_.reset();
    if (rewardViewModel_ != nullptr) {
        if (IRewardViewModel::Reward alternative = rewardViewModel_->GetBonusRewardByRewardId(
                bonusReward.partial_wheel_game_reward_data().second_part_reward_id())) {
            alternativeReward_ = std::make_shared<const Api::BonusReward>(*alternative);
        }
    }
    if (alternativeReward_) {
        SetPayout({alternativeReward_->payout().begin(), alternativeReward_->payout().end()});
    }
    // The cast to double selects the overload that writes the label.
    SetData(static_cast<double>(bonusReward.partial_wheel_game_reward_data().gift_card()));
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::gift_card_popup_shown);
}

const Api::BonusReward& WheelRewardPopUpView::ShownReward() const {
    // Before SetData this falls back to the message type's shared default instance, so the
    // returned reference is valid either way.
    return bonusReward_ != nullptr ? *bonusReward_ : Api::BonusReward::default_instance();
}

void WheelRewardPopUpView::SetData(double giftCardValue) {
    if (_amazonGiftCardValue) {
        // Whole values print without decimals: 25.0 gives "$25", while 12.5 gives "$12.5".
        const bool whole = std::floor(giftCardValue) == giftCardValue;
        _amazonGiftCardValue->SetText(whole ? fmt::format("${0}", static_cast<long long>(giftCardValue))
                                            : fmt::format("${0}", giftCardValue));
    }
}

void WheelRewardPopUpView::OnStart() {
    Application::WheelRewardPopUpView::OnStart();
    if (Engine::Button* button = _giftCardButton.Get()) {
        DisposeOnDestroy().Add(
            button->OnClickAsObservable().Subscribe([this](Rx::Unit) { GiftCardPressed(); }));
    }
}

// Once the gift card is settled this does nothing. The first call otherwise records the credits,
// reports the press and requests the collection; later calls skip those steps and only reach the
// base class.
void WheelRewardPopUpView::Collect() {
    if (choice_ == Choice::GiftCard) {
        return;
    }
    if (choice_ == Choice::None) {
        choice_ = Choice::Credits;
        // With no alternative an empty reward is used, so the press is still reported, just
        // without a value.
        const Api::BonusReward credits =
            alternativeReward_ != nullptr ? *alternativeReward_ : Api::BonusReward();
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::gift_card_popup_button_pressed,
                                        ButtonPressed("credits_buton", credits));
        if (alternativeReward_ && rewardViewModel_ != nullptr) {
            rewardViewModel_
                ->CollectBonusReward(std::make_shared<const Api::BonusReward>(*alternativeReward_), nullptr)
                .Subscribe()
                .AddTo(DisposeOnDestroy());
        }
    }
    Application::WheelRewardPopUpView::Collect();
}

// Pressing does not set choice_, so a player who opens the ticket but does not send it can still
// take the credits.
void WheelRewardPopUpView::GiftCardPressed() {
    if (choice_ == Choice::Credits) {
        return;
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::gift_card_popup_button_pressed,
                                    ButtonPressed("giftcard_buton", ShownReward()));
    if (supportService_ == nullptr) {
        return;
    }
    *ticketSent_ = supportService_->OnTicketSent().Connect([this] { OnSupportContacted(); });
    // Opened only after the signal is connected, so a ticket sent right away is not missed. The
    // task is not awaited.
    supportService_->OpenGiftCardTicket().Forget();
}

void WheelRewardPopUpView::OnSupportContacted() {
    // If the credits were taken while the ticket was open, the late signal changes nothing.
    if (choice_ != Choice::None) {
        return;
    }
    // Set before collecting and closing, so a Collect from here on returns at once and the credits
    // cannot be taken as well.
    choice_ = Choice::GiftCard;
    ticketSent_->Disconnect();
    if (rewardViewModel_ != nullptr) {
        rewardViewModel_->CollectBonusReward(std::make_shared<const Api::BonusReward>(ShownReward()), nullptr)
            .Subscribe()
            .AddTo(DisposeOnDestroy());
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::gift_card_mail_sent,
                                    std::vector<std::string>{"value_on_wheel", "player_name"});
    CloseAnyway();
}

void WheelRewardPopUpView::OnDestroy() {
    // The connected handler captures this, so it must be cut before the view goes.
    ticketSent_->Disconnect();
    Application::WheelRewardPopUpView::OnDestroy();
}

}  // namespace Tovak::Application::Views
