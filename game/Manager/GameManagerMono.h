#pragma once
// The game service's per-frame driver, on the persistent object "GameManagerMono": it steps
// the service each frame, and the service's routines (the unlock wait, the bonus count-down,
// the answer replay) run on it.
#include "game/Handler/FrameDriver.h"
#include "game/Service/IGameService.h"

class GameManagerMono : public FrameDriver<IGameService> {
public:
    void SetGameService(IGameService* gameService) { Service = gameService; }
};
