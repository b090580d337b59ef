// xdotool windowfocus / mousemove / windowsize / windowmove with --sync wait until the
// server has done what was asked, so the next step never races the last.
#include "input.h"

#include "child_process.h"
#include "timeouts.h"
#include "x_server.h"

#include <X11/Xlib.h>

#include <stdexcept>
#include <vector>

namespace testsupport {

namespace {

// Each action here runs xdotool as a ChildProcess and waits for it within a fixed limit, turning a
// timeout or a non-zero exit into an exception that quotes the command. Keyboard actions pass
// through typeInto, which sets the focus first. Presses and clicks instead check the pointer with
// requirePointerOver, so a test must call mouseMove beforehand.
void xdotool(const std::vector<std::string>& args) {
	std::vector<std::string> argv{XDOTOOL_PROGRAM};
	argv.insert(argv.end(), args.begin(), args.end());
	ChildProcess run(argv);
	const auto status = run.waitExit(timeouts::xdotool);
	std::string command = "xdotool";
	for (const auto& arg : args) command += " " + arg;
	// Throwing here destroys run, which kills the xdotool still waiting.
	if (!status) throw std::runtime_error("timed out: " + command);
	if (*status != ExitStatus::exited(0)) throw std::runtime_error("failed: " + command + ": " + run.stderrText());
}

std::string id(WindowId window) { return std::to_string(window); }

void typeInto(WindowId window, const char* action, const std::string& keys) {
	// Both commands go to one xdotool process, which runs them in order, so the keys follow only
	// after the focus has changed.
	xdotool({"windowfocus", "--sync", id(window), action, keys});
}

void requirePointerOver(WindowId window) {
	Display* display = XServer::shared().display();
	Window root, child;
	int rootX, rootY, x, y;
	unsigned mask;
	XWindowAttributes attributes;
	if (!XGetWindowAttributes(display, window, &attributes)) throw std::runtime_error("no such window");
	// x and y come back relative to the window, and the result is false when the pointer is on
	// another X screen.
	const bool onScreen = XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &mask);
	// The far edges are outside: a 640-wide window accepts x from 0 to 639.
	if (!onScreen || x < 0 || y < 0 || x >= attributes.width || y >= attributes.height)
		throw std::runtime_error("the pointer is not over window " + id(window) + "; mouseMove there first");
}

}  // namespace

void key(WindowId window, const std::string& keys) { typeInto(window, "key", keys); }
void keyDown(WindowId window, const std::string& keys) { typeInto(window, "keydown", keys); }
void keyUp(WindowId window, const std::string& keys) { typeInto(window, "keyup", keys); }

void mouseMove(WindowId window, int x, int y) {
	// With --window the coordinates count from the window's corner, the same origin
	// requirePointerOver uses.
	xdotool({"mousemove", "--window", id(window), "--sync", std::to_string(x), std::to_string(y)});
}

void mouseDown(WindowId window, int button) {
	requirePointerOver(window);
	xdotool({"mousedown", std::to_string(button)});
}

// A drag may end outside the window; X still gives the release to the window that saw the press.
void mouseUp(WindowId, int button) { xdotool({"mouseup", std::to_string(button)}); }

void click(WindowId window, int button) {
	// Checked before each click, because the xdotool command names just a button and acts wherever
	// the pointer is.
	requirePointerOver(window);
	xdotool({"click", std::to_string(button)});
}

void resize(WindowId window, int width, int height) {
	xdotool({"windowsize", "--sync", id(window), std::to_string(width), std::to_string(height)});
}

void moveWindow(WindowId window, int x, int y) {
	xdotool({"windowmove", "--sync", id(window), std::to_string(x), std::to_string(y)});
}

}  // namespace testsupport
