#include "platform/engine/render/HeadlessTarget.h"

#include <SDL.h>

#include <string>

#include "platform/core/Console.h"

namespace Tovak::Engine {

std::unique_ptr<HeadlessTarget> HeadlessTarget::Create(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Core::Console::Error(std::string("No off-screen surface to draw on: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Core::Console::Error(std::string("No software renderer for the off-screen surface: ") +
                             SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<HeadlessTarget>(new HeadlessTarget(surface, renderer, width, height));
}

HeadlessTarget::HeadlessTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height)
    : surface_(surface), renderer_(renderer), width_(width), height_(height) {}

HeadlessTarget::~HeadlessTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

}  // namespace Tovak::Engine
