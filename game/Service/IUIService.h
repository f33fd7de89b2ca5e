#pragma once
// The screen manager as a game service: the same object as UIManager::I(), registered first at
// start-up. No operations of its own.
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

class IUIService : public virtual Vortan::UI::IUIManager,
                   public virtual Vortan::VFramework::IService,
                   public virtual Vortan::VFramework::ICanInitAsync {};
