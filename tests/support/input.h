// Keyboard, mouse, moves and resizes for a window under test, sent through xdotool, each call
// returning once xdotool has finished. Key and button names are xdotool's ("Escape", "a", 1).
//
// Keys and buttons go through XTEST as real device input: the key functions first give the
// window the input focus, the button functions press at the pointer, which mouseMove
// warps into the window. Events sent to a window with XSendEvent would arrive too,
// but a button held that way does not turn pointer motion into a drag.
// All throw if xdotool fails or does not finish in time.
#pragma once

#include "windows.h"

#include <string>

namespace testsupport {

void key(WindowId window, const std::string& keys);  // press and release, e.g. "Escape" or "ctrl+a"
void keyDown(WindowId window, const std::string& keys);
void keyUp(WindowId window, const std::string& keys);

void mouseMove(WindowId window, int x, int y);  // in window coordinates
// mouseDown and click throw if the pointer is not over the window: the press would go elsewhere.
void mouseDown(WindowId window, int button);  // 1 left, 2 middle, 3 right, 4/5 wheel
void mouseUp(WindowId window, int button);
void click(WindowId window, int button);

void resize(WindowId window, int width, int height);
void moveWindow(WindowId window, int x, int y);  // its top-left corner, in screen coordinates

}  // namespace testsupport
