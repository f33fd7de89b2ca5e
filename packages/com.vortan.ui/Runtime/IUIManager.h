/*
 * Declares each screen operation under one name in two forms: a pure virtual one taking a
 * PanelType, which an implementation overrides, and a template one for callers who know the screen
 * class. A typed call builds the PanelType from T, wraps the typed callback into a PanelCallback,
 * fills in default arguments and passes everything to the virtual form. The same split holds for
 * the awaitable operations, whose templates return the task they receive. An implementation
 * therefore works without knowing any concrete screen class.
 */
#pragma once
// The screen manager as every caller sees it: open, hide, close and find screens, preload, the
// counting input lock and the layer canvases. The typed operations (ShowUI<T> ...) are thin
// front doors over the overridable ones, which take the screen class as a PanelType.
//
// Sections: reads and hooks - start - fire-and-forget operations - awaitable operations - lock
// and finding - typed front doors.
#include <functional>
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "packages/com.vortan.ui/Runtime/Panels/AbstractUIPanel.h"
#include "packages/com.vortan.ui/Runtime/PanelType.h"

namespace eng {
class Camera;
class Canvas;
class RectTransform;
} // namespace eng

namespace Vortan::UI {

namespace Interfaces {
// A declaration is enough here, since a std::shared_ptr to an incomplete type can be passed along.
// Code that creates or calls a loader needs its full header.
class IPanelLoader;
}
class UIManagerMono;
struct UISettings;

using PanelCallback = std::function<void(Panels::AbstractUIPanel*)>;

class IUIManager {
public:
    // Lets an implementation be deleted through an IUIManager pointer with its own destructor
    // running.
    virtual ~IUIManager() = default;

    // ---- Reads and hooks ----
    virtual UIManagerMono* Mono() const = 0;
    // The top of the shown-screen stack, or null when it is empty.
    virtual Panels::AbstractUIPanel* CurrentAbstractUIPanel() = 0;
    virtual eng::RectTransform* CanvasRectTransform() const = 0;
    virtual eng::Camera* UICamera() const = 0;
    // Returned by reference, so an implementation must have a settings object to hand out, whereas
    // the pointer reads above can express absence with null.
    virtual const UISettings& Settings() const = 0;
    // Run by every screen's show and hide sequence with the screen; empty by default.
    virtual PanelCallback& OnShow() = 0;
    // Runs before the exit animation, while the screen's object has not yet been deactivated by
    // the sequence. The hooks are returned by reference, so assigning to the result replaces the
    // stored callback for every screen.
    virtual PanelCallback& OnHide() = 0;
    // Runs after the entry animation, once the screen's group has been made interactable. It is
    // skipped when the screen was destroyed on the way or its entry threw.
    virtual PanelCallback& OnShowEnd() = 0;
    // Runs after the screen was deactivated, and is skipped when the exit animation threw or the
    // screen is gone.
    virtual PanelCallback& OnHideEnd() = 0;

    // ---- Start ----
    virtual void Initiate() = 0;
    // Makes this the static manager and builds the UI root; a null loader means the default one.
    virtual void Initiate(std::shared_ptr<Interfaces::IPanelLoader> panelLoader) = 0;

    // ---- Fire-and-forget: each starts its awaitable twin and returns at once ----
    virtual void ShowUI(PanelType type, PanelCallback onInit, std::string layer) = 0;
    // The untyped forms have no default for onInit or layer. An implementation must accept an
    // empty PanelCallback, because the typed forms pass one when the caller gives no callback.
    virtual void HideThenShowUI(PanelType type, PanelCallback onInit, std::string layer) = 0;
    virtual void CloseThenShowUI(PanelType type, PanelCallback onInit, bool destroy, std::string layer) = 0;
    virtual void ShowUIUnmanagable(PanelType type, PanelCallback onInit, std::string layer) = 0;
    // Default arguments of virtual functions follow the static type of the call, not the override
    // that runs. An override should repeat the same default, or Back() would mean different things
    // through the interface and through the concrete class.
    virtual void Back(bool destroy = false) = 0;
    virtual void CloseCurrent(bool destroy = false) = 0;
    virtual void HideCurrent() = 0;
    virtual void CloseUntil(PanelType type, bool destroy) = 0;
    virtual void BackThenShow(PanelType type, PanelCallback onInit, bool destroy, std::string layer) = 0;
    // Takes no callback, unlike the operations that show a screen. The caller of this form gets no
    // task, so code that must continue after the preload needs PreloadUIAsync.
    virtual void PreloadUI(PanelType type, std::string layer) = 0;
    virtual void ShowThenClosePrev(PanelType type, PanelCallback onInit, bool destroy, std::string layer) = 0;
    virtual void ShowThenHidePrev(PanelType type, PanelCallback onInit, std::string layer) = 0;

    // ---- Awaitable ----
    virtual eng::Task<void> ShowUIAsync(PanelType type, PanelCallback onInit, std::string layer) = 0;
    // The type, callback and layer are taken by value. A coroutine keeps such parameters in its
    // own frame, so they stay valid across waits after the caller's temporaries are gone; a
    // reference would not.
    virtual eng::Task<void> HideThenShowUIAsync(PanelType type, PanelCallback onInit, std::string layer) = 0;
    virtual eng::Task<void> CloseThenShowUIAsync(PanelType type, PanelCallback onInit, bool destroy,
                                                 std::string layer) = 0;
    virtual eng::Task<void> ShowUIUnmanagableAsync(PanelType type, PanelCallback onInit, std::string layer) = 0;
    virtual eng::Task<void> BackAsync(bool destroy = false) = 0;
    virtual eng::Task<void> CloseCurrentAsync(bool destroy = false) = 0;
    virtual eng::Task<void> HideCurrentAsync() = 0;
    virtual eng::Task<void> CloseUntilAsync(PanelType type, bool destroy) = 0;
    virtual eng::Task<void> BackThenShowAsync(PanelType type, PanelCallback onInit, bool destroy,
                                              std::string layer) = 0;
    // Ends when the loaded screen of the class is hidden; at once (logged) when none is loaded.
    virtual eng::Task<void> WaitUntilUIHideEnd(PanelType type) = 0;
    // Completion is the only result: the task carries no screen pointer, so a caller who wants the
    // screen has to ask GetUI.
    virtual eng::Task<void> PreloadUIAsync(PanelType type, std::string layer) = 0;
    virtual eng::Task<void> ShowThenClosePrevAsync(PanelType type, PanelCallback onInit, bool destroy,
                                                   std::string layer) = 0;
    virtual eng::Task<void> ShowThenHidePrevAsync(PanelType type, PanelCallback onInit, std::string layer) = 0;

    // ---- Lock and finding ----
    virtual void ClearAll() = 0;
    // A count up or down (floored at 0); the blocker catches touches exactly while it is above 0.
    virtual void SetLockInput(bool on) = 0;
    // Locks must be given back one for one: after two calls with true and one with false the count
    // is 1, so touches are still caught.
    virtual bool IsLockInput() const = 0;
    // The first loaded screen of the class or of one derived from it, or null.
    virtual Panels::AbstractUIPanel* GetUI(PanelType type) = 0;
    virtual eng::Canvas* GetCustomLayerCanvas(const std::string& name, int sortOrder,
                                              const std::string& layerName = "UI") = 0;
    // Takes only the name and the new order, so a caller must keep the name it gave to
    // GetCustomLayerCanvas to address that layer again.
    virtual void SetCustomLayerSortOrder(const std::string& name, int sortOrder) = 0;

    // ---- Typed front doors ----
    template <class T>
    using Init = std::function<void(T*)>;

    // T cannot be deduced from the arguments, so a caller has to write it, as in ShowUI<T>(). An
    // override of the virtual form hides these templates in the derived class, so a front door
    // with a new name also needs a line in the macro below.
    template <class T>
    void ShowUI(Init<T> onInit = {}, std::string layer = "UI") {
        // No template argument is given here, so overload resolution picks the virtual form and
        // the call does not recurse. For a class Vortan::Game::GameUIForm the Name becomes
        // "GameUIForm"; namespaces are dropped, so equal short names share a Name and only IsA
        // tells them apart.
        ShowUI(PanelType::Of<T>(), Wrap(std::move(onInit)), std::move(layer));
    }
    template <class T>
    void HideThenShowUI(Init<T> onInit = {}, std::string layer = "UI") {
        HideThenShowUI(PanelType::Of<T>(), Wrap(std::move(onInit)), std::move(layer));
    }
    // The destroy flag comes before the layer, so naming a layer means passing the flag too, as in
    // CloseThenShowUI<T>({}, false, layer). A string literal in the flag's place would convert to
    // bool.
    template <class T>
    void CloseThenShowUI(Init<T> onInit = {}, bool destroy = false, std::string layer = "UI") {
        CloseThenShowUI(PanelType::Of<T>(), Wrap(std::move(onInit)), destroy, std::move(layer));
    }
    template <class T>
    void ShowUIUnmanagable(Init<T> onInit = {}, std::string layer = "UI") {
        ShowUIUnmanagable(PanelType::Of<T>(), Wrap(std::move(onInit)), std::move(layer));
    }
    // T may be a base class as far as the IsA test goes, since that test accepts derived screens,
    // but the Name is always that of T itself.
    template <class T>
    void CloseUntil(bool destroy = false) {
        CloseUntil(PanelType::Of<T>(), destroy);
    }
    template <class T>
    void BackThenShow(Init<T> onInit = {}, bool destroy = false, std::string layer = "UI") {
        BackThenShow(PanelType::Of<T>(), Wrap(std::move(onInit)), destroy, std::move(layer));
    }
    template <class T>
    void PreloadUI(std::string layer = "UI") {
        PreloadUI(PanelType::Of<T>(), std::move(layer));
    }
    template <class T>
    void ShowThenClosePrev(Init<T> onInit = {}, bool destroy = false, std::string layer = "UI") {
        ShowThenClosePrev(PanelType::Of<T>(), Wrap(std::move(onInit)), destroy, std::move(layer));
    }
    template <class T>
    void ShowThenHidePrev(Init<T> onInit = {}, std::string layer = "UI") {
        ShowThenHidePrev(PanelType::Of<T>(), Wrap(std::move(onInit)), std::move(layer));
    }
    // Not a coroutine itself: it returns the task of the virtual form directly, so no extra frame
    // is created and the arguments move straight into that call.
    template <class T>
    eng::Task<void> ShowUIAsync(Init<T> onInit = {}, std::string layer = "UI") {
        return ShowUIAsync(PanelType::Of<T>(), Wrap(std::move(onInit)), std::move(layer));
    }
    template <class T>
    eng::Task<void> HideThenShowUIAsync(Init<T> onInit = {}, std::string layer = "UI") {
        return HideThenShowUIAsync(PanelType::Of<T>(), Wrap(std::move(onInit)), std::move(layer));
    }
    template <class T>
    eng::Task<void> CloseThenShowUIAsync(Init<T> onInit = {}, bool destroy = false, std::string layer = "UI") {
        return CloseThenShowUIAsync(PanelType::Of<T>(), Wrap(std::move(onInit)), destroy, std::move(layer));
    }
    template <class T>
    eng::Task<void> ShowUIUnmanagableAsync(Init<T> onInit = {}, std::string layer = "UI") {
        return ShowUIUnmanagableAsync(PanelType::Of<T>(), Wrap(std::move(onInit)), std::move(layer));
    }
    template <class T>
    eng::Task<void> CloseUntilAsync(bool destroy = false) {
        return CloseUntilAsync(PanelType::Of<T>(), destroy);
    }
    // onInit has no default here.
    template <class T>
    eng::Task<void> BackThenShowAsync(Init<T> onInit, bool destroy = false, std::string layer = "UI") {
        // An explicit {} for onInit still means no callback, because Wrap turns it into an empty
        // PanelCallback.
        return BackThenShowAsync(PanelType::Of<T>(), Wrap(std::move(onInit)), destroy, std::move(layer));
    }
    template <class T>
    eng::Task<void> WaitUntilUIHideEnd() {
        return WaitUntilUIHideEnd(PanelType::Of<T>());
    }
    template <class T>
    eng::Task<void> PreloadUIAsync(std::string layer = "UI") {
        return PreloadUIAsync(PanelType::Of<T>(), std::move(layer));
    }
    template <class T>
    eng::Task<void> ShowThenClosePrevAsync(Init<T> onInit = {}, bool destroy = false, std::string layer = "UI") {
        return ShowThenClosePrevAsync(PanelType::Of<T>(), Wrap(std::move(onInit)), destroy, std::move(layer));
    }
    template <class T>
    eng::Task<void> ShowThenHidePrevAsync(Init<T> onInit = {}, std::string layer = "UI") {
        return ShowThenHidePrevAsync(PanelType::Of<T>(), Wrap(std::move(onInit)), std::move(layer));
    }
    template <class T>
    T* GetUI() {
        // The cast restores the type that PanelType removed. IsA uses the same kind of cast, so a
        // screen it accepted converts, and a null result stays null.
        return dynamic_cast<T*>(GetUI(PanelType::Of<T>()));
    }

private:
    template <class T>
    static PanelCallback Wrap(Init<T> onInit) {
        // Without this check the lambda would make a non-empty PanelCallback around an empty
        // function, and calling it would throw std::bad_function_call.
        if (!onInit)
            return {};
        // The typed callback is moved into the lambda, so it outlives this call. It receives null
        // when the screen is not a T, or when the panel passed in is null.
        return [onInit = std::move(onInit)](Panels::AbstractUIPanel* panel) { onInit(dynamic_cast<T*>(panel)); };
    }
};

// Brings the typed front doors into a class that overrides the operations they call.
#define VORTAN_UI_MANAGER_FRONT_DOORS                                                                                  \
    using IUIManager::ShowUI;                                                                                          \
    using IUIManager::HideThenShowUI;                                                                                  \
    using IUIManager::CloseThenShowUI;                                                                                 \
    using IUIManager::ShowUIUnmanagable;                                                                               \
    using IUIManager::CloseUntil;                                                                                      \
    using IUIManager::BackThenShow;                                                                                    \
    using IUIManager::PreloadUI;                                                                                       \
    using IUIManager::ShowThenClosePrev;                                                                               \
    using IUIManager::ShowThenHidePrev;                                                                                \
    using IUIManager::ShowUIAsync;                                                                                     \
    using IUIManager::HideThenShowUIAsync;                                                                             \
    using IUIManager::CloseThenShowUIAsync;                                                                            \
    using IUIManager::ShowUIUnmanagableAsync;                                                                          \
    using IUIManager::CloseUntilAsync;                                                                                 \
    using IUIManager::BackThenShowAsync;                                                                               \
    using IUIManager::WaitUntilUIHideEnd;                                                                              \
    using IUIManager::PreloadUIAsync;                                                                                  \
    using IUIManager::ShowThenClosePrevAsync;                                                                          \
    using IUIManager::ShowThenHidePrevAsync;                                                                           \
    using IUIManager::GetUI

} // namespace Vortan::UI
