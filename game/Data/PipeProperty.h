#pragma once
// The kinds of tube: plain, with a bottom tap, with hidden layers, or both.
enum class PipeProperty : int { Default = 0, TapPipe = 1, HidePipe = 2, HideWithTapPipe = 3 };
