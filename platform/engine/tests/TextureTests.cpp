/*
 * Exercises textures from their bytes up to their loading from files. The first tests cover pixel
 * order, encoding and decoding, refused input and the shared white texture. The middle ones count
 * how often a deferred texture calls its paint function, since its pixels may be made late,
 * dropped and made again. The loader tests write small pictures to a temporary directory and pump
 * a test driver until the results have come back to the main thread. Errors are expected on the
 * console and not as exceptions, so a console capture counts them.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/graphics/TextureLoader.h"
#include "platform/engine/storage/Files.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/tasks/Task.h"

namespace Tovak::Engine {
namespace {

// A 3 x 2 picture: red, green, blue on the top row, then white, black and half-transparent grey.
std::shared_ptr<Texture> Sample() {
    // The colours differ in every pixel, so a flipped or mirrored picture cannot pass for the
    // right one. The grey pixel is there to carry an alpha other than full.
    auto texture = Texture::Create(3, 2, "Sample");
    texture->SetPixel(0, 1, Color::Red());
    texture->SetPixel(1, 1, Color::Green());
    texture->SetPixel(2, 1, Color::Blue());
    texture->SetPixel(0, 0, Color::White());
    texture->SetPixel(1, 0, Color::Black());
    texture->SetPixel(2, 0, Color::FromBytes(128, 128, 128, 128));
    return texture;
}

std::vector<std::uint8_t> Jpeg(const Texture& texture) {
    std::vector<std::uint8_t> bytes;
    // The writer hands over its output in pieces and may call back many times, so each piece is
    // appended. The 4 is the number of bytes per pixel of the source; the alpha among them is not
    // stored in a JPEG.
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            out->insert(out->end(), static_cast<std::uint8_t*>(data),
                        static_cast<std::uint8_t*>(data) + size);
        },
        &bytes, texture.Width(), texture.Height(), 4, texture.Pixels().data(), 100);
    return bytes;
}

TEST(TextureTests, PicturesRoundTripThroughPngAndDecodeFromJpeg) {
    const auto sample = Sample();
    // Pixels are stored top row first; y counts from the bottom.
    EXPECT_EQ(sample->Pixels()[0], 255);
    EXPECT_EQ(sample->Pixels()[1], 0);
    EXPECT_EQ(sample->GetPixel(1, 0), Color::Black());

    const auto png = Texture::Decode(sample->EncodeToPNG(), "Copy");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->Width(), 3);
    EXPECT_EQ(png->Height(), 2);
    // PNG loses nothing, so all bytes must be equal, the half-transparent pixel included.
    EXPECT_EQ(png->Pixels(), sample->Pixels());

    auto wide = Texture::Create(16, 8);
    // One even colour, because JPEG is lossy and edges between colours would shift the values. The
    // decoded pixel may still be off by 3 of 255, and its alpha is full since the format has none.
    wide->Fill(Color::FromBytes(200, 100, 50));
    const auto jpeg = Texture::Decode(Jpeg(*wide));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Width(), 16);
    EXPECT_EQ(jpeg->Height(), 8);
    const Color middle = jpeg->GetPixel(8, 4);
    EXPECT_NEAR(middle.r * 255, 200, 3);
    EXPECT_NEAR(middle.g * 255, 100, 3);
    EXPECT_NEAR(middle.b * 255, 50, 3);
    EXPECT_EQ(middle.a, 1);

    // LoadImage replaces the size and pixels.
    auto target = Texture::Create(1, 1);
    EXPECT_TRUE(target->LoadImage(sample->EncodeToPNG()));
    EXPECT_EQ(target->Width(), 3);
    EXPECT_EQ(target->GetPixel(2, 1), Color::Blue());
}

TEST(TextureTests, BytesThatAreNotAPictureAreRefusedWithAnError) {
    Core::ConsoleCapture console;
    const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_EQ(Texture::Decode(junk, "Junk"), nullptr);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "Junk"));

    // A truncated PNG, and a texture that keeps its pixels when its new ones do not decode.
    std::vector<std::uint8_t> truncated = Sample()->EncodeToPNG();
    truncated.resize(truncated.size() / 2);
    auto texture = Sample();
    EXPECT_FALSE(texture->LoadImage(truncated));
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->GetPixel(0, 1), Color::Red());
    EXPECT_FALSE(texture->LoadImage({}));
    // Four pixels need 2 * 2 * 4 = 16 bytes; three are refused, not padded.
    EXPECT_FALSE(texture->SetPixels(2, 2, std::vector<std::uint8_t>(3)));
    // One error for each refusal: the junk, the truncated file, the empty input and the wrong
    // pixel count.
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Error), 4u);
}

TEST(TextureTests, TheWhiteSentinelIsSharedAndCannotBeChanged) {
    const auto& white = Texture::White();
    EXPECT_EQ(white, Texture::White());
    // An ordinary texture of the same size is an object of its own, so code can recognise the
    // white one by comparing pointers.
    EXPECT_NE(Texture::Create(4, 4), white);
    EXPECT_EQ(white->GetPixel(3, 3), Color::White());
    Core::ConsoleCapture console;
    // Each of the next three calls is refused with one console line. Even a picture that would
    // decode is turned down, because a change here would reach every holder.
    white->SetPixel(0, 0, Color::Black());
    white->Destroy();
    EXPECT_FALSE(white->LoadImage(Sample()->EncodeToPNG()));
    EXPECT_FALSE(white->IsDestroyed());
    EXPECT_EQ(white->Width(), 4);
    EXPECT_EQ(white->GetPixel(0, 0), Color::White());
    EXPECT_EQ(console.Lines().size(), 3u);
}

TEST(TextureTests, ADestroyedTextureReadsAsGoneForEveryHolder) {
    auto texture = Sample();
    // A second pointer to the same texture. Destroy acts on the object and not on the pointer, so
    // the holder sees size 0, no pixels and a clear colour instead of dangling. A null pointer
    // also counts as not alive.
    const auto holder = texture;
    EXPECT_TRUE(IsAlive(holder));
    texture->Destroy();
    EXPECT_FALSE(IsAlive(holder));
    EXPECT_EQ(holder->Width(), 0);
    EXPECT_TRUE(holder->EncodeToPNG().empty());
    EXPECT_EQ(holder->GetPixel(0, 0), Color::Clear());
    EXPECT_FALSE(IsAlive(std::shared_ptr<Texture>()));
}

// A deferred texture knows its size at once and paints its pixels once, at their first use; one destroyed
// or given other pixels first never paints, and pixels of the wrong size leave it clear with an error.
TEST(TextureTests, ADeferredTexturePaintsOnceAtItsFirstUse) {
    int painted = 0;
    const auto paint = [&painted] {
        ++painted;
        // Exactly one painting for a 2 x 3 texture: 24 bytes, all 200. The counter next to it is
        // shared by the three textures below, so it stays at 1 only if the destroyed and the
        // replaced one do not paint.
        return std::vector<std::uint8_t>(2 * 3 * 4, 200);
    };
    auto texture = Texture::CreateDeferred(2, 3, "Deferred", paint);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 3);
    EXPECT_EQ(painted, 0);
    // The first use and so the moment of painting. The call to Pixels after it finds the pixels
    // there.
    EXPECT_EQ(texture->GetPixel(1, 2), Color::FromBytes(200, 200, 200, 200));
    EXPECT_EQ(texture->Pixels().size(), 24u);
    EXPECT_EQ(painted, 1);

    auto destroyed = Texture::CreateDeferred(2, 3, "Destroyed", paint);
    destroyed->Destroy();
    EXPECT_TRUE(destroyed->Pixels().empty());
    auto replaced = Texture::CreateDeferred(2, 3, "Replaced", paint);
    ASSERT_TRUE(replaced->SetPixels(1, 1, {1, 2, 3, 4}));
    EXPECT_EQ(replaced->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(painted, 1);

    Core::ConsoleCapture console;
    auto wrong = Texture::CreateDeferred(2, 2, "Wrong", [] { return std::vector<std::uint8_t>(3); });
    // The three bytes are dropped as a whole. The texture falls back to 2 * 2 * 4 = 16 zero bytes.
    EXPECT_EQ(wrong->Pixels(), std::vector<std::uint8_t>(16, 0));
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines().front().level, Core::ConsoleLevel::Error);
}

// A painted texture may let its pixels go and paints the same ones again at their next use, under the same
// version; pixels that anything changed, decoded or made pixels, pixels kept as painted and those not painted
// yet are kept.
TEST(TextureTests, APaintedTextureLetsItsPixelsGoOnlyWhileTheyAreAsPainted) {
    int painted = 0;
    const auto paint = [&painted] {
        ++painted;
        std::vector<std::uint8_t> rgba(2 * 3 * 4);
        for (std::size_t at = 0; at < rgba.size(); ++at) {
            // Gives each byte its own value, at most 23 * 9 = 207, so the comparison after the
            // second painting would notice any displaced byte.
            rgba[at] = static_cast<std::uint8_t>(at * 9);
        }
        return rgba;
    };
    auto texture = Texture::CreateDeferred(2, 3, "Painted", paint);
    // Nothing has been painted, so there is nothing to release. Neither this call nor HoldsPixels
    // may cause a painting, as the count of 1 below confirms.
    EXPECT_FALSE(texture->ReleasePainted());
    EXPECT_FALSE(texture->HoldsPixels());
    // A copy and not a reference, because the release below lets the texture's own pixels go.
    const std::vector<std::uint8_t> first = texture->Pixels();
    const std::uint64_t version = texture->Version();
    EXPECT_TRUE(texture->ReleasePainted());
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Pixels(), first);
    // The repainted pixels are the same, so the version must not move; to anyone comparing
    // versions the texture has not changed.
    EXPECT_EQ(texture->Version(), version);
    EXPECT_EQ(painted, 2);

    struct Case {
        const char* what;
        std::function<std::shared_ptr<Texture>()> make;
    };
    // Each entry makes a texture that must refuse the release: painting it again would lose a
    // change, or there is no paint function that could bring the pixels back, or it was asked to
    // keep them.
    const Case kept[] = {
        {"a changed pixel",
         [&] {
             auto changed = Texture::CreateDeferred(2, 3, "Changed", paint);
             changed->SetPixel(0, 0, Color::Red());
             return changed;
         }},
        {"a fill",
         [&] {
             auto filled = Texture::CreateDeferred(2, 3, "Filled", paint);
             filled->Fill(Color::Blue());
             return filled;
         }},
        {"new pixels",
         [&] {
             auto replaced = Texture::CreateDeferred(2, 3, "Replaced", paint);
             replaced->SetPixels(1, 1, {1, 2, 3, 4});
             return replaced;
         }},
        {"one kept as painted",
         [&] {
             auto held = Texture::CreateDeferred(2, 3, "Kept", paint);
             // Paints at once when nothing has been painted yet, which the next check shows, and
             // marks the pixels as not to be released.
             held->KeepPainted();
             EXPECT_TRUE(held->HoldsPixels());
             return held;
         }},
        {"a made texture", [] { return Sample(); }},
        {"a decoded texture", [] { return Texture::Decode(Sample()->EncodeToPNG()); }},
        {"the white texture", [] { return Texture::White(); }},
    };
    for (const Case& c : kept) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<Texture> held = c.make();
        const std::vector<std::uint8_t> pixels = held->Pixels();
        EXPECT_FALSE(held->ReleasePainted());
        EXPECT_TRUE(held->HoldsPixels());
        EXPECT_EQ(held->Pixels(), pixels);
    }

    // A painting of the wrong size is reported once and not tried again.
    Core::ConsoleCapture console;
    auto wrong = Texture::CreateDeferred(2, 2, "Wrong", [] { return std::vector<std::uint8_t>(3); });
    EXPECT_EQ(wrong->Pixels().size(), 16u);
    // The clear pixels that replaced the failed painting are kept. Releasing them would lead to a
    // new attempt and a second error at the next use.
    EXPECT_FALSE(wrong->ReleasePainted());
    EXPECT_EQ(console.Lines().size(), 1u);
}

// Textures asked to be painted ahead are painted one a call, in the order asked, and keep their pixels; one
// used before its turn is painted at its use, kept, and passed over, as is one gone meanwhile; a texture that
// holds its pixels already keeps them at once.
TEST(TextureTests, TexturesPaintedAheadArePaintedOneACallInTheirOrderAndKept) {
    // The queue of textures to paint ahead belongs to the class and not to this test. It is
    // emptied first so that the calls counted below meet only the textures asked for here.
    while (Texture::PaintOneAhead()) {
    }
    std::vector<std::string> painted;
    // The inner function captures the name by value, since it runs long after this call, when the
    // string behind the reference may be gone.
    const auto deferred = [&painted](const std::string& name) {
        return Texture::CreateDeferred(1, 1, name, [&painted, name] {
            painted.push_back(name);
            return std::vector<std::uint8_t>{1, 2, 3, 4};
        });
    };
    const auto first = deferred("first");
    const auto used = deferred("used");
    // Not const, so that it can be reset below. The request in the queue must not keep the texture
    // alive: if it did, "gone" would be painted in its turn.
    auto gone = deferred("gone");
    const auto last = deferred("last");
    const auto shown = deferred("shown");
    shown->Pixels();
    for (const std::shared_ptr<Texture>& texture : {first, used, gone, last, shown}) {
        Texture::KeepPaintedAhead(texture);
    }
    // Asking twice must not paint twice; "first" appears once in the final list.
    Texture::KeepPaintedAhead(first);
    EXPECT_FALSE(first->HoldsPixels()) << "painted ahead, not at once";
    EXPECT_FALSE(shown->ReleasePainted()) << "a painted texture is kept at once";

    used->Pixels();
    gone.reset();
    EXPECT_EQ(painted, (std::vector<std::string>{"shown", "used"}));
    EXPECT_TRUE(Texture::PaintOneAhead());
    EXPECT_EQ(painted.back(), "first");
    EXPECT_FALSE(last->HoldsPixels());
    // Passes over "used", which already has its pixels, and "gone", which no longer exists, and
    // paints "last" in the same call. Entries that need no painting do not use up a call.
    EXPECT_TRUE(Texture::PaintOneAhead());
    EXPECT_EQ(painted, (std::vector<std::string>{"shown", "used", "first", "last"}));
    EXPECT_FALSE(Texture::PaintOneAhead());
    for (const auto& texture : {first, used, last, shown}) {
        SCOPED_TRACE(texture->Name());
        EXPECT_FALSE(texture->ReleasePainted());
        EXPECT_TRUE(texture->HoldsPixels());
    }
}

// Built-in resources: a PNG avatar, a JPEG banner and a file that is not a picture.
class TextureLoaderTests : public ::testing::Test {
protected:
    // The JPEG is made from the same small sample, so its width of 3 identifies it. The three
    // bytes in Broken.png make a file that exists but does not decode.
    TextureLoaderTests() {
        Files::CreateDirectory(folder_ / "Avatars");
        Files::WriteAllBytes(folder_ / "Avatars/1.png", Sample()->EncodeToPNG());
        Files::WriteAllBytes(folder_ / "Banner.jpg", Jpeg(*Sample()));
        Files::WriteAllBytes(folder_ / "Broken.png", std::vector<std::uint8_t>{1, 2, 3});
    }

    // Has to stand before root_, which is a reference into it and is bound in the order of
    // declaration.
    Core::TempDirectory folder_;
    const std::filesystem::path& root_ = folder_.Path();
    Core::TestDriver driver_;
};

TEST_F(TextureLoaderTests, TexturesArriveOnTheMainThreadInALaterFrame) {
    TextureLoader loader(root_, driver_.Loop());
    Core::ConsoleCapture console;
    struct Result {
        std::string path;
        std::shared_ptr<Texture> texture;
        bool onMainThread;
    };
    std::vector<Result> results;
    // Two of the six load. The others fail in different ways: a file that does not decode, one
    // that is missing, a relative path that climbs out of the root and an absolute one.
    const std::vector<std::string> paths = {"Avatars/1.png", "Banner",           "Broken",
                                            "Missing.png",   "../Avatars/1.png", "/etc/passwd"};
    for (const std::string& path : paths) {
        // The results list is captured by reference and the path by value, because the callback
        // runs after the loop has moved on.
        loader.Load(path, [&results, &driver = driver_, path](std::shared_ptr<Texture> texture) {
            results.push_back({path, std::move(texture), driver.Loop().IsMainThread()});
        });
    }
    // Load must not deliver within the call. Until the driver pumps, all six requests are pending.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(loader.Pending(), 6u);
    ASSERT_TRUE(driver_.PumpIoUntil([&results] { return results.size() == 6; }));
    EXPECT_EQ(loader.Pending(), 0u);
    ASSERT_EQ(results[0].path, "Avatars/1.png");
    ASSERT_NE(results[0].texture, nullptr);
    EXPECT_EQ(results[0].texture->Pixels(), Sample()->Pixels());
    EXPECT_EQ(results[0].texture->Name(), "Avatars/1.png");
    // A name without its extension finds the JPEG.
    ASSERT_NE(results[1].texture, nullptr);
    EXPECT_EQ(results[1].texture->Width(), 3);
    for (const Result& result : results) {
        EXPECT_TRUE(result.onMainThread) << result.path;
        if (result.texture == nullptr) {
            EXPECT_EQ(result.texture, nullptr) << result.path;
            EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "\"" + result.path + "\""))
                << result.path;
        }
    }
    // One error for each of the four failures and none for the two pictures, so finding "Banner"
    // by trying extensions leaves no error behind.
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Error), 4u);
    EXPECT_TRUE(console.Contains("leads out of its directory"));
}

TEST_F(TextureLoaderTests, AnAwaitedLoadAndALoaderThatEndsFirst) {
    auto loader = std::make_unique<TextureLoader>(root_, driver_.Loop());
    std::shared_ptr<Texture> awaited;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named variable that lives longer than the task it returns.
    auto wait = [&]() -> Tasks::Task<void> { awaited = co_await loader->LoadAsync("Avatars/1.png"); };
    Tasks::Task<void> first = wait();
    ASSERT_TRUE(driver_.PumpIoUntil([&awaited] { return awaited != nullptr; }));
    EXPECT_EQ(awaited->Width(), 3);

    bool cancelled = false;
    auto late = [&]() -> Tasks::Task<void> {
        try {
            co_await loader->LoadAsync("Avatars/1.png");
        } catch (const Tasks::OperationCanceledException&) {
            cancelled = true;
        }
    };
    // The task runs up to the await and is suspended there. Nothing is pumped before the loader is
    // reset, so both this load and the callback one are still open at that point.
    Tasks::Task<void> second = late();
    int calls = 0;
    loader->Load("Avatars/1.png", [&calls](std::shared_ptr<Texture>) { ++calls; });
    // The loader ends before either result is delivered: the task is cancelled, the callback never runs.
    loader.reset();
    // Gives any late result the chance to arrive. The waiting task has to see its cancellation by
    // now, and the callback count must stay 0.
    driver_.PumpIo();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Tovak::Engine
