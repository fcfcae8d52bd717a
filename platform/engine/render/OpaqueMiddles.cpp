/*
 * Rewrites a draw list so that a large opaque area inside a blended copy is drawn unblended, with
 * blended pieces around it. The pieces take the command's place in the list, so the order against
 * other commands stays the same.
 */
#include "platform/engine/render/DrawList.h"

namespace Tovak::Engine {

namespace {

// The command drawing only the part of its copy in piece (inside its target, unscaled), blended or not.
DrawList::Command Part(const DrawList::Command& copy, const SDL_Rect& piece, bool blended) {
    // The source moves by the same offset as the target, which is right only for an unscaled,
    // unflipped copy; CutOpaque checks both before it calls this.
    DrawList::Command part = copy;
    part.source.x += piece.x - copy.target.x;
    part.source.y += piece.y - copy.target.y;
    part.source.w = piece.w;
    part.source.h = piece.h;
    part.target = piece;
    part.opaque = blended ? SDL_Rect{} : piece;
    part.blend = blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    return part;
}

}  // namespace

void DrawList::CutOpaque() {
    split_.clear();
    for (const Command& command : commands_) {
        // A tint with alpha below 255 would let the background through even the opaque area, so
        // such a copy stays whole. Pieces made here do not pass again: middles are unblended and
        // rims have an empty opaque area.
        const bool cuttable = command.kind == Command::Kind::Copy && !command.flat &&
                              command.blend == SDL_BLENDMODE_BLEND && command.color.a == 255 &&
                              command.flip == 0 && command.source.w == command.target.w &&
                              command.source.h == command.target.h;
        const SDL_Rect shown = Intersect(command.target, command.clip);
        const SDL_Rect middle = cuttable ? Intersect(command.opaque, shown) : SDL_Rect{};
        if (Empty(middle) || std::int64_t{middle.w} * middle.h < OccluderPixels) {
            split_.push_back(command);
            continue;
        }
        // The rows above and below the middle, whole, and the columns beside it.
        const int right = middle.x + middle.w;
        const int bottom = middle.y + middle.h;
        // The four rims and the middle cover the shown area without overlap, so no pixel is
        // blended twice. For a shown area of 100 x 100 at 0, 0 and a middle of 50 x 60 at 10, 20,
        // they are 100 x 20 above, 100 x 20 below, 10 x 60 left and 40 x 60 right.
        const SDL_Rect rims[4] = {
            {shown.x, shown.y, shown.w, middle.y - shown.y},
            {shown.x, bottom, shown.w, shown.y + shown.h - bottom},
            {shown.x, middle.y, middle.x - shown.x, middle.h},
            {right, middle.y, shown.x + shown.w - right, middle.h},
        };
        for (const SDL_Rect& rim : rims) {
            if (!Empty(rim)) {
                split_.push_back(Part(command, rim, true));
            }
        }
        split_.push_back(Part(command, middle, false));
    }
    // Swapping leaves the old commands in split_, whose storage the next call clears and fills
    // again.
    commands_.swap(split_);
}

}  // namespace Tovak::Engine
