#pragma once

#include <QString>

namespace launcher {

// Whether joystick number index is attached: input_dir + "/js<index>" opens for reading, or, for
// joystick 0, a "by-id/*-joystick" link exists. input_dir is a parameter so tests can lay out
// their own device folder.
bool JoystickPresent(int index, const QString& input_dir = "/dev/input");

} // namespace launcher
