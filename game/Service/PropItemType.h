#pragma once
// The props the analytics events count by number.
enum class PropItemType : int { AddPipe = 1, Tap = 2, Undo = 3 };
