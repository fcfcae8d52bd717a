#include "platform/engine/render/HeadlessTarget.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdint>
#include <string>

#include "platform/core/Console.h"

namespace Tovak::Engine {

namespace {

// The frame's pixels are anonymous pages of their own, zero without being written (SDL's own surface would
// clear 8 MB that the first frame's clear writes again), on huge-page boundaries and marked for huge pages:
// a frame is written whole from the first frame on, so it faults in as four 2 MB pages where the system
// gives them instead of two thousand small ones. Where it gives none, the pages are small, as before.
constexpr std::size_t HugePage = std::size_t{2} << 20;

std::size_t MappedSize(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

// Null when the system has no memory for the frame.
void* MapPixels(std::size_t bytes) {
    const std::size_t size = MappedSize(bytes);
    // One huge page more than the frame, so that an aligned start lies inside; the rest is unmapped.
    void* mapped = mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (begin + HugePage - 1) / HugePage * HugePage;
    const std::uintptr_t end = begin + size + HugePage;
    if (start > begin) {
        munmap(mapped, start - begin);
    }
    if (end > start + size) {
        munmap(reinterpret_cast<void*>(start + size), end - (start + size));
    }
    madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(start);
}

void UnmapPixels(void* pixels, std::size_t bytes) {
    if (pixels != nullptr) {
        munmap(pixels, MappedSize(bytes));
    }
}

std::size_t FrameBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

std::unique_ptr<HeadlessTarget> HeadlessTarget::Create(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    void* pixels = MapPixels(FrameBytes(width, height));
    SDL_Surface* surface = pixels == nullptr
                               ? nullptr
                               : SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                                    SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Core::Console::Error(std::string("No off-screen surface to draw on: ") +
                             (pixels == nullptr ? "no memory for its pixels" : SDL_GetError()));
        UnmapPixels(pixels, FrameBytes(width, height));
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Core::Console::Error(std::string("No software renderer for the off-screen surface: ") +
                             SDL_GetError());
        SDL_FreeSurface(surface);
        UnmapPixels(pixels, FrameBytes(width, height));
        return nullptr;
    }
    return std::unique_ptr<HeadlessTarget>(new HeadlessTarget(surface, renderer, width, height));
}

HeadlessTarget::HeadlessTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height)
    : surface_(surface), renderer_(renderer), width_(width), height_(height) {}

HeadlessTarget::~HeadlessTarget() {
    SDL_DestroyRenderer(renderer_);
    void* pixels = surface_->pixels;
    SDL_FreeSurface(surface_);
    UnmapPixels(pixels, FrameBytes(width_, height_));
}

}  // namespace Tovak::Engine
