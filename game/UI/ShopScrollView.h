#pragma once
// The pager behind a shop list: its pages side by side inside the viewport, one viewport width
// W apart. A horizontal drag moves every page together and on release snaps to the next or the
// previous page once it covered W/6; a vertical drag scrolls the current page, glides on with
// friction after the release and springs back past an end. A row of toggles shows the current
// page and jumps to a tapped one. Every page change is reported through onContentChange.
// A component on the list's object; the object owns it. The slide and the spring-back belong
// to this pager: another pager's drag never stops them.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/task/CancellationTokenSource.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Toggle.h"

class ShopScrollView : public eng::Component,
                       public eng::IBeginDragHandler,
                       public eng::IDragHandler,
                       public eng::IEndDragHandler {
public:
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float SpringSeconds = 0.3f;
    static constexpr float FrictionInside = 0.05f;
    static constexpr float FrictionBeyond = 0.6f;

    std::vector<eng::Handle<eng::RectTransform>> contents;
    eng::Handle<eng::RectTransform> viewport;
    std::vector<eng::Handle<eng::Toggle>> toggles;
    eng::Sprite* toggleOnSprite = nullptr;
    eng::Sprite* toggleOffSprite = nullptr;
    int currentContentIndex = 0;
    bool verticalLock = false;
    bool horizontalLock = false;
    eng::Signal<int> onContentChange;

    eng::RectTransform* currentContent() const;
    // Reports the current page.
    void InvokeContentChange();
    // Jumps (slides) to `page` and reports it; an index outside the pages is clamped.
    void ChangeCurrentPage(int page);
    bool IsGliding() const { return m_Gliding; }

    void OnBeginDrag(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnEndDrag(eng::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Width() const;
    void Snap();
    void Slide();
    void RefreshToggles();
    void OnToggle(bool isOn);
    void StopGlide();
    void KillSlide();
    void KillSpring();
    eng::Task<void> Glide(float v, eng::CancellationToken token);

    eng::CancellationTokenSource cts;
    bool m_Gliding = false;
    std::vector<eng::Tween> m_Slide;
    eng::Tween m_Spring;
    bool m_RefreshingToggles = false;
};
