#pragma once
// Watches the safe area through a persistent "ScreenMono" object and runs ScreenChangeEvent
// when it changes. The locator (or whoever made it) owns the service; the scene owns the watcher.
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "game/Utility/IScreenChangeService.h"

class ScreenMono : public eng::Component {
public:
    eng::Rect safeArea;
    IScreenChangeService* screenService = nullptr;

protected:
    void Awake() override;
    // After every component's late update: compares field by field and, on a change, fires the
    // service's event at the end of the frame.
    void LateUpdate() override;
};

class ScreenChangeService : public IScreenChangeService {
public:
    ~ScreenChangeService() override;
    void SetLocator(Vortan::VFramework::IServiceLocator* locator) override { m_Locator = locator; }
    Vortan::VFramework::IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    // Creates the watcher.
    void Init() override;
    void DeInit() override {}
    void Start() override {}
    std::function<void()>& ScreenChangeEvent() override { return m_ScreenChangeEvent; }
    ScreenMono* Mono() const { return m_Mono.Get(); }

private:
    eng::Handle<ScreenMono> m_Mono;
    Vortan::VFramework::IServiceLocator* m_Locator = nullptr;
    bool m_IsInitialized = false;
    std::function<void()> m_ScreenChangeEvent;
};
