#pragma once
// Watches the safe area through a persistent "ScreenMono" object and runs ScreenChangeEvent
// when it changes. The locator (or whoever made it) owns the service; the scene owns the watcher.
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "game/Service/AbstractService.h"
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

class ScreenChangeService : public Vortan::VFramework::AbstractService, public IScreenChangeService {
public:
    ~ScreenChangeService() override;
    // Creates the watcher.
    void Init() override;
    std::function<void()>& ScreenChangeEvent() override { return m_ScreenChangeEvent; }
    ScreenMono* Mono() const { return m_Mono.Get(); }

private:
    eng::Handle<ScreenMono> m_Mono;
    std::function<void()> m_ScreenChangeEvent;
};
