/*
 * Checks the avatar views for the canvas and for the world: how a frame item turns into a sprite,
 * a colour and a decoration, and what stays visible when a picture is absent or fails to load. The
 * tests share a fixture that binds a fake lookup of unlockables and an ImageService, which sits on
 * a fake HTTP service, into a child injection container. Views are created through that container,
 * and the tests point the views' image fields at objects they built themselves. The last test
 * hands image handles to the view directly, so that it can count how often each is released.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/avatars/ProfileAvatarSpriteRendererView.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/images/ImageService.h"
#include "framework/tests/PopUpFixture.h"
#include "platform/core/Random.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

using Testing::PopUpFixture;

// A handle that never loads and counts its releases.
class CountingHandle final : public IImageHandle {
public:
    const std::string& Uri() const override { return uri; }
    bool IsLoaded() const override { return false; }
    bool IgnoreCache() const override { return false; }
    void SetIgnoreCache(bool) override {}
    std::shared_ptr<Engine::Sprite> Sprite() override { return nullptr; }
    std::shared_ptr<Engine::Texture> Texture() const override { return nullptr; }
    // Completes at once without an error although Sprite() stays null, so a view sees a finished
    // load that brought no picture.
    Rx::Observable<Rx::Unit> Load() override { return Rx::Observable<>::ReturnUnit(); }
    void Release() override { ++releases; }

    std::string uri = "https://cdn.example.test/missing.png";
    int releases = 0;
};

// Adds the avatar views' services to the pop-up fixture. The fakes are kept as concrete pointers,
// so a test can still fill them after they have been bound.
struct AvatarFixture : PopUpFixture {
    std::shared_ptr<FakeUnlockablesService> unlockables = std::make_shared<FakeUnlockablesService>();
    std::shared_ptr<FakeHttpApiRequestService> http = std::make_shared<FakeHttpApiRequestService>();
    // The random 64-bit suffix gives each fixture its own folder, so runs that overlap don't read
    // or delete each other's files.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("vandrel-avatars-" + std::to_string(Core::Random::Shared().NextUInt64()));
    std::shared_ptr<ImageService> images;
    std::shared_ptr<Engine::Sprite> layoutPicture = Engine::DrawnSprites::Find("Icons/Smile");

    AvatarFixture() {
        // A child context with the avatar views' services.
        child = context->CreateChild("Avatars");
        // The service is created and initialised before it is bound, and both bindings are in
        // place before the child context starts.
        images = std::make_shared<ImageService>(http, nullptr, ApplicationAssetCollection{},
                                                ImageServiceSettings{folder});
        images->Initialize();
        // The cast gives the binding a pointer of the interface type that shares ownership with
        // the fixture's member. The views therefore read the same object that the tests fill
        // later.
        child->Container().Bind<IUnlockablesService>().FromInstance(
            std::static_pointer_cast<IUnlockablesService>(unlockables));
        child->Container().Bind<IImageViewModel>().FromInstance(
            std::static_pointer_cast<IImageViewModel>(images));
        child->Start();
    }
    // The image service is disposed before its folder is deleted. With the error_code overload a
    // failed deletion is ignored instead of throwing out of the destructor.
    ~AvatarFixture() {
        images->Dispose();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    template <class T>
    T& Add(Engine::SceneObject& object) {
        // Injects from the child container, since the bindings above were made there and not in
        // the parent context.
        return Engine::AddInjectedComponent<T>(object, child->Container());
    }
    // Skips children already marked as destroyed, because such an object can stay in its parent's
    // list until a frame has run. ChildCount() would count it as well.
    static std::size_t LiveChildren(const Engine::SceneObject& object) {
        std::size_t count = 0;
        for (Engine::SceneObject* child : object.Children()) {
            count += child->IsDestroyed() ? 0 : 1;
        }
        return count;
    }

    // Declared last, so it is destroyed first, while the bound services and the parent context in
    // the base class still exist.
    std::unique_ptr<Di::Context> child;
};

// Follows one view through a frame with a decoration, a frame without one, and an item that has no
// frame at all.
TEST(AvatarViewTests, AnUnlockableFrameBringsExactlyOneDecorationAndAPlainFrameNone) {
    AvatarFixture f;
    auto frameSprite = Engine::DrawnSprites::Find("UI/Ring");
    // Frames are looked up by item type and id together. Only id 7 also gets a template below, so
    // Frame 7 has a decoration and PlayerFrameMint 0 has none.
    f.unlockables->frames[{static_cast<int>(Api::Frame), 7}] =
        AvatarFrame{frameSprite, Engine::Color::White()};
    f.unlockables->frames[{static_cast<int>(Api::PlayerFrameMint), 0}] =
        AvatarFrame{frameSprite, Engine::Color::FromBytes(152, 255, 204)};
    f.unlockables->templates[{7, true}] =
        Engine::SceneTemplate::Build("Sparkles", [](Engine::SceneObject&) {});

    Engine::SceneObject& object = f.canvas.CreateChild<Engine::RectTransform>("Avatar").Object();
    auto& view = f.Add<ProfileAvatarView>(object);
    auto& frameImage =
        object.CreateChild<Engine::RectTransform>("Frame").Object().AddComponent<Engine::Image>();
    // The field is set after injection has already run, so the view can't rely on having its frame
    // image at that time.
    view._frameImage = &frameImage;

    view.SetFrame(Api::Frame, 7);
    // Setting the same frame again must not stack a second copy of the decoration: one live child
    // remains after both calls.
    view.SetFrame(Api::Frame, 7);
    EXPECT_EQ(AvatarFixture::LiveChildren(frameImage.Object()), 1u);
    EXPECT_EQ(frameImage.Sprite(), frameSprite);
    // The decoration of the former frame must count as destroyed as soon as the call returns,
    // before any frame has run.
    view.SetFrame(Api::PlayerFrameMint, 0);
    EXPECT_EQ(AvatarFixture::LiveChildren(frameImage.Object()), 0u);
    EXPECT_EQ(frameImage.Color(), Engine::Color::FromBytes(152, 255, 204));
    // One frame lets the deferred destruction finish, after which the object has also left the
    // child list.
    f.Frames(1);
    EXPECT_EQ(frameImage.Object().ChildCount(), 0u);
    // An item without a frame sprite draws no frame, not a plain white square; a frame again shows.
    view.SetFrame(Api::ItemId(0), 0);
    // This image never had a sprite of its own to fall back on, so it is switched off. In the next
    // test the image brings a ring, and there it stays on.
    EXPECT_FALSE(frameImage.Enabled());
    view.SetFrame(Api::PlayerFrameMint, 0);
    EXPECT_TRUE(frameImage.Enabled());
}

// A layout's own ring stays for an item without a frame picture, on the canvas and in the world, and a frame
// with a picture replaces it until then.
TEST(AvatarViewTests, AFrameWithoutAPictureKeepsTheLayoutsRing) {
    AvatarFixture f;
    const auto frameSprite = Engine::DrawnSprites::Find("UI/Frame");
    const auto ringSprite = Engine::DrawnSprites::Find("UI/Ring");
    // Both the picture and the colour differ from the ring's, so the checks below can tell whether
    // each of them was restored.
    f.unlockables->frames[{static_cast<int>(Api::PlayerFrameMint), 0}] = AvatarFrame{frameSprite, Engine::Color::Green()};
    const Engine::Color gold = Engine::Color::FromBytes(255, 213, 79);

    Engine::SceneObject& object = f.canvas.CreateChild<Engine::RectTransform>("Avatar").Object();
    auto& view = f.Add<ProfileAvatarView>(object);
    auto& ring = object.CreateChild<Engine::RectTransform>("Ring").Object().AddComponent<Engine::Image>();
    // The ring gets its sprite and colour before the first SetFrame, because after that call the
    // image carries the frame's picture and the layout's values could no longer be read from it.
    ring.SetSprite(ringSprite);
    ring.SetColor(gold);
    view._frameImage = &ring;
    view.SetFrame(Api::PlayerFrameMint, 0);
    EXPECT_EQ(ring.Sprite(), frameSprite);
    // No entry exists for this item. The image has to go from the green frame back to the golden
    // ring, in sprite and colour alike.
    view.SetFrame(Api::ItemId(0), 0);
    EXPECT_TRUE(ring.Enabled());
    EXPECT_EQ(ring.Sprite(), ringSprite);
    EXPECT_EQ(ring.Color(), gold);

    Engine::SceneObject& world = f.canvas.CreateChild("WorldAvatar");
    auto& worldView = f.Add<ProfileAvatarSpriteRendererView>(world);
    auto& renderer = world.CreateChild("Ring").AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(ringSprite);
    worldView._frameImage = &renderer;
    // Here the item without a picture comes first, with no earlier frame to undo, and the sprite
    // set by the layout must survive.
    worldView.SetFrame(Api::ItemId(0), 0);
    EXPECT_EQ(renderer.Sprite(), ringSprite);
}

TEST(AvatarViewTests, AnAvatarWhosePictureFailsShowsTheLayoutPicture) {
    AvatarFixture f;
    const std::string address = "https://cdn.example.test/broken.png";
    // A request for this address ends in an error instead of a texture, which stands for a failed
    // download.
    f.http->images[address] =
        Rx::Observable<>::Throw<std::shared_ptr<Engine::Texture>>(std::runtime_error("404"));
    auto avatarTemplate = Engine::SceneTemplate::Create<Engine::RectTransform>("Avatar");
    Engine::SceneObject& root = avatarTemplate->Root();
    auto& layoutImage =
        root.CreateChild<Engine::RectTransform>("Picture").Object().AddComponent<Engine::Image>();
    layoutImage.SetSprite(f.layoutPicture);
    const Engine::Color tint(0.4f, 0.2f, 0.6f, 1);
    layoutImage.SetColor(tint);
    // The image is assigned on the template, so the instance made below starts with a layout
    // picture and a tint.
    root.AddComponent<ProfileView>()._avatarImage = &layoutImage;
    auto view = f.child->Container().InstantiateComponent<ProfileView>(*avatarTemplate, &f.canvas);
    // Read through the view and not through layoutImage, which belongs to the template and not to
    // the instance.
    const Engine::Image& shown = *view->_avatarImage;

    // A picture in its own colours (a tint would turn an orange star brown), a white drawn shape and the
    // layout's face with the layout's tint.
    const std::shared_ptr<Engine::Sprite> picture = Engine::Sprite::FromTexture(Engine::Texture::White());
    view->SetIcon(picture);
    EXPECT_EQ(view->GetIcon(), picture);
    EXPECT_EQ(shown.Color(), Engine::Color::White());
    view->SetIcon(Engine::DrawnSprites::Find("Icons/Coin"));
    EXPECT_EQ(shown.Color(), Engine::Color::White()) << "the coin is drawn in its colours";
    view->SetIcon(Engine::DrawnSprites::Find("Icons/Star"));
    EXPECT_EQ(view->GetIcon(), Engine::DrawnSprites::Find("Icons/Star"));
    EXPECT_EQ(shown.Color(), tint) << "a white shape takes the layout's colour";
    // The failed download brings back the layout's picture and, with it, the tint. The star set
    // just before must not remain.
    view->SetIcon(address);
    EXPECT_EQ(view->GetIcon(), f.layoutPicture);
    EXPECT_EQ(shown.Color(), tint);
    // The view still holds its handle after the failure. Only a new request, or an empty address
    // as below, gives it up.
    EXPECT_EQ(f.images->HandleCount(), 1u);
    view->SetIcon("");
    EXPECT_EQ(view->GetIcon(), f.layoutPicture) << "an empty address keeps the picture";
    EXPECT_EQ(f.images->HandleCount(), 0u) << "and ends the request, releasing its handle";
}

// Covers the ownership rule for handles: the view releases a handle once, either when another
// replaces it or when the view is destroyed.
TEST(AvatarViewTests, TheWorldAvatarHoldsOneReferenceAndShowsItsDefaultWhenThePictureFails) {
    AvatarFixture f;
    Engine::SceneObject& object = f.scene.CreateObject("Leaderboard");
    auto templateObject = Engine::SceneTemplate::Build("Avatar", [&](Engine::SceneObject& root) {
        auto& renderer = root.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(f.layoutPicture);
        auto& loadingObject = root.CreateChild("Loading");
        auto& avatar = root.AddComponent<ProfileAvatarSpriteRendererView>();
        avatar._avatarImage = &renderer;
        avatar._loading = &loadingObject;
    });
    auto copy =
        f.child->Container().InstantiateComponent<ProfileAvatarSpriteRendererView>(*templateObject, &object);
    auto first = std::make_shared<CountingHandle>();
    auto second = std::make_shared<CountingHandle>();
    // The load ends without a sprite, so the layout's picture stays and the loading object is
    // switched off instead of waiting for ever.
    copy->SetAvatarImage(first);
    auto* renderer = copy->Object().GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(renderer->Sprite(), f.layoutPicture);
    EXPECT_FALSE(copy->Object().Find("Loading")->ActiveSelf());
    copy->SetAvatarImage(second);
    // Taking the second handle releases the first, while the second stays held because it is now
    // in use.
    EXPECT_EQ(first->releases, 1);
    EXPECT_EQ(second->releases, 0);
    // The template assigns only the picture and the loading object, and setting a level on such a
    // view must not disturb the handle.
    copy->SetLevel(12);
    copy->Object().DestroyImmediate();
    // Destruction releases only the current handle. A count of 2 here would mean that the replaced
    // one was given back twice.
    EXPECT_EQ(first->releases, 1);
    EXPECT_EQ(second->releases, 1);
}

}  // namespace
}  // namespace Tovak::Framework
