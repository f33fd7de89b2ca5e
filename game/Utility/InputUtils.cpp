/*
 * Forwards pointer queries to the engine; GetInput ignores its argument and polls button 0.
 */
#include "game/Utility/InputUtils.h"

#include "engine/input/Input.h"

eng::Vector3 InputUtils::InputPosition() { return eng::Input::MousePosition(); }

bool InputUtils::GetInput(int) { return eng::Input::GetMouseButton(0); }

int InputUtils::GetInputCount() { return eng::Input::TouchCount(); }
