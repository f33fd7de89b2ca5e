/*
 * Keeps the chosen index and its caption in step, and builds the open list afresh at each Show.
 * The blocker, the list and its rows are scene objects held through handles, and a live m_List
 * handle is what counts as expanded. Taps come back through button listeners that call SetValue
 * and Hide. Hide also runs on disable and on destroy, so the objects made by Show go away with the
 * component.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// Covers the parent exactly, whatever its size becomes.
void FillParent(RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

} // namespace

void Dropdown::Set(int value, bool sendCallback) {
    // With three options, 7 becomes 2 and -1 becomes 0. No options gives 0, which also keeps
    // std::clamp from getting an upper bound below its lower one.
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    bool changed = v != m_Value;
    m_Value = v;
    // The caption is refreshed even when the index is unchanged, since the option's text may
    // differ, and before listeners run, so they find it up to date.
    RefreshShownValue();
    if (changed && sendCallback)
        onValueChanged.Invoke(m_Value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options.push_back({t});
    RefreshShownValue();
}

// Puts the index back to 0 without telling onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->SetText(m_Value >= 0 && m_Value < static_cast<int>(options.size())
                             ? options[static_cast<size_t>(m_Value)].text
                             : std::string());
}

// Rows whose object is gone are left out, so a position in the result matches the option index as
// long as every row is alive.
std::vector<SceneObject*> Dropdown::OptionItems() const {
    std::vector<SceneObject*> out;
    for (const auto& h : m_Items)
        if (SceneObject* o = h.Get())
            out.push_back(o);
    return out;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Canvas* canvas = Canvas::Of(GetSceneObject());
    auto* own = dynamic_cast<RectTransform*>(GetTransform());
    if (!canvas || !own)
        return;
    Canvas* root = canvas->RootCanvas();
    Scene& scene = GetSceneObject()->GetScene();
    SceneObject* rootObj = root->GetSceneObject();

    // The blocker covers the screen, on top of everything else in the canvas.
    SceneObject* blocker = scene.CreateObject<RectTransform>("Blocker", rootObj);
    auto* br = static_cast<RectTransform*>(blocker->GetTransform());
    FillParent(*br);
    // The image is invisible but still a ray cast target, which is what lets the blocker catch
    // taps beside the list.
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    // The listeners hold a handle instead of a bare pointer, so a click that arrives after the
    // drop-down is gone finds null and does nothing.
    Handle<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (Dropdown* d = self.Get())
            d->Hide();
    });
    m_Blocker = blocker;

    // The list hangs below the drop-down, as wide as it, one row per option.
    SceneObject* list = scene.CreateObject<RectTransform>("Dropdown List", rootObj);
    auto* lr = static_cast<RectTransform*>(list->GetTransform());
    auto corners = own->GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
    float width = own->GetRect().width;
    float height = itemHeight * static_cast<float>(options.size());
    // The pivot is the list's top-left corner; placed on the drop-down's bottom-left corner, it
    // makes the list extend downwards from there.
    lr->SetPivot({0, 1});
    lr->SetSizeDelta({width, height});
    lr->SetPosition({corners[0].x, corners[0].y, corners[0].z});
    list->AddComponent<Image>();
    m_List = list;
    m_Items.clear();
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject* item = scene.CreateObject<RectTransform>("Item " + std::to_string(i) + ": " + options[i].text, list);
        auto* ir = static_cast<RectTransform*>(item->GetTransform());
        // Row i starts i rows below the list's top: at a height of 40, row 2 is inset by 80.
        ir->SetInsetAndSizeFromParentEdge(RectEdge::Top, itemHeight * static_cast<float>(i), itemHeight);
        ir->SetInsetAndSizeFromParentEdge(RectEdge::Left, 0, width);
        item->AddComponent<Image>();
        SceneObject* label = scene.CreateObject<RectTransform>("Item Label", item);
        auto* labelRect = static_cast<RectTransform*>(label->GetTransform());
        FillParent(*labelRect);
        Text* t = label->AddComponent<Text>();
        t->SetText(options[i].text);
        // The label fills the row, so it must let ray casts through to the row's own image and
        // button.
        t->RaycastTarget = false;
        int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener([self, index] {
            if (Dropdown* d = self.Get()) {
                // The value is set first, so onValueChanged listeners run before this listener
                // closes the list. Tapping the option already chosen just closes it.
                d->SetValue(index);
                d->Hide();
            }
        });
        m_Items.emplace_back(item);
    }
}

// Does no harm when nothing is open, as dead or empty handles are skipped. Resetting the handles
// makes IsExpanded false at once, whenever the scene carries out the destruction.
void Dropdown::Hide() {
    Scene* scene = GetSceneObject() ? &GetSceneObject()->GetScene() : nullptr;
    if (scene) {
        if (SceneObject* list = m_List.Get())
            scene->Destroy(list);
        if (SceneObject* blocker = m_Blocker.Get())
            scene->Destroy(blocker);
    }
    m_List.Reset();
    m_Blocker.Reset();
    m_Items.clear();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

} // namespace eng
