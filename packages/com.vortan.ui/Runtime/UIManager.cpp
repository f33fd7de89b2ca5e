/*
 * Builds the UI root and runs screens on it through two handle lists: the stack, whose back is the
 * current screen, and the loaded screens, from which a hidden one is shown again without loading.
 * A show goes from GetOrLoad through sorting, listing and onInit to the screen's OnShowAsync; a
 * close pops the stack, awaits OnHideAsync and may destroy the object. Initiate must come before
 * any load, since it sets the loader and builds DefaultRoot. Screens can vanish during a wait, so
 * a handle is kept across it. The lock count drives the blocker and gates the back key.
 */
#include "packages/com.vortan.ui/Runtime/UIManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/com.vortan.ui/Runtime/DefaultPanelLoader.h"
#include "packages/com.vortan.ui/Runtime/Panels/AbstractUIPanel.h"
#include "packages/com.vortan.ui/Runtime/UIManagerMono.h"

namespace Vortan::UI {

using Panels::AbstractUIPanel;

namespace {

// Holds only the manager that Init makes; one initiated by another owner is reachable through
// s_Instance but never stored here.
std::unique_ptr<UIManager>& OwnManager() {
    static std::unique_ptr<UIManager> manager;
    return manager;
}

// Anchors at the parent's opposite corners with zero offsets make the rect fill its parent and
// follow its size.
void Stretch(eng::RectTransform* rect) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

// The cast is unchecked, so the object must have been created with a RectTransform, as the canvas
// objects here are.
eng::RectTransform* RectOf(eng::SceneObject* object) {
    return static_cast<eng::RectTransform*>(object->GetTransform());
}

// Skips dead handles in the result but leaves the source list as it is, which lets the const reads
// use it without pruning.
std::vector<AbstractUIPanel*> LivePanels(const std::vector<eng::Handle<AbstractUIPanel>>& handles) {
    std::vector<AbstractUIPanel*> out;
    for (const auto& h : handles)
        if (AbstractUIPanel* p = h.Get())
            out.push_back(p);
    return out;
}

// The screen is alive and not on its way out.
bool Alive(const eng::Handle<AbstractUIPanel>& handle) {
    // The destroyed flags are tested as well as the handle, so a screen that still resolves but is
    // marked destroyed counts as gone.
    AbstractUIPanel* panel = handle.Get();
    return panel && !panel->IsDestroyed() && !panel->GetSceneObject()->IsDestroyed();
}

} // namespace

// ---- Static access ----------------------------------------------------------------------------

UIManager::UIManager() = default;

UIManager::~UIManager() {
    // Cancelled first, so a lock scope that outlives this manager sees the token and does not call
    // back into it.
    m_Alive.Cancel();
    if (UIManagerMono* mono = m_Mono.Get(); mono && mono->UI() == this)
        mono->SetUIManager(nullptr);
    // Another manager may have taken the static place through its own Initiate; it must keep it
    // when this one goes.
    if (s_Instance == this)
        s_Instance = nullptr;
}

IUIManager* UIManager::I() {
    if (!s_Instance)
        eng::Log::Error("UIManager not initialized, please call UIManager.Init() first.");
    return s_Instance;
}

void UIManager::Init(std::shared_ptr<Interfaces::IPanelLoader> panelLoader) {
    if (s_Instance) {
        eng::Log::Error("UIManager already initialized.");
        return;
    }
    OwnManager() = std::make_unique<UIManager>();
    OwnManager()->Initiate(std::move(panelLoader));
}

void UIManager::LockInput(bool on) {
    if (IUIManager* ui = I())
        ui->SetLockInput(on);
}

// Built on first use, then shared by the managers that are initiated without a loader of their
// own.
std::shared_ptr<Interfaces::IPanelLoader> UIManager::DefaultPanelLoader() {
    static std::shared_ptr<Interfaces::IPanelLoader> loader = std::make_shared<Vortan::UI::DefaultPanelLoader>();
    return loader;
}

void UIManager::ResetForTests() {
    // Resetting runs the destructor of Init's manager only; the next line also forgets one owned
    // elsewhere.
    OwnManager().reset();
    s_Instance = nullptr;
}

// ---- Reads ------------------------------------------------------------------------------------

UIManagerMono* UIManager::Mono() const { return m_Mono.Get(); }
eng::RectTransform* UIManager::CanvasRectTransform() const { return m_CanvasRectTransform.Get(); }
eng::Camera* UIManager::UICamera() const { return m_UICamera.Get(); }
eng::RectTransform* UIManager::DefaultRoot() const { return m_DefaultRoot.Get(); }

AbstractUIPanel* UIManager::CurrentAbstractUIPanel() {
    // Pruning first means the back of the stack is a screen that still resolves, not a dead handle
    // hiding the one below it.
    Prune();
    return m_ShowFormStack.empty() ? nullptr : m_ShowFormStack.back().Get();
}

std::vector<AbstractUIPanel*> UIManager::Stack() const { return LivePanels(m_ShowFormStack); }
std::vector<AbstractUIPanel*> UIManager::Loaded() const { return LivePanels(m_UIFormsList); }

// ---- Start and the UI root --------------------------------------------------------------------

void UIManager::Initiate() { Initiate(nullptr); }

void UIManager::Initiate(std::shared_ptr<Interfaces::IPanelLoader> panelLoader) {
    // Takes the static place even if another manager holds it. The check for an existing one is in
    // Init, not here.
    s_Instance = this;
    m_PanelLoader = panelLoader ? std::move(panelLoader) : DefaultPanelLoader();
    BuildRoot();
}

int UIManager::LayerOf(const std::string& layerName) {
    if (layerName == "UI")
        return 5;
    if (layerName != "Default")
        eng::Log::Warning("UIManager: unknown object layer \"" + layerName + "\", using Default");
    return 0;
}

// Builds the tree UIManager > UICam and Canvas, with Blocker and DefaultRoot under Canvas. The
// order matters: the settings are read before the camera and scaler that use them, and the canvas
// needs the camera.
void UIManager::BuildRoot() {
    eng::Scene& scene = eng::Scene::Current();
    const int uiLayer = LayerOf("UI");

    eng::SceneObject* root = scene.CreateObject("UIManager");
    root->SetLayer(uiLayer);
    UIManagerMono* mono = root->AddComponent<UIManagerMono>();
    mono->SetUIManager(this);
    m_Mono = mono;
    // The root outlives scene loads, and the camera, canvas and screens below it go with it.
    scene.DontDestroyOnLoad(root);

    // An event system already in the scene is reused, so a second one is not added beside it.
    eng::EventSystem* eventSystem = scene.FindObjectOfType<eng::EventSystem>(true);
    eng::SceneObject* eventObject = nullptr;
    if (eventSystem) {
        eventObject = eventSystem->GetSceneObject();
        // Climbs to the topmost ancestor so that the whole tree holding the event system is kept,
        // not a nested child.
        while (eventObject->Parent())
            eventObject = eventObject->Parent();
    } else {
        eventObject = scene.CreateObject("EventSystem");
        eventObject->AddComponent<eng::EventSystem>();
        eventObject->AddComponent<eng::StandaloneInputModule>();
    }
    scene.DontDestroyOnLoad(eventObject);

    m_Settings = UISettings::Load();

    eng::SceneObject* camObject = scene.CreateObject("UICam", root);
    camObject->SetLayer(uiLayer);
    camObject->GetTransform()->SetLocalPosition({0, 0, -10});
    auto* camera = camObject->AddComponent<eng::Camera>();
    camera->ClearFlags = m_Settings.cameraClearFlags;
    if (camera->ClearFlags == eng::CameraClearFlags::SolidColor || camera->ClearFlags == eng::CameraClearFlags::Skybox)
        camera->BackgroundColor = m_Settings.backgroundColor;
    camera->CullingMask = m_Settings.cullingMask;
    camera->Depth = m_Settings.depth;
    camera->Orthographic = true;
    camera->OrthographicSize = 5;
    camera->NearClipPlane = m_Settings.nearClipPlane;
    camera->FarClipPlane = m_Settings.farClipPlane;
    m_UICamera = camera;

    eng::SceneObject* canvasObject = scene.CreateObject<eng::RectTransform>("Canvas", root);
    canvasObject->SetLayer(uiLayer);
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->RenderMode = eng::CanvasRenderMode::ScreenSpaceCamera;
    canvas->WorldCamera = camera;
    // The canvas plane sits 5 units from the camera, so the near and far clip planes from the
    // settings have to enclose that distance for screens to be drawn.
    canvas->PlaneDistance = 5;
    canvas->SortingLayerName = "UI";
    canvas->SortingOrder = 0;
    auto* scaler = canvasObject->AddComponent<eng::CanvasScaler>();
    scaler->UiScaleMode = eng::CanvasScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = m_Settings.referenceResolution;
    scaler->MatchMode = m_Settings.screenMatchMode;
    scaler->MatchWidthOrHeight = m_Settings.matchWidthOrHeight;
    // The scale is applied before the layout is refreshed, and both come before the children are
    // stretched over the canvas.
    scaler->Refresh();
    canvas->RefreshLayout();
    m_Canvas = canvas;
    m_CanvasRectTransform = RectOf(canvasObject);

    // The blocker has its own canvas on the "Blocker" sorting layer, apart from the "UI" layer of
    // the main canvas. Its image has alpha 0, so it covers the screen unseen, and its group's
    // BlocksRaycasts flag alone decides whether it catches pointer input.
    eng::SceneObject* blocker = scene.CreateObject<eng::RectTransform>("Blocker", canvasObject);
    blocker->SetLayer(uiLayer);
    auto* blockerCg = blocker->AddComponent<eng::CanvasGroup>();
    blockerCg->BlocksRaycasts = false;
    auto* blockerCanvas = blocker->AddComponent<eng::Canvas>();
    blockerCanvas->OverrideSorting = true;
    blockerCanvas->SortingLayerName = "Blocker";
    blockerCanvas->SortingOrder = 0;
    auto* blockerImage = blocker->AddComponent<eng::Image>();
    blockerImage->SetColor({0, 0, 0, 0});
    Stretch(RectOf(blocker));
    m_BlockerCg = blockerCg;
    // SetLockInput before this point could only move the count, having no blocker to switch. This
    // carries such an earlier lock over to the new blocker.
    blockerCg->BlocksRaycasts = m_LockCount > 0;

    eng::SceneObject* defaultRoot = scene.CreateObject<eng::RectTransform>("DefaultRoot", canvasObject);
    defaultRoot->SetLayer(uiLayer);
    Stretch(RectOf(defaultRoot));
    m_DefaultRoot = RectOf(defaultRoot);
}

// ---- Bookkeeping ------------------------------------------------------------------------------

void UIManager::Prune() {
    std::erase_if(m_ShowFormStack, [](const auto& h) { return !h.Get(); });
    std::erase_if(m_UIFormsList, [](const auto& h) { return !h.Get(); });
}

// Gives the first match in listing order, hidden and preloaded screens included. One marked
// destroyed is passed over, so that GetOrLoad builds a replacement rather than returning it.
AbstractUIPanel* UIManager::GetUI(PanelType type) {
    for (const auto& handle : m_UIFormsList)
        if (AbstractUIPanel* panel = handle.Get(); panel && !panel->IsDestroyed() && type.IsA(panel))
            return panel;
    return nullptr;
}

void UIManager::List(AbstractUIPanel* panel) {
    // A reused screen passes through here on each show; the check keeps it listed once.
    for (const auto& handle : m_UIFormsList)
        if (handle.Get() == panel)
            return;
    m_UIFormsList.emplace_back(panel);
}

void UIManager::Unlist(AbstractUIPanel* panel) {
    std::erase_if(m_UIFormsList, [panel](const auto& h) { return h.Get() == panel; });
}

void UIManager::DestroyPanel(AbstractUIPanel* panel) {
    // Unlisted before the destroy, so GetUI cannot hand it out again. The stack is not touched
    // here: callers pop the screen first.
    Unlist(panel);
    panel->GetSceneObject()->GetScene().Destroy(panel->GetSceneObject());
}

// Only takes the screen off the stack. It stays loaded and visible until the caller hides it, and
// null means the stack was empty.
AbstractUIPanel* UIManager::Pop() {
    Prune();
    if (m_ShowFormStack.empty())
        return nullptr;
    AbstractUIPanel* top = m_ShowFormStack.back().Get();
    m_ShowFormStack.pop_back();
    return top;
}

void UIManager::Fire(eng::Task<void> task) {
    eng::Scheduler::Current().Start(std::move(task), {}, m_Alive.Token());
}

// ---- Loading ----------------------------------------------------------------------------------

eng::Task<AbstractUIPanel*> UIManager::NewUI(PanelType type) {
    const std::string path = m_Settings.assetPathPrefix + type.Name;
    Interfaces::PanelTemplate found;
    {
        // The inner block ends the lock as soon as the template has arrived; leaving it by an
        // exception from the loader gives the count back too.
        InputLockScope lock;
        found = co_await m_PanelLoader->LoadTemplate(path);
    }
    // Read after the wait because the root can go while the template loads. A missing root and a
    // missing template both end in the throw below.
    eng::RectTransform* parent = m_DefaultRoot.Get();
    if (!found || !parent)
        throw std::runtime_error("UIManager: no screen template at \"" + path + "\"");
    eng::SceneObject* copy = parent->GetSceneObject()->GetScene().Instantiate(found.Path, parent->GetSceneObject());
    if (!copy)
        throw std::runtime_error("UIManager: the screen template at \"" + path + "\" could not be built");
    Stretch(RectOf(copy));
    // The root may carry several panel components, so the one matching the requested type is
    // picked, not simply the first.
    for (AbstractUIPanel* panel : copy->GetComponents<AbstractUIPanel>())
        if (type.IsA(panel))
            co_return panel;
    // Destroyed before the throw, otherwise the unusable copy would stay under DefaultRoot with
    // nothing tracking it.
    copy->GetScene().Destroy(copy);
    throw std::runtime_error("UIManager: the screen template at \"" + path + "\" has no " + type.Name +
                             " on its root");
}

eng::Task<AbstractUIPanel*> UIManager::GetOrLoad(PanelType type) {
    // A screen found here is returned without touching the loader, and so without taking the input
    // lock.
    if (AbstractUIPanel* panel = GetUI(type))
        co_return panel;
    co_return co_await NewUI(std::move(type));
}

// ---- Showing ----------------------------------------------------------------------------------

eng::Task<void> UIManager::ShowOnto(PanelType type, PanelCallback onInit, std::string layer, bool managed) {
    // Unmanaged screens get a fixed 900. Managed ones start at 1 and go 5 above the current top,
    // so three stacked in turn get 1, 6 and 11, with four free orders between neighbours. The top
    // is read before the load is awaited, so the order follows the stack as it stood when the show
    // began.
    int order = 900;
    if (managed) {
        AbstractUIPanel* top = CurrentAbstractUIPanel();
        order = top ? top->SortOrder + 5 : 1;
    }
    AbstractUIPanel* panel = co_await GetOrLoad(std::move(type));
    // Kept inactive while sorting, onInit and BeforeShow run, so a reused screen is not seen half
    // set up.
    panel->GetSceneObject()->SetActive(false);
    panel->SetSortingLayer(layer);
    panel->SetOrderInLayer(order);
    // Stacked before onInit, which therefore already finds it as the current screen. An unmanaged
    // screen is only listed: the back key and the close operations work from the stack and pass it
    // by, while ClearAll still reaches it.
    if (managed)
        m_ShowFormStack.emplace_back(panel);
    List(panel);
    eng::Handle<AbstractUIPanel> handle = panel;
    if (onInit)
        onInit(panel);
    // onInit and BeforeShow are free to close or destroy the screen, so the handle is checked
    // after each before the raw pointer is used again.
    if (!Alive(handle))
        co_return;
    panel->BeforeShow();
    if (!Alive(handle))
        co_return;
    co_await panel->OnShowAsync();
}

eng::Task<void> UIManager::ShowUIAsync(PanelType type, PanelCallback onInit, std::string layer) {
    co_await ShowOnto(std::move(type), std::move(onInit), std::move(layer), true);
}

eng::Task<void> UIManager::ShowUIUnmanagableAsync(PanelType type, PanelCallback onInit, std::string layer) {
    co_await ShowOnto(std::move(type), std::move(onInit), std::move(layer), false);
}

eng::Task<void> UIManager::PreloadUIAsync(PanelType type, std::string layer) {
    // Loads and lists the screen without stacking it or calling its show methods. Order 0 is a
    // placeholder: a later show finds the screen through GetUI and sets its real layer and order.
    AbstractUIPanel* panel = co_await GetOrLoad(std::move(type));
    panel->GetSceneObject()->SetActive(false);
    panel->SetSortingLayer(layer);
    panel->SetOrderInLayer(0);
    List(panel);
}

// ---- Hiding and closing -----------------------------------------------------------------------

eng::Task<void> UIManager::HideThenMaybeDestroy(eng::Handle<AbstractUIPanel> handle, bool destroy) {
    if (AbstractUIPanel* panel = handle.Get())
        co_await panel->OnHideAsync();
    // Checked again because the screen may have been destroyed while its exit was awaited. With
    // `destroy` false it stays listed, ready to be shown again.
    if (destroy && Alive(handle))
        DestroyPanel(handle.Get());
}

eng::Task<void> UIManager::CloseCurrentAsync(bool destroy) {
    // Popped before the exit plays, so the screen below counts as current during the animation.
    AbstractUIPanel* top = Pop();
    if (!top)
        co_return;
    co_await HideThenMaybeDestroy(top, destroy);
}

eng::Task<void> UIManager::HideCurrentAsync() {
    // The hidden screen stays on the stack and remains current, so a later close or back acts on
    // it first.
    AbstractUIPanel* top = CurrentAbstractUIPanel();
    if (!top)
        co_return;
    co_await top->OnHideAsync();
}

eng::Task<void> UIManager::BackAsync(bool destroy) {
    co_await CloseCurrentAsync(destroy);
    AbstractUIPanel* top = CurrentAbstractUIPanel();
    // Reached only after the closed screen's exit has finished. A lower screen that was left
    // active is already in view and does not play its entry again.
    if (top && !top->GetSceneObject()->ActiveSelf())
        co_await top->OnShowAsync();
}

eng::Task<void> UIManager::CloseUntilAsync(PanelType type, bool destroy) {
    // Each pass either ends at the wanted screen or pops one, so the loop terminates; if no screen
    // matches, the whole stack is emptied. With A, B, C stacked and A wanted, C and B are popped
    // and A is shown if it was inactive.
    while (AbstractUIPanel* top = CurrentAbstractUIPanel()) {
        if (type.IsA(top)) {
            if (!top->IsActiveAndEnabled())
                co_await top->OnShowAsync();
            co_return;
        }
        m_ShowFormStack.pop_back();
        // Visible screens start their exits together instead of one after another, so this task
        // can end while they still play. Inactive ones have no exit to show and are destroyed
        // directly, or simply stay loaded.
        if (top->IsActiveAndEnabled())
            Fire(HideThenMaybeDestroy(top, destroy));
        else if (destroy)
            DestroyPanel(top);
    }
}

eng::Task<void> UIManager::HideThenShowUIAsync(PanelType type, PanelCallback onInit, std::string layer) {
    // The hidden screen keeps its place under the new one, so going back from the new one shows it
    // again.
    co_await HideCurrentAsync();
    co_await ShowUIAsync(std::move(type), std::move(onInit), std::move(layer));
}

eng::Task<void> UIManager::CloseThenShowUIAsync(PanelType type, PanelCallback onInit, bool destroy, std::string layer) {
    // The closed screen has left the stack, so the new one takes its place: closing order 6 above
    // order 1 gives the new screen 6, not 11.
    co_await CloseCurrentAsync(destroy);
    co_await ShowUIAsync(std::move(type), std::move(onInit), std::move(layer));
}

eng::Task<void> UIManager::BackThenShowAsync(PanelType type, PanelCallback onInit, bool destroy, std::string layer) {
    // The screen below is shown first if it was inactive, and its OnShowAsync is awaited before
    // the new one starts to show.
    co_await BackAsync(destroy);
    co_await ShowUIAsync(std::move(type), std::move(onInit), std::move(layer));
}

eng::Task<void> UIManager::ShowThenClosePrevAsync(PanelType type, PanelCallback onInit, bool destroy, std::string layer) {
    // Popped before the show so that the new screen is ordered from the one below; hidden only
    // after it, so the old screen stays in view while the new one loads and enters.
    eng::Handle<AbstractUIPanel> previous = Pop();
    co_await ShowUIAsync(std::move(type), std::move(onInit), std::move(layer));
    if (!previous.IsNull())
        co_await HideThenMaybeDestroy(previous, destroy);
}

eng::Task<void> UIManager::ShowThenHidePrevAsync(PanelType type, PanelCallback onInit, std::string layer) {
    // Here the previous screen stays on the stack: with it at order 6 the new one gets 11, and a
    // later back can return to it.
    eng::Handle<AbstractUIPanel> previous = CurrentAbstractUIPanel();
    co_await ShowUIAsync(std::move(type), std::move(onInit), std::move(layer));
    if (AbstractUIPanel* panel = previous.Get())
        co_await panel->OnHideAsync();
}

eng::Task<void> UIManager::WaitUntilUIHideEnd(PanelType type) {
    eng::Handle<AbstractUIPanel> panel = GetUI(type);
    if (panel.IsNull()) {
        eng::Log::Warning("UIManager: WaitUntilUIHideEnd of " + type.Name + ", which is not loaded; nothing to wait for");
        co_return;
    }
    // Checks for a destroyed screen as well as an inactive one, so destroying it also ends the
    // wait. A loaded screen that is already inactive meets the condition from the start.
    co_await eng::Scheduler::WaitUntil([panel] {
        AbstractUIPanel* p = panel.Get();
        return !p || !p->GetSceneObject()->ActiveSelf();
    });
}

// Destroys without playing exits. A screen that answers true to DontDestroyOnClear keeps its
// object, but both lists are emptied, so the manager no longer tracks it.
void UIManager::ClearAll() {
    for (const auto& handle : m_UIFormsList)
        if (AbstractUIPanel* panel = handle.Get(); panel && !panel->DontDestroyOnClear())
            panel->GetSceneObject()->GetScene().Destroy(panel->GetSceneObject());
    m_UIFormsList.clear();
    m_ShowFormStack.clear();
}

// ---- Fire and forget --------------------------------------------------------------------------

void UIManager::ShowUI(PanelType type, PanelCallback onInit, std::string layer) {
    // Like the wrappers below, moves its arguments into the Async counterpart, so the running task
    // owns the callback and strings after the caller has returned. Callers that need to know when
    // it ends use the Async form.
    Fire(ShowUIAsync(std::move(type), std::move(onInit), std::move(layer)));
}
void UIManager::HideThenShowUI(PanelType type, PanelCallback onInit, std::string layer) {
    Fire(HideThenShowUIAsync(std::move(type), std::move(onInit), std::move(layer)));
}
void UIManager::CloseThenShowUI(PanelType type, PanelCallback onInit, bool destroy, std::string layer) {
    Fire(CloseThenShowUIAsync(std::move(type), std::move(onInit), destroy, std::move(layer)));
}
void UIManager::ShowUIUnmanagable(PanelType type, PanelCallback onInit, std::string layer) {
    Fire(ShowUIUnmanagableAsync(std::move(type), std::move(onInit), std::move(layer)));
}
void UIManager::Back(bool destroy) { Fire(BackAsync(destroy)); }
void UIManager::CloseCurrent(bool destroy) { Fire(CloseCurrentAsync(destroy)); }
void UIManager::HideCurrent() { Fire(HideCurrentAsync()); }
void UIManager::CloseUntil(PanelType type, bool destroy) { Fire(CloseUntilAsync(std::move(type), destroy)); }
void UIManager::BackThenShow(PanelType type, PanelCallback onInit, bool destroy, std::string layer) {
    Fire(BackThenShowAsync(std::move(type), std::move(onInit), destroy, std::move(layer)));
}
void UIManager::PreloadUI(PanelType type, std::string layer) { Fire(PreloadUIAsync(std::move(type), std::move(layer))); }
void UIManager::ShowThenClosePrev(PanelType type, PanelCallback onInit, bool destroy, std::string layer) {
    Fire(ShowThenClosePrevAsync(std::move(type), std::move(onInit), destroy, std::move(layer)));
}
void UIManager::ShowThenHidePrev(PanelType type, PanelCallback onInit, std::string layer) {
    Fire(ShowThenHidePrevAsync(std::move(type), std::move(onInit), std::move(layer)));
}

// ---- Layers -----------------------------------------------------------------------------------

eng::Canvas* UIManager::GetCustomLayerCanvas(const std::string& name, int sortOrder, const std::string& layerName) {
    // One canvas per name: a repeated call reactivates the existing canvas and applies the new
    // order and object layer. `layerName` picks only the object layer; the sorting layer is "UI"
    // either way.
    if (auto it = m_CustomRootDict.find(name); it != m_CustomRootDict.end())
        if (eng::Canvas* canvas = it->second.Get(); canvas && !canvas->IsDestroyed()) {
            canvas->GetSceneObject()->SetActive(true);
            canvas->GetSceneObject()->SetLayer(LayerOf(layerName));
            canvas->OverrideSorting = true;
            canvas->SortingLayerName = "UI";
            canvas->SortingOrder = sortOrder;
            return canvas;
        }
    eng::RectTransform* parent = m_CanvasRectTransform.Get();
    if (!parent) {
        eng::Log::Error("UIManager: layer canvas \"" + name + "\" asked for before the UI root exists");
        return nullptr;
    }
    eng::SceneObject* object = parent->GetSceneObject()->GetScene().CreateObject<eng::RectTransform>(name, parent->GetSceneObject());
    object->SetLayer(LayerOf(layerName));
    eng::RectTransform* rect = RectOf(object);
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalEulerAngles({0, 0, 0});
    Stretch(rect);
    auto* canvas = object->AddComponent<eng::Canvas>();
    canvas->OverrideSorting = true;
    canvas->SortingLayerName = "UI";
    canvas->SortingOrder = sortOrder;
    // Plain assignment, so a handle left under this name by a destroyed canvas is replaced.
    m_CustomRootDict[name] = canvas;
    return canvas;
}

// An unknown name or a destroyed canvas is ignored; nothing is created here.
void UIManager::SetCustomLayerSortOrder(const std::string& name, int sortOrder) {
    if (auto it = m_CustomRootDict.find(name); it != m_CustomRootDict.end())
        if (eng::Canvas* canvas = it->second.Get(); canvas && !canvas->IsDestroyed())
            canvas->SortingOrder = sortOrder;
}

// ---- Lock and per frame -----------------------------------------------------------------------

void UIManager::SetLockInput(bool on) {
    // Locks nest: two on and one off leave a count of 1, and the blocker stays up. An extra off at
    // 0 stays at 0, so it cannot cancel a lock taken later.
    m_LockCount = on ? m_LockCount + 1 : std::max(0, m_LockCount - 1);
    if (eng::CanvasGroup* blocker = m_BlockerCg.Get())
        blocker->BlocksRaycasts = m_LockCount > 0;
}

namespace {
// Static to the program rather than a member, so the claim survives a change of manager and
// ResetForTests.
std::function<bool()>& BackKeyClaim() {
    static std::function<bool()> claim;
    return claim;
}
} // namespace

void UIManager::SetBackKeyClaim(std::function<bool()> claim) { BackKeyClaim() = std::move(claim); }

void UIManager::Tick() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::Escape))
        return;
    // An overlay over the stack takes the key first, even while a screen under it fades.
    if (const std::function<bool()>& claim = BackKeyClaim(); claim && claim())
        return;
    // A press during a lock is dropped, not kept until the lock ends.
    if (m_LockCount > 0)
        return;
    AbstractUIPanel* current = CurrentAbstractUIPanel();
    if (current && current->CanInteract())
        current->OnESCClick();
}

InputLockScope::InputLockScope(IUIManager* ui) {
    if (ui) {
        ui->SetLockInput(true);
        m_Held = ui;
        // Only a UIManager offers a token; for another IUIManager the token stays default.
        if (auto* manager = dynamic_cast<UIManager*>(ui))
            m_HeldAlive = manager->AliveToken();
    }
}

InputLockScope::~InputLockScope() { Release(); }

void InputLockScope::Release() {
    // The count goes back to the manager that holds it, whichever that is, while it lives.
    if (m_Held && !m_HeldAlive.IsCancellationRequested())
        m_Held->SetLockInput(false);
    // Cleared so that the destructor, running after an early Release, does not give back a second
    // count.
    m_Held = nullptr;
    m_HeldAlive = {};
}

} // namespace Vortan::UI
