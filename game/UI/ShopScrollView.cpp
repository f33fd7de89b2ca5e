/*
 * Pages a list sideways and scrolls the current page up and down. Page i belongs at x = W * (i -
 * current), held in its left and right offsets. A tapped toggle, ChangeCurrentPage and a sideways
 * release each settle the index, then slide the pages, refresh the toggles and report. Vertical
 * motion after a release runs in the Glide coroutine, which hands over to a spring tween past an
 * end. A new drag stops glide, spring and slide first, so that the finger and a tween do not move
 * a page at once.
 */
#include "game/UI/ShopScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace {

// The on/off sprite sits on the toggle's first child; a toggle without children has none to
// change.
eng::Image* StateImage(eng::Toggle* toggle) {
    eng::Transform* t = toggle->GetTransform();
    if (t->ChildCount() == 0)
        return nullptr;
    return t->GetChild(0)->GetSceneObject()->GetComponent<eng::Image>();
}

} // namespace

void ShopScrollView::Awake() {
    float w = Width();
    for (size_t i = 0; i < contents.size(); ++i)
        if (eng::RectTransform* page = contents[i].Get()) {
            // Both offsets get the same x, so a page keeps its parent's width. With W = 600, page
            // 2 starts at 1200. The top-left pivot makes anchored y 0 the top of the list, and y
            // grows as the list scrolls on.
            float x = w * static_cast<float>(i);
            page->SetPivot({0, 1});
            page->SetAnchorMin({0, 1});
            page->SetAnchorMax({1, 1});
            page->SetOffsetMin({x, page->OffsetMin().y});
            page->SetOffsetMax({x, page->OffsetMax().y});
            page->SetAnchoredPosition({x, 0});
        }
    currentContentIndex = 0;
    RefreshToggles();
    InvokeContentChange();
    eng::Handle<ShopScrollView> self = this;
    // Added after the first refresh, so setting the initial toggle does not come back through
    // OnToggle.
    for (const auto& handle : toggles)
        if (eng::Toggle* toggle = handle.Get())
            toggle->onValueChanged.AddListener([self](bool isOn) {
                if (ShopScrollView* me = self.Get())
                    me->OnToggle(isOn);
            });
}

void ShopScrollView::OnDisable() {
    StopGlide();
}

void ShopScrollView::OnDestroy() {
    StopGlide();
    KillSlide();
    KillSpring();
}

float ShopScrollView::Width() const {
    eng::RectTransform* v = viewport.Get();
    return v ? v->GetRect().width : 0.0f;
}

eng::RectTransform* ShopScrollView::currentContent() const {
    if (currentContentIndex < 0 || currentContentIndex >= static_cast<int>(contents.size()))
        return nullptr;
    return contents[static_cast<size_t>(currentContentIndex)].Get();
}

void ShopScrollView::InvokeContentChange() {
    if (onContentChange.ListenerCount() > 0)
        onContentChange.Invoke(currentContentIndex);
}

void ShopScrollView::ChangeCurrentPage(int page) {
    // With no pages this is 0, which keeps the clamp's range valid; currentContent then gives
    // null.
    int last = std::max(static_cast<int>(contents.size()) - 1, 0);
    currentContentIndex = std::clamp(page, 0, last);
    // The spring pulls the page's x to 0 as well as its y, so it has to end before the page slides
    // away.
    KillSpring();
    Slide();
    RefreshToggles();
    InvokeContentChange();
}

void ShopScrollView::OnBeginDrag(eng::PointerEventData& eventData) {
    StopGlide();
    KillSpring();
    KillSlide();
    float dx = std::fabs(eventData.delta.x), dy = std::fabs(eventData.delta.y);
    // A lock names the axis that is held still: a first delta of (8, 3) sets verticalLock and the
    // drag goes sideways.
    if (dy < dx) {
        verticalLock = true;
        horizontalLock = false;
    } else if (dy > dx) {
        verticalLock = false;
        horizontalLock = true;
    }
    // A tie keeps the previous drag's axis (both start free).
}

void ShopScrollView::OnDrag(eng::PointerEventData& eventData) {
    eng::Vector2 d = eventData.delta;
    if (!horizontalLock)
        for (const auto& handle : contents)
            if (eng::RectTransform* page = handle.Get()) {
                // Both offsets move by the same amount, so the page shifts without changing width.
                page->SetOffsetMin({page->OffsetMin().x + d.x, page->OffsetMin().y});
                page->SetOffsetMax({page->OffsetMax().x + d.x, page->OffsetMax().y});
            }
    if (!verticalLock)
        if (eng::RectTransform* page = currentContent())
            page->SetAnchoredPositionY(page->AnchoredPosition().y + d.y);
}

void ShopScrollView::OnEndDrag(eng::PointerEventData& eventData) {
    eng::Vector2 d = eventData.delta;
    eng::Log::Info("(" + std::to_string(d.x) + ", " + std::to_string(d.y) + ")");
    if (horizontalLock || !verticalLock) {
        // StopGlide cancelled the previous source, and its token would end the new glide after one
        // frame, so each glide gets a fresh one. The release event's vertical delta is its
        // starting speed per frame.
        cts = eng::CancellationTokenSource();
        m_Gliding = true;
        eng::Scheduler::Current().Start(Glide(d.y, cts.Token()), eng::Handle<eng::Object>(GetSceneObject()), cts.Token());
    }
    // A drag that moved both ways (it began on a tie with both axes free) both glides (and so
    // springs back) and snaps, so pages never stay between two places.
    if (verticalLock || !horizontalLock)
        Snap();
}

void ShopScrollView::Snap() {
    eng::RectTransform* page = currentContent();
    if (!page)
        return;
    float w = Width();
    float d = page->OffsetMin().x;
    int last = static_cast<int>(contents.size()) - 1;
    // With W = 600 an offset of -100 goes to the next page and -99 stays. At the first or last
    // page the index is kept and the page slides back.
    if (d <= -w / 6 && currentContentIndex < last)
        ++currentContentIndex;
    else if (d >= w / 6 && currentContentIndex > 0)
        --currentContentIndex;
    eng::RectTransform* now = currentContent();
    // Also true when the page returns to its own place, so listeners can be told the same index
    // twice. Within 1 unit nothing is slid or reported.
    if (now && std::fabs(now->OffsetMin().x) > 1.0f) {
        KillSpring();
        Slide();
        RefreshToggles();
        InvokeContentChange();
    }
}

void ShopScrollView::Slide() {
    // An older slide would go on writing the same offsets towards other targets.
    KillSlide();
    float w = Width();
    for (size_t i = 0; i < contents.size(); ++i)
        if (eng::RectTransform* page = contents[i].Get()) {
            // With W = 600 and page 1 current, pages 0, 1 and 2 go to -600, 0 and 600. The y
            // targets are the present values, so the scroll position is kept.
            float x = w * (static_cast<float>(i) - static_cast<float>(currentContentIndex));
            m_Slide.push_back(eng::UITweens::OffsetMin(page, {x, page->OffsetMin().y}, SlideSeconds).SetId("scrollHorizontalMove"));
            m_Slide.push_back(eng::UITweens::OffsetMax(page, {x, page->OffsetMax().y}, SlideSeconds).SetId("scrollHorizontalMove"));
        }
}

void ShopScrollView::RefreshToggles() {
    if (toggles.empty())
        return;
    if (currentContentIndex >= 0 && currentContentIndex < static_cast<int>(toggles.size()))
        if (eng::Toggle* on = toggles[static_cast<size_t>(currentContentIndex)].Get(); on && !on->IsOn()) {
            // Makes OnToggle ignore the change made here, which would otherwise report and slide a
            // second time.
            m_RefreshingToggles = true;
            on->SetIsOn(true);
            m_RefreshingToggles = false;
        }
    for (const auto& handle : toggles)
        if (eng::Toggle* toggle = handle.Get())
            if (eng::Image* image = StateImage(toggle))
                image->SetSprite(toggle->IsOn() ? toggleOnSprite : toggleOffSprite);
}

void ShopScrollView::OnToggle(bool isOn) {
    // Moving from one toggle to another can raise an off and an on event; only the on event
    // changes the page.
    if (!isOn || m_RefreshingToggles)
        return;
    int index = -1;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (eng::Toggle* toggle = toggles[i].Get(); toggle && toggle->IsOn())
            index = static_cast<int>(i);
    if (index < 0)
        return;
    // A toggle beyond the pages leads to the last page.
    currentContentIndex = std::min(index, std::max(static_cast<int>(contents.size()) - 1, 0));
    RefreshToggles();
    InvokeContentChange();
    Slide();
}

eng::Task<void> ShopScrollView::Glide(float v, eng::CancellationToken token) {
    eng::Handle<ShopScrollView> self = this;
    while (std::fabs(v) > 1.0f) {
        // Looked up again on each pass, since the pager or its page may be destroyed between
        // frames.
        ShopScrollView* me = self.Get();
        eng::RectTransform* page = me ? me->currentContent() : nullptr;
        eng::RectTransform* view = me ? me->viewport.Get() : nullptr;
        if (!page || !view)
            co_return;
        float y = page->AnchoredPosition().y;
        float hc = page->GetRect().height, hv = view->GetRect().height;
        // Scrolling runs from 0 to hc - hv, with 1 unit of tolerance. A speed of 20 falls to 19 in
        // one frame inside that range and to 8 beyond it, so an overshoot dies quickly.
        float factor = (y < 1 || y > hc - hv + 1) ? FrictionBeyond : FrictionInside;
        v -= v * factor;
        page->SetAnchoredPositionY(y + v);
        co_await eng::Scheduler::NextFrame();
        // Tested straight after the wait, before the page is moved again. m_Gliding is left alone:
        // StopGlide has cleared it, and a newer glide may have set it since.
        if (token.IsCancellationRequested())
            co_return;
    }
    ShopScrollView* me = self.Get();
    if (!me)
        co_return;
    me->m_Gliding = false;
    eng::RectTransform* page = me->currentContent();
    eng::RectTransform* view = me->viewport.Get();
    if (!page || !view)
        co_return;
    float y = page->AnchoredPosition().y;
    float hc = page->GetRect().height, hv = view->GetRect().height;
    // With hc = 1500 and hv = 600 the end is 900, so a page left at 950 springs back to 900. A
    // page shorter than the view has a negative end, which the max turns into 0, the top.
    if (y < 1)
        me->m_Spring = eng::UITweens::AnchorPos(page, {0, 0}, SpringSeconds).SetId("scrollVerticalMove");
    else if (y > hc - hv + 1)
        me->m_Spring = eng::UITweens::AnchorPos(page, {0, std::max(hc - hv, 0.0f)}, SpringSeconds).SetId("scrollVerticalMove");
}

void ShopScrollView::StopGlide() {
    // A running glide notices only after its next wait, so the flag is cleared here at once.
    cts.Cancel();
    m_Gliding = false;
}

void ShopScrollView::KillSlide() {
    // Killed without completing, so pages stay where they are and a drag can pick them up
    // mid-slide.
    for (const eng::Tween& t : m_Slide)
        t.Kill(false);
    m_Slide.clear();
}

void ShopScrollView::KillSpring() {
    m_Spring.Kill(false);
}
