/*
 * Builds in code the scene templates for collection figures and finished sets, and stores them in
 * the shared art data. AddTo is the entry point: it calls Build for each rarity and use,
 * BuildUnknownCompleteCollection for the finished-set picture, and CollectionSetTemplates for the
 * set layouts. Each builder creates a template, adds a view to its root and points the view's
 * fields at the child objects, so a view works only with the children made alongside it. Sizes are
 * fractions of one figure size, which lets the same code serve every figure.
 */
#include "collections/views/CollectionFigureTemplates.h"

#include <tuple>
#include <utility>

#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "collections/views/CollectionCompleteView.h"
#include "collections/views/CollectionItemView.h"
#include "collections/views/CollectionRarityLook.h"
#include "collections/views/CollectionSetTemplates.h"
#include "collections/views/CollectionsViewKit.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::CollectionFigureTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

using CollectionsViewKit::Disc;

// Returns the disc's object, not the label's. The glyph is a child of the disc, so switching the
// returned object off hides both, and its Image is the one to tint. For size 200 the disc is 156
// wide and the glyph 84 high.
Engine::SceneObject& Marker(Engine::SceneObject& parent, std::string name, float size, const char* glyph,
                            Color disc) {
    Engine::Image& back = Disc(parent, std::move(name), size * 0.78f, disc);
    RectTransform& text = Kit::Centred(back.Object(), "TMP_Glyph", {size * 0.7f, size * 0.7f});
    Kit::AddLabel(text, glyph, size * 0.42f, Color::White()).SetWordWrapping(false);
    return back.Object();
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build(std::string name, Api::CollectionItemRarity rarity, float size,
                                             bool withCount) {
    auto made = Engine::SceneTemplate::Create<RectTransform>(std::move(name));
    Engine::SceneObject& root = made->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({size, size});
    auto& view = root.AddComponent<CollectionItemView>();
    const Color ring = CollectionRarityLook::ColorOf(rarity);

    // Slightly larger than the ring, so that its half-transparent colour shows around the figure.
    // It starts switched off, as an effect to be turned on when needed.
    Engine::Image& flash = Disc(root, "FX_Collect", size * 1.12f, Color(ring.r, ring.g, ring.b, 0.45f));
    flash.Object().SetActive(false);
    view._particleCollect = &flash.Object();
    Disc(root, "IMG_Ring", size, ring);
    // At 88% of the ring's size the back leaves a rim in the rarity's colour: for size 200 it is
    // 176 wide, 12 less on each side.
    Disc(root, "IMG_Back", size * 0.88f, Color::FromBytes(0x2A, 0x17, 0x55));

    // This is the one state left switched on; the secret, seen and collected ones start hidden. A
    // fresh figure thus shows "?" until its view picks another state.
    view._neverSeenState = &Marker(root, "NeverSeen", size, "?", Color::FromBytes(0x5A, 0x4A, 0x7A));
    Engine::SceneObject& secret =
        Marker(root, "NeverSeenSecret", size, "\u2605", Color::FromBytes(0x7E, 0x57, 0xC2));
    secret.SetActive(false);
    view._neverSeenSecretState = &secret;

    // The seen and collected pictures differ only in name and in the view field they are bound to,
    // so a pointer to member selects the field. They ignore raycasts, so they do not catch taps
    // meant for what lies beneath.
    for (auto [field, label] : {std::pair{&CollectionItemView::_seenState, "IMG_Seen"},
                                std::pair{&CollectionItemView::_collectedState, "IMG_Collected"}}) {
        RectTransform& rect = Kit::Centred(root, label, {size * 0.8f, size * 0.8f});
        auto& image = rect.Object().AddComponent<Engine::Image>();
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        rect.Object().SetActive(false);
        view.*field = &image;
    }

    // The badge scales with the figure and sits at the bottom right corner: for size 200 it is 68
    // wide and moved 27.2 inwards and up. Without a count, _countText and _countObject are not set
    // here, so code using them has to allow for that.
    if (withCount) {
        const float badge = size * 0.34f;
        RectTransform& count = Kit::Place(root, "Count", {1, 0}, {1, 0}, {0.5f, 0.5f},
                                          {-badge * 0.4f, badge * 0.4f}, {badge, badge});
        Kit::AddImage(count, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        Engine::Label& text = Kit::AddLabel(Kit::Centred(count.Object(), "TMP_Count", {badge, badge}), "0",
                                            badge * 0.55f, Color::White());
        text.SetWordWrapping(false);
        view._countText = &text;
        view._countObject = &count.Object();
        count.Object().SetActive(false);
    }
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildUnknownCompleteCollection() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("UnknownCompleteCollection");
    Engine::SceneObject& root = made->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({640, 360});
    auto& view = root.AddComponent<CollectionCompleteView>();
    view._plainColor = CollectionRarityLook::ColorOf(Api::rarity_plain);
    view._silverColor = CollectionRarityLook::ColorOf(Api::rarity_silver);
    view._goldenColor = CollectionRarityLook::ColorOf(Api::rarity_gold);
    // The tuples hold pointers to the view's lists, so emplace_back fills the view itself and not
    // a copy. Both glows start switched off and wait for CollectionCompleteView::Init to choose
    // one by rarity.
    for (auto [effects, rarity, name] : {std::tuple{&view._silverEffects, Api::rarity_silver, "FX_Silver"},
                                         std::tuple{&view._goldenEffects, Api::rarity_gold, "FX_Golden"}}) {
        const Color look = CollectionRarityLook::ColorOf(rarity);
        Engine::Image& glow = Disc(root, name, 300, Color(look.r, look.g, look.b, 0.35f));
        glow.Object().TransformAs<RectTransform>().SetAnchoredPosition({0, 70});
        glow.Object().SetActive(false);
        effects->emplace_back(&glow.Object());
    }
    Engine::Image& rosette = Disc(root, "IMG_Rosette", 200, Kit::Palette::Gold);
    rosette.Object().TransformAs<RectTransform>().SetAnchoredPosition({0, 70});
    Kit::AddLabel(Kit::Centred(rosette.Object(), "TMP_Glyph", {160, 160}), "\u2605", 110, Color::White())
        .SetWordWrapping(false);
    for (int i = 0; i < 5; ++i) {
        Engine::SceneObject& marker = Marker(root, "IMG_Animal_" + std::to_string(i), 120, "\u2714",
                                             CollectionRarityLook::ColorOf(Api::rarity_plain));
        // Five markers 128 apart around the centre: x runs -256, -128, 0, 128, 256. Each disc is
        // 93.6 wide, so the outer edges reach 302.8 and stay inside the half width of 320.
        marker.TransformAs<RectTransform>().SetAnchoredPosition({-256.0f + 128.0f * i, -110});
        // Binds the disc's image, so Init recolours the disc while the tick on it stays white.
        view._items.emplace_back(marker.GetComponent<Engine::Image>());
    }
    return made;
}

void AddTo(CollectionSpriteCollectionsData& art) {
    using Api::CollectionItemRarity;
    // Each row ties a rarity to the addresses of its three fields in art, so the loop below can
    // assign through them. A new rarity needs one more row and its own fields.
    struct Uses {
        CollectionItemRarity rarity;
        const char* name;
        std::shared_ptr<Engine::SceneTemplate>* general;
        std::shared_ptr<Engine::SceneTemplate>* large;
        std::shared_ptr<Engine::SceneTemplate>* topHud;
    };
    const Uses uses[] = {
        {Api::rarity_plain, "Plain", &art._plainPetPrefab, &art._plainLargePetPrefab,
         &art._plainTopHudPetPrefab},
        {Api::rarity_silver, "Silver", &art._silverPetPrefab, &art._silverLargePetPrefab,
         &art._silverTopHudPetPrefab},
        {Api::rarity_gold, "Gold", &art._goldPetPrefab, &art._goldLargePetPrefab, &art._goldTopHudPetPrefab},
    };
    for (const Uses& use : uses) {
        *use.general = Build(std::string(use.name) + "Pet", use.rarity, 200, true);
        *use.large = Build(std::string(use.name) + "LargePet", use.rarity, 320, false);
        *use.topHud = Build(std::string(use.name) + "TopHudPet", use.rarity, 120, true);
    }
    art._unknownCompleteCollection = BuildUnknownCompleteCollection();
    art._unknownCollectionSet = CollectionSetTemplates::Build(5, 5);
    art._unknownCollectionSet10Items = CollectionSetTemplates::Build(10, 5);
    art._unknownCollectionSet12Items = CollectionSetTemplates::Build(12, 6);
}

}  // namespace Tovak::Application::Views::CollectionFigureTemplates
