#include "apps/vandrel-host/views/info/HostInfoTemplates.h"

#include <string>

#include "apps/vandrel-host/views/info/HostBallCallsHistoryView.h"
#include "apps/vandrel-host/views/info/HostNextRoundView.h"
#include "apps/vandrel-host/views/winners/HostAppWinnerItemView.h"
#include "bingo/views/RoundScreenSprites.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::HostApplication::Views::HostInfoTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

constexpr float LargeBall = 230;
constexpr float StripBall = 100;

// A ball: its column's picture with the number over its white face.
HostBallView& BuildBall(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 at,
                        float size) {
    Engine::RectTransform& rect = Kit::Place(parent, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, at, {size, size});
    auto& ball = rect.Object().AddComponent<HostBallView>();
    ball._sprite = &Kit::AddImage(rect, BingoClient::RoundScreenSprites::Load("Ball/B"), Color::White(),
                                  Engine::ImageType::Simple);
    Engine::RectTransform& number = Kit::Centred(rect.Object(), "TMP_Number", {size * 0.6f, size * 0.42f});
    ball._numberText = &Kit::AddLabel(number, "", size * 0.3f, Kit::Palette::Ink);
    return ball;
}

}  // namespace

HostBallCallsHistoryView& BuildHostBallCallsHistoryView(Engine::SceneObject& object) {
    Kit::AddImage(
        Kit::Place(object, "IMG_Bar", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {60, 0}, {-120, StripBall + 40}),
        "UI/Pill", Color(0.06f, 0.03f, 0.14f, 0.85f));
    auto& view = object.AddComponent<HostBallCallsHistoryView>();
    for (const char* column : {"Ball/B", "Ball/I", "Ball/N", "Ball/G", "Ball/O"}) {
        view._bingoBallSprites.push_back(BingoClient::RoundScreenSprites::Load(column));
    }
    view._hugeCurrentBall = &BuildBall(object, "BingoBall_Current", {0, 0}, LargeBall);
    for (int place = 0; place < HostBallCallsHistoryView::StripBalls; ++place) {
        view._bingoBalls.emplace_back(&BuildBall(object, "BingoBall_" + std::to_string(place),
                                                 {LargeBall + 24 + place * (StripBall + 8), 0}, StripBall));
    }
    return view;
}

HostNextRoundView& BuildHostNextRoundView(Engine::SceneObject& object) {
    Kit::AddImage(Kit::Inset(object, "IMG_Back", 0), "UI/Panel", Kit::Palette::Panel);
    auto& view = object.AddComponent<HostNextRoundView>();
    Engine::RectTransform& title = Kit::PlaceFromTop(object, "TMP_Title", {0, 14}, {NextRoundWidth - 30, 44});
    Kit::AddLabel(title, "NEXT ROUND", 32, Kit::Palette::Gold);
    Engine::RectTransform& timer =
        Kit::PlaceFromTop(object, "TMP_Timer", {0, 60}, {NextRoundWidth - 30, 100});
    view._timerTextUGUI = &Kit::AddLabel(timer, "", 88, Color::White());
    Engine::RectTransform& unit =
        Kit::PlaceFromTop(object, "TMP_Seconds", {0, 160}, {NextRoundWidth - 30, 44});
    view._secondsTextUGUI = &Kit::AddLabel(unit, "", 34, Kit::Palette::Soft, Engine::FontStyle::Normal);
    return view;
}

HostAppWinnerItemView& BuildHostAppWinnerItemView(Engine::SceneObject& object, bool partnerRoom) {
    HostAppWinnerItemView& view = partnerRoom ? object.AddComponent<BrasswingHostWinnerItemView>()
                                              : object.AddComponent<HostAppWinnerItemView>();
    // Deep gold, silver and bronze, then one style for every later place: the names' white, yellow and red
    // stay legible on each.
    const Color styles[] = {Color::FromBytes(0x8A, 0x6A, 0x00), Color::FromBytes(0x55, 0x62, 0x6B),
                            Color::FromBytes(0x7A, 0x45, 0x1C), Color::FromBytes(0x4A, 0x2E, 0x86)};
    Engine::Image& target = object.AddComponent<Engine::Image>();
    target.SetColor(Color(0, 0, 0, 0.01f));
    view._button = &object.AddComponent<Engine::Button>();
    view._button->SetTargetGraphic(&target);
    for (std::size_t k = 0; k < std::size(styles); ++k) {
        Engine::RectTransform& back = Kit::Inset(object, "BG_Place_" + std::to_string(k + 1), 0);
        Kit::AddImage(back, "UI/Panel", styles[k]);
        Engine::RectTransform& badge = Kit::Place(object, "BG_Badge_" + std::to_string(k + 1), {1, 0.5f},
                                                  {1, 0.5f}, {1, 0.5f}, {-16, 0}, {250, 64});
        Kit::AddImage(badge, "UI/Button", Color(0, 0, 0, 0.35f));
        BGWinnerPlaceView place;
        place.panel = &back.Object();
        place.panel2 = &badge.Object();
        place._placeBingoText =
            &Kit::AddLabel(Kit::Inset(badge.Object(), "TMP_Place", 12), "", 30, Color::White());
        view._bgPlaces.push_back(place);
    }
    Engine::RectTransform& avatarRect =
        Kit::Place(object, "ProfileAvatar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {86, 86});
    view._avatarImage = &Kit::AddImage(Kit::Centred(avatarRect.Object(), "IMG_Face", {60, 60}), "Icons/Smile",
                                       Kit::Palette::Purple, Engine::ImageType::Simple);
    view._frameImage = &Kit::AddImage(Kit::Centred(avatarRect.Object(), "IMG_Frame", {86, 86}), "UI/Ring",
                                      Kit::Palette::Gold, Engine::ImageType::Simple);
    Engine::RectTransform& name = Kit::Place(object, "TMP_Name", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {118, 0},
                                             {WinnerRowWidth - 118 - 230, 60});
    view._nameText =
        &Kit::AddLabel(name, "", 34, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    view._nameText->SetWordWrapping(false);
    view._nameWidth = WinnerRowWidth - 118 - 240;
    Engine::LayoutIntent::Declare(name.Object(), Engine::LayoutIntent::Shortens,
                                  "a long winner name is cut to its box with an ellipsis");
    return view;
}

}  // namespace Tovak::HostApplication::Views::HostInfoTemplates
