#include "platform/engine/render/HeadlessTarget.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/core/Console.h"

namespace Tovak::Engine {

std::unique_ptr<HeadlessTarget> HeadlessTarget::Create(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The pixels from calloc, which hands a frame-sized block as fresh zero pages without writing them (SDL's
    // own surface would clear 8 MB that the first frame's clear writes again).
    void* pixels = std::calloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 4);
    SDL_Surface* surface = pixels == nullptr ? nullptr
                                             : SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32,
                                                                                  width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Core::Console::Error(std::string("No off-screen surface to draw on: ") + SDL_GetError());
        std::free(pixels);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Core::Console::Error(std::string("No software renderer for the off-screen surface: ") +
                             SDL_GetError());
        SDL_FreeSurface(surface);
        std::free(pixels);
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
    std::free(pixels);
}

}  // namespace Tovak::Engine
