// Finding a child's window on the harness's display and reading its size and title.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

namespace testsupport {

using WindowId = unsigned long;  // an X window id, as xdotool and Xlib take it

struct Size {
	int width = 0;
	int height = 0;
	bool operator==(const Size& other) const { return width == other.width && height == other.height; }
	bool operator!=(const Size& other) const { return !(*this == other); }
};
std::ostream& operator<<(std::ostream& out, const Size& size);

// The mapped top-level window created by the process, found through the X server's
// record of which client owns it: without a window manager freeglut sets no _NET_WM_PID.
std::optional<WindowId> findWindow(pid_t pid, std::chrono::milliseconds timeout);

// What the visual of a window offers OpenGL, as GLX reports it.
struct GlVisual {
	bool rgba = false;
	bool doubleBuffered = false;
	int alphaBits = 0;
	int depthBits = 0;
};

// All throw if the window no longer exists.
Size windowSize(WindowId window);
std::string windowTitle(WindowId window);  // _NET_WM_NAME, else WM_NAME; empty if neither
GlVisual glVisual(WindowId window);

}  // namespace testsupport
