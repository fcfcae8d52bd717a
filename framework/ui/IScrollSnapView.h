#pragma once

namespace Tovak::Framework {

// What a snapping scroll view's scrollbar helper drives.
class IScrollSnapView {
public:
    virtual ~IScrollSnapView() = default;

    virtual void ChangePage(int page) = 0;
    virtual void SetLerp(bool value) = 0;
    virtual int CurrentPage() = 0;
    virtual void StartScreenChange() = 0;
};

}  // namespace Tovak::Framework
