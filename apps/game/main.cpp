// The game's entry point. Until the engine's window lands it says so and exits.
#include "engine/core/Log.h"

int main() {
    eng::Log::Info("The game is under construction: the engine is being built.");
    return 0;
}
