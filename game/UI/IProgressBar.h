#pragma once
// A progress bar a screen can fill, animate and fade.
#include "engine/tween/Tween.h"

class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual void SetProgress(float progress) = 0;
    virtual eng::Tween Show() = 0;
    virtual void ShowImmediate() = 0;
    virtual eng::Tween Hide() = 0;
    virtual void HideImmediate() = 0;
    virtual void ChangeProgress(float progress) = 0;
};
