/*
 * Dresses one reel cell and plays its win animations. Both kinds of dressing first restore the
 * icons' scale, then choose the background, then show only the parts that the entry needs, because
 * the same cell is dressed again and again as the reel turns. Parts are shown through their
 * objects' active flag, while the reel's window check uses the text component's enabled flag, so
 * neither undoes the other. Most parts may be missing, and the steps that concern them are then
 * skipped.
 */
#include "slots/minigame/ReelItemView.h"

#include "framework/animation/AnimationExtensions.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::MiniGame {

// Leaves the object's active flag alone, so a text hidden by the dressing stays hidden even when
// the cell is inside the window.
void ReelItemView::SetTextInWindow(bool inside) {
    if (Engine::WorldText* text = _text.Get()) {
        text->SetEnabled(inside);
    }
}

namespace {

void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->Object().SetActive(shown);
    }
}

}  // namespace

// Remembers the scales the icons were built with, as ResetIconScale returns to them; without an
// icon the default of 1 stays.
void ReelItemView::OnCreate() {
    if (Engine::SpriteRenderer* main = _mainIcon.Get()) {
        _mainIconLocalScale = main->Object().Transform().LocalScale();
    }
    if (Engine::SpriteRenderer* side = _sideIcon.Get()) {
        _sideIconLocalScale = side->Object().Transform().LocalScale();
    }
}

void ReelItemView::ResetIconScale() {
    if (Engine::SpriteRenderer* main = _mainIcon.Get()) {
        main->Object().Transform().SetLocalScale(_mainIconLocalScale);
    }
    if (Engine::SpriteRenderer* side = _sideIcon.Get()) {
        side->Object().Transform().SetLocalScale(_sideIconLocalScale);
    }
}

void ReelItemView::SetBackground(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::SpriteRenderer* background = _background.Get();
    if (background == nullptr) {
        return;
    }
    // Has to be read before the sprite is moved from on the next line. A null sprite hides the
    // background.
    const bool shown = sprite != nullptr;
    background->SetSprite(std::move(sprite));
    background->Object().SetActive(shown);
}

std::shared_ptr<Engine::Sprite> ReelItemView::GetRewardBackground(ReelItemVisualType visualType) const {
    switch (visualType) {
        case ReelItemVisualType::Medium:
            return _rewardMediumBackground;
        case ReelItemVisualType::Big:
            return _rewardBigBackground;
        // The small type has no background: the null returned here makes SetBackground hide it.
        default:
            return nullptr;
    }
}

std::shared_ptr<Engine::Sprite> ReelItemView::GetMultiplierBackground(ReelItemVisualType visualType) const {
    switch (visualType) {
        case ReelItemVisualType::Medium:
            return _multiplierMediumBackground;
        case ReelItemVisualType::Big:
            return _multiplierBigBackground;
        default:
            return nullptr;
    }
}

// The tags are left open, so they hold for the whole text that follows. Small has no background
// and gets black text, the other types white.
std::string ReelItemView::FormatRewardText(const std::string& text, ReelItemVisualType visualType) {
    const char* prefix = visualType == ReelItemVisualType::Small
                             ? "<margin-right=15%><size=5.65><color=\"black\">"
                             : "<margin-right=15%><size=5><color=\"white\">";
    return prefix + text;
}

// Size grows with the type: 6.5 for small, 7.5 for medium, 9 for big.
std::string ReelItemView::FormatMultiplierText(const std::string& text, ReelItemVisualType visualType) {
    const char* prefix = "<size=6.5><color=\"black\">";
    if (visualType == ReelItemVisualType::Big) {
        prefix = "<size=9><color=\"white\">";
    } else if (visualType == ReelItemVisualType::Medium) {
        prefix = "<size=7.5><color=\"white\">";
    }
    return prefix + text;
}

void ReelItemView::SetMultiplier(const std::string& text, ReelItemVisualType visualType) {
    ResetIconScale();
    // A multiplier is text alone, so icons left from an earlier reward are hidden.
    SetShown(_sideIcon.Get(), false);
    SetShown(_mainIcon.Get(), false);
    SetBackground(GetMultiplierBackground(visualType));
    if (Engine::WorldText* label = _text.Get()) {
        // The entry's text is the server's: escaped, so it cannot open markup of its own.
        label->SetText(FormatMultiplierText(Engine::RichText::Escape(text), visualType));
        label->Object().SetActive(true);
    }
}

void ReelItemView::SetReward(std::shared_ptr<Engine::Sprite> icon, int amount,
                             ReelItemVisualType visualType) {
    ResetIconScale();
    SetBackground(GetRewardBackground(visualType));
    // An amount of 1 or less shows the main icon without text; from 2 on the side icon appears
    // with the count beside it.
    const bool counted = amount >= 2;
    Engine::SpriteRenderer* shownIcon = counted ? _sideIcon.Get() : _mainIcon.Get();
    SetShown(_sideIcon.Get(), counted);
    SetShown(_mainIcon.Get(), !counted);
    // Only the icon in use gets the sprite; the other keeps its old one, unseen, until a later
    // dressing selects it.
    if (shownIcon != nullptr) {
        shownIcon->SetSprite(std::move(icon));
    }
    if (Engine::WorldText* label = _text.Get()) {
        // The amount is formatted here from a number, so unlike a multiplier's text it is not
        // escaped.
        label->SetText(
            counted ? FormatRewardText(Framework::NumericUtils::CreditFormat(static_cast<float>(amount)),
                                       visualType)
                    : std::string());
        label->Object().SetActive(counted);
    }
}

// Goes by the object's own active flag, so a text switched off only for lying outside the window
// is still returned.
std::string ReelItemView::ShownText() const {
    const Engine::WorldText* label = _text.Get();
    if (label == nullptr || !label->Object().ActiveSelf()) {
        return {};
    }
    return label->PlainText();
}

// The left and right versions differ only in the state's name; the caller gets an observable from
// the shared helper.
Rx::Observable<Rx::Unit> ReelItemView::PlayLeftAnimation() {
    return Framework::AnimationExtensions::PlayState(_animation.Get(), LeftAnimationStateName, false, false);
}

Rx::Observable<Rx::Unit> ReelItemView::PlayRightAnimation() {
    return Framework::AnimationExtensions::PlayState(_animation.Get(), RightAnimationStateName, false, false);
}

void ReelItemView::ResetAnimation() {
    Engine::Animation* animation = _animation.Get();
    if (animation == nullptr) {
        return;
    }
    for (std::string_view state : {LeftAnimationStateName, RightAnimationStateName}) {
        // A clip may be absent from the animation, so each state is looked up before it is reset.
        if (animation->State(state) != nullptr) {
            Framework::AnimationExtensions::ForceForwardState(*animation, state, true);
        }
    }
}

}  // namespace Tovak::MiniGame
