#pragma once
// What the prop purchase pop-up sells.
enum class PropsBuyUIType : int { Undo = 0, AddPipe = 1, Tap = 2, ShowAnswer = 3 };
