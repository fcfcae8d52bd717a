/*
 * Mirrors the physics board in canvas images. Build, which needs a board already built, walks its
 * objects once, makes their still images and the basket labels, and remembers those that change.
 * OnLateUpdate then refreshes basket values, bumper charges and ball places each frame. Ball discs
 * are made on demand and matched to balls by their rank in the pool's active list, not tied to one
 * ball.
 */
#include "liveops/views/goldenball/GameFieldPicture.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "framework/ui/ViewKit.h"
#include "liveops/views/goldenball/Ball.h"
#include "liveops/views/goldenball/BoosterBumper.h"
#include "liveops/views/goldenball/GameField.h"
#include "liveops/views/goldenball/WinField.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Views {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

constexpr Color Bar = Color::FromBytes(0x8E, 0x6C, 0xD8);
constexpr Color Peg = Color::FromBytes(0xF4, 0xEF, 0xFF);
constexpr Color BumperIdle = Color::FromBytes(0x00, 0xB8, 0xA9);
constexpr Color BumperFull = Color::FromBytes(0xFF, 0x8F, 0x00);
constexpr Color BallColour = Color::FromBytes(0xFF, 0xC4, 0x00);

Engine::Vector2 Flat(const Engine::Vector3& at) {
    return {at.x, at.y};
}

// A centred child at a board point, sized in board units.
Engine::RectTransform& At(Engine::RectTransform& area, const std::string& name, Engine::Vector2 at,
                          Engine::Vector2 size, float scale) {
    // Anchored at the centre, so the board's origin falls on the middle of the rectangle. At scale
    // 40 the tube mouth (-3, 7) lands at (-120, 280).
    return Kit::Place(area.Object(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                      {at.x * scale, at.y * scale}, {size.x * scale, size.y * scale});
}

Engine::Image& Disc(Engine::RectTransform& rect, Color color) {
    Engine::Image& image = Kit::AddImage(rect, "UI/Circle", color, Engine::ImageType::Simple);
    // The disc takes no pointer input, so touches reach whatever lies behind it.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

GameFieldPicture& GameFieldPicture::Build(Engine::RectTransform& area, GameField& field, float scale) {
    GameFieldPicture& picture = area.Object().AddComponent<GameFieldPicture>();
    picture.scale_ = scale;
    *picture.field_ = &field;
    // The component found on each child decides its image. The bumper test must come before the
    // circle test, because a bumper has a circle collider as well and would be drawn as a peg.
    // Balls sit a level lower, in their container, and get their discs in OnLateUpdate.
    for (Engine::SceneObject* part : field.Object().Children()) {
        const Engine::Vector2 at = Flat(part->Transform().LocalPosition());
        if (auto* box = part->GetComponent<Engine::BoxCollider2D>()) {
            Kit::AddImage(At(area, "IMG_" + part->Name(), at, box->Size(), scale), "UI/Panel", Bar)
                .SetRaycastTarget(false);
        } else if (auto* bumper = part->GetComponent<BoosterBumper>()) {
            const float size = 2 * BoosterBumper::Radius;
            Engine::RectTransform& rect = At(area, "IMG_" + part->Name(), at, {size, size}, scale);
            Engine::Image& disc = Disc(rect, BumperIdle);
            Engine::Label& charge =
                Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Charge", 0), "", 21, Kit::Palette::Ink);
            charge.SetWordWrapping(false);
            picture.bumpers_->push_back({bumper, &disc, &charge});
        } else if (auto* circle = part->GetComponent<Engine::CircleCollider2D>()) {
            const float size = 2 * circle->Radius();
            Disc(At(area, "IMG_" + part->Name(), at, {size, size}, scale), Peg);
        }
    }
    // The baskets' values just under the rim, each across its basket.
    const float width = 2 * GameField::HalfWidth / GameField::Baskets;
    for (WinField* basket : field.WinFields()) {
        // Across, the label follows its basket; its height is fixed at -6.05, so with a height of
        // 0.6 it spans from -5.75 to -6.35, under the rim at -5.6.
        const Engine::Vector2 at = {Flat(basket->Object().Transform().LocalPosition()).x,
                                    GameField::RimY - 0.45f};
        Engine::RectTransform& rect =
            At(area, "TMP_Basket_" + std::to_string(basket->Index()), at, {width - 0.15f, 0.6f}, scale);
        Engine::Label& label = Kit::AddLabel(rect, "", 34, Kit::Palette::Gold);
        label.SetWordWrapping(false);
        // Both lists grow together, as OnLateUpdate pairs label and basket by index.
        picture.basketLabels_->push_back(&label);
        picture.baskets_->push_back(basket);
    }
    // Called once here so that the texts and colours are right before the first frame update.
    picture.OnLateUpdate();
    return picture;
}

Engine::Image& GameFieldPicture::AddBall() {
    const float size = 2 * Ball::Radius;
    // The name takes the count before the disc is added, so the first is IMG_Ball_0. The disc
    // stands at the centre until OnLateUpdate moves it.
    auto& rect = At(Object().TransformAs<Engine::RectTransform>(),
                    "IMG_Ball_" + std::to_string(balls_->size()), {0, 0}, {size, size}, scale_);
    Engine::Image& disc = Disc(rect, BallColour);
    balls_->push_back(&disc);
    return disc;
}

int GameFieldPicture::ShownBalls() const {
    int shown = 0;
    for (Engine::Image* ball : *balls_) {
        // Spare discs stay in the list switched off, so the list's size would count too many.
        shown += ball->Object().ActiveSelf() ? 1 : 0;
    }
    return shown;
}

Engine::Vector2 GameFieldPicture::BumperScreenPoint(const BoosterBumper& bumper) const {
    for (const BumperPicture& picture : *bumpers_) {
        if (picture.bumper == &bumper) {
            const Engine::Vector3 at = picture.disc->GetTransform().Position();
            return {at.x, at.y};
        }
    }
    // A bumper this picture does not know gets the picture's own position instead.
    const Engine::Vector3 at = GetTransform().Position();
    return {at.x, at.y};
}

void GameFieldPicture::OnLateUpdate() {
    // The field is not carried over to a copy of this component, which then has nothing to draw.
    if (*field_ == nullptr) {
        return;
    }
    for (std::size_t basket = 0; basket < baskets_->size(); ++basket) {
        (*basketLabels_)[basket]->SetText(fmt::format("{0}", (*baskets_)[basket]->Value()));
    }
    for (const BumperPicture& bumper : *bumpers_) {
        const bool held = bumper.bumper->Bumper() != nullptr;
        // An empty slot hides its disc, and the charge label inside goes with it.
        bumper.disc->Object().SetActive(held);
        const float charge = bumper.bumper->Progress();
        bumper.disc->SetColor(charge >= 1 ? BumperFull : BumperIdle);
        // Rounded to the nearest whole percent: 2 points of 3 show as 67%.
        bumper.charge->SetText(fmt::format("{0}%", static_cast<int>(std::lround(charge * 100))));
    }
    // A board not set up yet has no pool, and no ball to show.
    const Ball::Pool* pool = (*field_)->Balls();
    const std::vector<Ball*> active = pool != nullptr ? pool->Active() : std::vector<Ball*>{};
    // The discs only grow in number, up to the most balls seen at once, and are reused after that.
    while (balls_->size() < active.size()) {
        AddBall();
    }
    for (std::size_t index = 0; index < balls_->size(); ++index) {
        Engine::SceneObject& disc = (*balls_)[index]->Object();
        // With three discs and one ball left, the first disc shows it and the other two are
        // switched off. When an earlier ball leaves, the later ones move down a disc, which does
        // not show because the discs look alike.
        disc.SetActive(index < active.size());
        if (index < active.size()) {
            // The ball's local position is taken as a board point, so its parent must sit at the
            // board's origin, unturned and unscaled.
            const Engine::Vector2 at = Flat(active[index]->Object().Transform().LocalPosition());
            disc.TransformAs<Engine::RectTransform>().SetAnchoredPosition({at.x * scale_, at.y * scale_});
        }
    }
}

}  // namespace Tovak::Views
