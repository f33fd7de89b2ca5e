#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it. Extra arguments go to the game,
# e.g. ./run-game.sh --headless --frames 120 --screenshot shot.png
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVW_BUILD_TESTS=OFF -DVW_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target vortan_game vw_assets
VW_ASSETS="$PWD/build/release/assets" exec build/release/apps/game/vortan_game "$@"
