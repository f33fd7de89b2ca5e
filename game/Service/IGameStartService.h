#pragma once
// The game-start service: whether this is the first start on the device and the first of the
// day. Registered third at start-up; its start step is the one the start phase awaits.
#include "game/Service/ICanInitAsync.h"
#include "game/Service/ICanStartAsync.h"
#include "game/Service/IService.h"

class IGameStartService : public virtual Vortan::VFramework::IService,
                          public virtual Vortan::VFramework::ICanInitAsync,
                          public virtual Vortan::VFramework::ICanStartAsync {
public:
    virtual bool IsFirstStart() const = 0;
    virtual bool IsDailyFirstStart() const = 0;
};
