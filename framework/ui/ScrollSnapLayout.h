#pragma once

#include <vector>

#include "framework/ui/ScrollDirection.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::Framework {

// The pages of a snapping scroll view: how many there are and where its container stands at each, found
// by moving the scroll rect to both ends; which page the container is at; the snapping step towards a
// target. Shared by ScrollSnapView and SimpleScrollSnapView.
struct ScrollSnapLayout {
    ScrollDirection direction = ScrollDirection::Horizontal;
    int pages = 0;
    int startingPage = 0;
    std::vector<Engine::Vector3> pageAnchorPositions;
    float listContainerMinPosition = 0;
    float listContainerMaxPosition = 0;
    float listContainerSize = 0;
    Engine::Vector2 listContainerCachedSize;
    float internalItemSize = 0;
    int itemsCount = 0;

    // Snapping and the drag in progress.
    Engine::Vector3 lerpTarget;
    bool lerp = false;
    bool startDrag = true;
    Engine::Vector3 positionOnDragStart;
    int pageOnDragStart = 0;
    bool fastSwipeTimer = false;
    int fastSwipeCounter = 0;
    int fastSwipeTarget = 10;
    bool fastSwipe = false;

    bool Vertical() const { return direction == ScrollDirection::Vertical; }
    // The container's direct children that are active in the hierarchy.
    static std::vector<Engine::RectTransform*> ActiveItems(const Engine::RectTransform& container);

    // Lays the pages out when the container's size changed: pages := items − visible + 1 (at least 1),
    // or one per item; the anchors between the scroll rect's ends. False when nothing was laid out (the
    // size unchanged, or no items), so that the caller raises no page change.
    bool Update(Engine::ScrollRect& scroll, Engine::RectTransform& container, int itemsVisibleAtOnce,
                bool pagePerItem);
    // The page nearest the container's position, halves to the even page; 0 for a container of no size.
    int CurrentPage(const Engine::RectTransform& container) const;
    // Moves the scroll rect to the starting page.
    void ResetPage(Engine::ScrollRect& scroll) const;
    Engine::Vector3 Anchor(int page) const;
    void StartLerp(Engine::Vector3 target) {
        lerpTarget = target;
        lerp = true;
    }
    // Begin drag: the fast-swipe timer restarts; the drag's start and its page are kept.
    void BeginDrag(Engine::Vector2 pointer, int currentPage);
    // A drag step: snapping stops; true when the begin-drag step is due (the first step of a drag).
    bool Drag();
    // The end of a drag: its distance towards the later pages. With fastSwipes, sets fastSwipe when it
    // took at most 10 frames and went past the threshold.
    float EndDrag(Engine::Vector2 pointer, bool fastSwipes, int threshold);
    // The frame's snapping step (arrived: it reached the target) and the fast-swipe frame count; true when
    // the container is within 10 of the target, so the page change is due.
    bool Step(Engine::RectTransform& container, float deltaTime, bool& arrived);
    // Moves the container a step of the frame's time × 7.5 of the way to the target; true once it is
    // there (within 0.001, then set exactly).
    static bool Lerp(Engine::RectTransform& container, Engine::Vector3 target, float deltaTime);
    // The scrollbar of the direction, when there is one.
    Engine::Scrollbar* DirectionScrollbar(const Engine::ScrollRect& scroll) const;
};

}  // namespace Tovak::Framework
