#pragma once
// The one screen manager: loads screens from their templates, keeps the stack of shown screens
// (top = current) and the list of loaded ones (one per class), hands out sort orders, owns the
// counting input lock with its blocker, the layer canvases and the back key. A plain object;
// whoever made it owns it (the game's UI service, or Init's own static copy). The screens and
// the UI root are scene objects, reached by handle.
//
// Sections: static access - reads - start and the UI root - operations - lock - per frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/task/CancellationTokenSource.h"
#include "engine/ui/CanvasGroup.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"
#include "packages/com.vortan.ui/Runtime/UISettings.h"

namespace eng {
class SceneObject;
}

namespace Vortan::UI {

class UIManager : public virtual IUIManager {
public:
    VORTAN_UI_MANAGER_FRONT_DOORS;

    UIManager();
    // Stops being the static manager; the UI root stays in the scene.
    ~UIManager() override;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // ---- Static access ----
    // The manager, or null with the error the game has always logged.
    static IUIManager* I();
    // The manager without the error: for code that may run before start-up or after it.
    static IUIManager* Instance() { return s_Instance; }
    // Cancelled when this manager is destroyed: lets a holder of its lock tell it has gone.
    eng::CancellationToken AliveToken() const { return m_Alive.Token(); }
    // Makes a manager of its own and initiates it, unless one exists (then only logs).
    static void Init(std::shared_ptr<Interfaces::IPanelLoader> panelLoader = nullptr);
    // SetLockInput on the manager, when there is one.
    static void LockInput(bool on);
    // Something drawn over every screen but outside their stack (a full-screen ad) that takes the
    // back key while it stands: `claim` answers true when it took the key. One claim at a time;
    // null removes it.
    static void SetBackKeyClaim(std::function<bool()> claim);
    static std::shared_ptr<Interfaces::IPanelLoader> DefaultPanelLoader();
    // Drops the manager Init made and forgets the static one (tests).
    static void ResetForTests();

    // ---- Reads ----
    UIManagerMono* Mono() const override;
    Panels::AbstractUIPanel* CurrentAbstractUIPanel() override;
    eng::RectTransform* CanvasRectTransform() const override;
    eng::Camera* UICamera() const override;
    const UISettings& Settings() const override { return m_Settings; }
    PanelCallback& OnShow() override { return m_OnShow; }
    PanelCallback& OnHide() override { return m_OnHide; }
    PanelCallback& OnShowEnd() override { return m_OnShowEnd; }
    PanelCallback& OnHideEnd() override { return m_OnHideEnd; }
    // The input-lock count (never below 0).
    int LockCount() const { return m_LockCount; }
    // The stacked screens bottom first, and the loaded ones in listing order (tests, debug panel).
    std::vector<Panels::AbstractUIPanel*> Stack() const;
    std::vector<Panels::AbstractUIPanel*> Loaded() const;
    // "DefaultRoot", the parent of every screen.
    eng::RectTransform* DefaultRoot() const;

    // ---- Start ----
    void Initiate() override;
    void Initiate(std::shared_ptr<Interfaces::IPanelLoader> panelLoader) override;

    // ---- Operations ----
    void ShowUI(PanelType type, PanelCallback onInit, std::string layer) override;
    void HideThenShowUI(PanelType type, PanelCallback onInit, std::string layer) override;
    void CloseThenShowUI(PanelType type, PanelCallback onInit, bool destroy, std::string layer) override;
    void ShowUIUnmanagable(PanelType type, PanelCallback onInit, std::string layer) override;
    void Back(bool destroy = false) override;
    void CloseCurrent(bool destroy = false) override;
    void HideCurrent() override;
    void CloseUntil(PanelType type, bool destroy) override;
    void BackThenShow(PanelType type, PanelCallback onInit, bool destroy, std::string layer) override;
    void PreloadUI(PanelType type, std::string layer) override;
    void ShowThenClosePrev(PanelType type, PanelCallback onInit, bool destroy, std::string layer) override;
    void ShowThenHidePrev(PanelType type, PanelCallback onInit, std::string layer) override;

    eng::Task<void> ShowUIAsync(PanelType type, PanelCallback onInit, std::string layer) override;
    eng::Task<void> HideThenShowUIAsync(PanelType type, PanelCallback onInit, std::string layer) override;
    eng::Task<void> CloseThenShowUIAsync(PanelType type, PanelCallback onInit, bool destroy,
                                         std::string layer) override;
    eng::Task<void> ShowUIUnmanagableAsync(PanelType type, PanelCallback onInit, std::string layer) override;
    eng::Task<void> BackAsync(bool destroy = false) override;
    eng::Task<void> CloseCurrentAsync(bool destroy = false) override;
    eng::Task<void> HideCurrentAsync() override;
    eng::Task<void> CloseUntilAsync(PanelType type, bool destroy) override;
    eng::Task<void> BackThenShowAsync(PanelType type, PanelCallback onInit, bool destroy,
                                      std::string layer) override;
    eng::Task<void> WaitUntilUIHideEnd(PanelType type) override;
    eng::Task<void> PreloadUIAsync(PanelType type, std::string layer) override;
    eng::Task<void> ShowThenClosePrevAsync(PanelType type, PanelCallback onInit, bool destroy,
                                           std::string layer) override;
    eng::Task<void> ShowThenHidePrevAsync(PanelType type, PanelCallback onInit, std::string layer) override;

    void ClearAll() override;
    Panels::AbstractUIPanel* GetUI(PanelType type) override;
    eng::Canvas* GetCustomLayerCanvas(const std::string& name, int sortOrder,
                                      const std::string& layerName = "UI") override;
    void SetCustomLayerSortOrder(const std::string& name, int sortOrder) override;

    // ---- Lock ----
    void SetLockInput(bool on) override;
    bool IsLockInput() const override { return m_LockCount > 0; }

    // ---- Per frame ----
    // The back key: Escape on its down frame reaches the current screen while nothing holds the
    // lock and that screen can interact. UIManagerMono calls it.
    void Tick();

    // The object layer of a layer name ("UI" is 5).
    static int LayerOf(const std::string& layerName);

private:
    void BuildRoot();
    // Forgets screens whose objects are gone (destroyed from outside the manager).
    void Prune();
    eng::Task<Panels::AbstractUIPanel*> NewUI(PanelType type);
    eng::Task<Panels::AbstractUIPanel*> GetOrLoad(PanelType type);
    void List(Panels::AbstractUIPanel* panel);
    void Unlist(Panels::AbstractUIPanel* panel);
    void DestroyPanel(Panels::AbstractUIPanel* panel);
    Panels::AbstractUIPanel* Pop();
    eng::Task<void> ShowOnto(PanelType type, PanelCallback onInit, std::string layer, bool managed);
    eng::Task<void> HideThenMaybeDestroy(eng::Handle<Panels::AbstractUIPanel> panel, bool destroy);
    void Fire(eng::Task<void> task);

    static inline IUIManager* s_Instance = nullptr;

    eng::Handle<eng::CanvasGroup> m_BlockerCg;
    eng::Handle<eng::RectTransform> m_DefaultRoot;
    std::shared_ptr<Interfaces::IPanelLoader> m_PanelLoader;
    std::vector<eng::Handle<Panels::AbstractUIPanel>> m_ShowFormStack; // back = top
    std::vector<eng::Handle<Panels::AbstractUIPanel>> m_UIFormsList;
    eng::Handle<eng::Canvas> m_Canvas;
    eng::Handle<UIManagerMono> m_Mono;
    eng::Handle<eng::RectTransform> m_CanvasRectTransform;
    eng::Handle<eng::Camera> m_UICamera;
    UISettings m_Settings;
    PanelCallback m_OnShow, m_OnHide, m_OnShowEnd, m_OnHideEnd;
    int m_LockCount = 0;
    std::map<std::string, eng::Handle<eng::Canvas>, std::less<>> m_CustomRootDict;
    // Fires when the manager goes, so its fire-and-forget work never resumes without it.
    eng::CancellationTokenSource m_Alive;
};

// Holds one count of a manager's input lock (the static one unless given) for a scope: released
// when the scope ends, whether it returns, throws, or its task is stopped, unless that manager
// has gone meanwhile. A no-op without a manager.
class InputLockScope {
public:
    InputLockScope() : InputLockScope(UIManager::Instance()) {}
    explicit InputLockScope(IUIManager* ui);
    ~InputLockScope();
    InputLockScope(const InputLockScope&) = delete;
    InputLockScope& operator=(const InputLockScope&) = delete;
    // Gives the count back early.
    void Release();

private:
    IUIManager* m_Held = nullptr;
    // The held manager's liveness when it is a UIManager; other managers outlive their scopes.
    eng::CancellationToken m_HeldAlive;
};

} // namespace Vortan::UI
