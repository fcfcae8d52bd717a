// The off-screen target's frame: its own pages, sized to the frame whatever the size, zero until drawn.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/render/HeadlessTarget.h"

namespace Tovak::Engine {
namespace {

struct Size {
    int width;
    int height;
};

// Sizes under, at and just over the 2 MB the frame's pages are laid out by, and the reference frame.
const std::vector<Size> Sizes = {{1, 1}, {7, 3}, {1024, 512}, {1024, 513}, {1080, 1920}};

std::vector<std::uint8_t> Pixel(const std::vector<std::uint8_t>& pixels, const HeadlessTarget& target, int x,
                                int y) {
    // Rows follow each other without padding, four bytes to a pixel, of which the first three are
    // returned. In a 7 x 3 frame the pixel (6, 2) starts at (2 * 7 + 6) * 4 = 80 of 84 bytes.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(target.PixelWidth()) + static_cast<std::size_t>(x)) *
        4;
    return {pixels.begin() + static_cast<std::ptrdiff_t>(at), pixels.begin() + static_cast<std::ptrdiff_t>(at + 3)};
}

TEST(HeadlessTargetTest, AFreshFrameIsBlackAndEveryPixelToTheLastIsDrawn) {
    // At four bytes a pixel, 1024 x 512 takes 2,097,152 bytes, exactly 2 MB; the 513th row adds
    // 4,096 and spills over that boundary.
    for (const Size size : Sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        const std::unique_ptr<HeadlessTarget> target = HeadlessTarget::Create(size.width, size.height);
        ASSERT_NE(target, nullptr);
        const std::vector<std::uint8_t> fresh = target->ReadPixels();
        ASSERT_EQ(fresh.size(), static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
        std::size_t lit = 0;
        for (std::size_t at = 0; at < fresh.size(); at += 4) {
            // The fourth byte of each pixel is left out, so the check says nothing about alpha.
            lit += (fresh[at] | fresh[at + 1] | fresh[at + 2]) != 0 ? 1 : 0;
        }
        EXPECT_EQ(lit, 0u);

        SDL_Renderer* renderer = target->Renderer();
        SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 200, 100, 50, 255);
        // The very last pixel gets its own colour, so a frame whose memory ended early would show
        // it.
        SDL_RenderDrawPoint(renderer, size.width - 1, size.height - 1);
        // SDL may queue drawing commands, so they are flushed before the pixels are read.
        SDL_RenderFlush(renderer);
        const std::vector<std::uint8_t> drawn = target->ReadPixels();
        // In the 1 x 1 frame the first pixel is also the last, and the point has covered the clear
        // colour there.
        if (size.width * size.height > 1) {
            EXPECT_EQ(Pixel(drawn, *target, 0, 0), (std::vector<std::uint8_t>{10, 20, 30}));
        }
        EXPECT_EQ(Pixel(drawn, *target, size.width - 1, size.height - 1), (std::vector<std::uint8_t>{200, 100, 50}));
    }
}

}  // namespace
}  // namespace Tovak::Engine
