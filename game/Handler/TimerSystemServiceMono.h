#pragma once
// The play timer's per-frame driver, on the persistent object "TimerSystem".
#include "game/Handler/FrameDriver.h"
#include "game/Service/ITimerSystemService.h"

class TimerSystemServiceMono : public FrameDriver<ITimerSystemService> {};
