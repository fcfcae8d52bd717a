/*
 * Measures where a scroll view's container stands at each page and moves it there frame by frame.
 * Update has to run first, since CurrentPage, Anchor and ResetPage all read the page count, ends
 * and spacing it stores. BeginDrag, Drag and EndDrag follow one drag and judge whether it was a
 * fast swipe, using the frames that Step counts. Step also carries out the snap that StartLerp set
 * up, until it arrives or a drag stops it.
 */
#include "framework/ui/ScrollSnapLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

std::vector<Engine::RectTransform*> ScrollSnapLayout::ActiveItems(const Engine::RectTransform& container) {
    std::vector<Engine::RectTransform*> items;
    for (Engine::SceneObject* child : container.Object().Children()) {
        if (child->ActiveInHierarchy()) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&child->Transform())) {
                items.push_back(rect);
            }
        }
    }
    return items;
}

bool ScrollSnapLayout::Update(Engine::ScrollRect& scroll, Engine::RectTransform& container,
                              int itemsVisibleAtOnce, bool pagePerItem) {
    // Measuring moves the scroll rect, so it is done only after a size change; the number of items
    // is not compared.
    if (container.Size() == listContainerCachedSize) {
        return false;
    }
    const int count = static_cast<int>(ActiveItems(container).size());
    itemsCount = 0;
    pageAnchorPositions.resize(static_cast<std::size_t>(count));
    if (count > 0) {
        // With 5 items and 3 visible there are 3 pages; with 2 items and 3 visible, 1.
        pages = pagePerItem ? count : std::max(count - itemsVisibleAtOnce + 1, 1);
        if (Vertical()) {
            scroll.SetVerticalNormalizedPosition(1);
            listContainerMinPosition = container.LocalPosition().y;
            scroll.SetVerticalNormalizedPosition(0);
            listContainerMaxPosition = container.LocalPosition().y;
        } else {
            scroll.SetHorizontalNormalizedPosition(0);
            listContainerMaxPosition = container.LocalPosition().x;
            scroll.SetHorizontalNormalizedPosition(1);
            listContainerMinPosition = container.LocalPosition().x;
        }
        // The measuring leaves the container at its far end, so the caller has to put it back, as
        // with ResetPage. With horizontal ends at 0 and -1200 and 3 pages, the spacing is 600 and
        // the anchors are 0, -600 and -1200.
        listContainerSize = listContainerMaxPosition - listContainerMinPosition;
        internalItemSize = listContainerSize / static_cast<float>(std::max(pages - 1, 1));
        const Engine::Vector3 position = container.LocalPosition();
        pageAnchorPositions.resize(static_cast<std::size_t>(std::max(pages, count)));
        for (int page = 0; page < pages; ++page) {
            const float step = static_cast<float>(page) * internalItemSize;
            pageAnchorPositions[static_cast<std::size_t>(page)] =
                Vertical() ? Engine::Vector3(position.x, listContainerMinPosition + step, position.z)
                           : Engine::Vector3(listContainerMaxPosition - step, position.y, position.z);
        }
        startingPage = std::min(startingPage, pages);
    }
    itemsCount = count;
    // Stored for an empty container too, so it is not measured again until its size changes.
    listContainerCachedSize = container.Size();
    return count > 0;
}

int ScrollSnapLayout::CurrentPage(const Engine::RectTransform& container) const {
    const Engine::Vector3 position = container.LocalPosition();
    // Counted from the first page's end on either axis. With a spacing of 600, an offset of 700
    // gives page 1, 300 (exactly half) gives page 0 and 900 gives page 2.
    float offset = Vertical() ? position.y - listContainerMinPosition : listContainerMaxPosition - position.x;
    offset = std::clamp(offset, 0.0f, std::max(listContainerSize, 0.0f));
    const float page = internalItemSize != 0 ? std::nearbyint(offset / internalItemSize) : 0;
    // Saturating, as a float's conversion to int: no page for a container of no size.
    if (!std::isfinite(page)) {
        return 0;
    }
    return std::clamp(static_cast<int>(page), 0, std::max(pages, 0));
}

void ScrollSnapLayout::ResetPage(Engine::ScrollRect& scroll) const {
    float position = 0;
    if (pages >= 2) {
        const auto last = static_cast<float>(pages - 1);
        // The vertical scale runs backwards: of 3 pages, page 0 is at 1 vertically but at 0
        // horizontally, and page 1 is at 0.5 on both.
        position = Vertical() ? (last - static_cast<float>(startingPage)) / last
                              : static_cast<float>(startingPage) / last;
    }
    if (Vertical()) {
        scroll.SetVerticalNormalizedPosition(position);
    } else {
        scroll.SetHorizontalNormalizedPosition(position);
    }
}

Engine::Vector3 ScrollSnapLayout::Anchor(int page) const {
    if (page < 0 || page >= static_cast<int>(pageAnchorPositions.size())) {
        // A page without an anchor yields the zero vector instead of a read past the end.
        return {};
    }
    return pageAnchorPositions[static_cast<std::size_t>(page)];
}

bool ScrollSnapLayout::Lerp(Engine::RectTransform& container, Engine::Vector3 target, float deltaTime) {
    // At 60 frames a second t is 0.125, so 600 units shrink to 525 in the first step. Each step
    // covers a share of what is left, which is why arrival needs the small cut-off below.
    const float t = std::clamp(deltaTime * 7.5f, 0.0f, 1.0f);
    const Engine::Vector3 position = Engine::Vector3::Lerp(container.LocalPosition(), target, t);
    if (Engine::Vector3::Distance(position, target) < 0.001f) {
        container.SetLocalPosition(target);
        return true;
    }
    container.SetLocalPosition(position);
    return false;
}

void ScrollSnapLayout::BeginDrag(Engine::Vector2 pointer, int currentPage) {
    fastSwipeCounter = 0;
    fastSwipeTimer = true;
    positionOnDragStart = {pointer.x, pointer.y, 0};
    pageOnDragStart = currentPage;
}

bool ScrollSnapLayout::Drag() {
    lerp = false;
    if (!startDrag) {
        return false;
    }
    startDrag = false;
    return true;
}

float ScrollSnapLayout::EndDrag(Engine::Vector2 pointer, bool fastSwipes, int threshold) {
    startDrag = true;
    // Positive means towards later pages: a horizontal drag from 500 to 350 gives 150, which is
    // past a threshold of 100.
    const float delta = Vertical() ? pointer.y - positionOnDragStart.y : positionOnDragStart.x - pointer.x;
    if (fastSwipes) {
        fastSwipe = false;
        fastSwipeTimer = false;
        fastSwipe = fastSwipeCounter <= fastSwipeTarget && std::fabs(delta) > static_cast<float>(threshold);
    }
    return delta;
}

bool ScrollSnapLayout::Step(Engine::RectTransform& container, float deltaTime, bool& arrived) {
    arrived = false;
    bool near = false;
    if (lerp) {
        arrived = Lerp(container, lerpTarget, deltaTime);
        lerp = !arrived;
        // Measured after the move, so the frame of arrival counts as near as well.
        near = Engine::Vector3::Distance(container.LocalPosition(), lerpTarget) < 10;
    }
    if (fastSwipeTimer) {
        ++fastSwipeCounter;
    }
    return near;
}

Engine::Scrollbar* ScrollSnapLayout::DirectionScrollbar(const Engine::ScrollRect& scroll) const {
    return Vertical() ? scroll.VerticalScrollbar() : scroll.HorizontalScrollbar();
}

}  // namespace Tovak::Framework
