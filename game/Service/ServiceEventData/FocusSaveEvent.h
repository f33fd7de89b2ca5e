#pragma once
// Sent by the data service after it has written its records on focus loss or pause; the game
// service then writes the unfinished-level snapshot.
struct FocusSaveEvent {};
