#pragma once
// The count-downs' per-frame driver, on the persistent object "CountDownMono".
#include "game/Handler/FrameDriver.h"
#include "game/Service/ICountDownService.h"

class CountDownMono : public FrameDriver<ICountDownService> {};
