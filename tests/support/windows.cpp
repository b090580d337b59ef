// X-Resource (v1.2) maps a window to the pid of the client that created it.
#include "windows.h"

#include "poll_until.h"
#include "x_server.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>

#include <stdexcept>

namespace testsupport {

namespace {

// Asks the X server which client created the window and picks the process id out of its answer.
// The result is empty when the query fails or the answer holds no pid entry. An empty result
// equals no pid, so mappedWindowOf passes over such a window.
std::optional<pid_t> ownerPid(Display* display, Window window) {
	XResClientIdSpec spec = {window, XRES_CLIENT_ID_PID_MASK};
	long count = 0;
	XResClientIdValue* ids = nullptr;
	if (XResQueryClientIds(display, 1, &spec, &count, &ids) != Success) return std::nullopt;
	std::optional<pid_t> pid;
	for (long i = 0; i < count; ++i)
		if (XResGetClientIdType(&ids[i]) == XRES_CLIENT_ID_PID) pid = XResGetClientPid(&ids[i]);
	XResClientIdsDestroy(count, ids);
	return pid;
}

// Looks at the root's direct children and does not descend, so a window nested inside another is
// not found. XQueryTree lists them from the bottom of the stack to the top; when the process has
// several viewable windows, the lowest one wins.
std::optional<WindowId> mappedWindowOf(Display* display, pid_t pid) {
	Window root, parent;
	Window* children = nullptr;
	unsigned count = 0;
	if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
	std::optional<WindowId> found;
	for (unsigned i = 0; i < count && !found; ++i) {
		XWindowAttributes attributes;
		// A window can vanish after XQueryTree listed it. The attribute call then returns zero and
		// the loop moves on. Testing IsViewable before the owner also spares unmapped windows the
		// extra query.
		if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
		    ownerPid(display, children[i]) == pid)
			found = children[i];
	}
	if (children) XFree(children);
	return found;
}

// An absent property or one of another type or format gives an empty optional, which sends
// windowTitle on to WM_NAME. A property that is present but has no text gives an empty string
// instead, and windowTitle returns that as the title.
std::optional<std::string> utf8Name(Display* display, Window window) {
	const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
	const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
	Atom type;
	int format;
	unsigned long length, remaining;
	unsigned char* data = nullptr;
	// Xlib counts the requested length in 32-bit units, so 4096 reads at most 16384 bytes of
	// title; a longer one is cut there.
	if (XGetWindowProperty(display, window, netWmName, 0, 4096, False, utf8, &type, &format, &length, &remaining,
	                       &data) != Success)
		return std::nullopt;
	std::optional<std::string> name;
	if (type == utf8 && format == 8) name = std::string(reinterpret_cast<char*>(data), length);
	if (data) XFree(data);
	return name;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Size& size) { return out << size.width << "x" << size.height; }

std::optional<WindowId> findWindow(pid_t pid, std::chrono::milliseconds timeout) {
	Display* display = XServer::shared().display();
	std::optional<WindowId> window;
	// The lambda stores every attempt in window, so after a timeout it holds the last, empty
	// result. pollUntil checks before it looks at the clock, so even a zero timeout makes one
	// attempt.
	pollUntil([&] { return (window = mappedWindowOf(display, pid)).has_value(); }, timeout);
	return window;
}

Size windowSize(WindowId window) {
	XWindowAttributes attributes;
	if (!XGetWindowAttributes(XServer::shared().display(), window, &attributes))
		throw std::runtime_error("no such window");
	return {attributes.width, attributes.height};
}

std::string windowTitle(WindowId window) {
	Display* display = XServer::shared().display();
	if (auto name = utf8Name(display, window)) return *name;
	XTextProperty property;
	// XGetWMName returns zero both for a window without WM_NAME and for one that is gone. The
	// attribute query tells them apart: an existing window has the title "", a missing one throws.
	if (!XGetWMName(display, window, &property)) {
		XWindowAttributes attributes;
		if (!XGetWindowAttributes(display, window, &attributes)) throw std::runtime_error("no such window");
		return "";
	}
	if (!property.value) return "";
	std::string name(reinterpret_cast<char*>(property.value), property.nitems);
	XFree(property.value);
	return name;
}

GlVisual glVisual(WindowId window) {
	Display* display = XServer::shared().display();
	XWindowAttributes attributes;
	if (!XGetWindowAttributes(display, window, &attributes)) throw std::runtime_error("no such window");
	XVisualInfo wanted;
	// With VisualIDMask, XGetVisualInfo compares just this field, so the rest of wanted can stay
	// unset.
	wanted.visualid = XVisualIDFromVisual(attributes.visual);
	int count = 0;
	XVisualInfo* info = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
	if (!info) throw std::runtime_error("no visual info for window " + std::to_string(window));
	// glXGetConfig writes through int pointers, so the two yes/no answers go into ints first and
	// become bools below.
	int rgba = 0, doubleBuffered = 0;
	GlVisual visual;
	glXGetConfig(display, info, GLX_RGBA, &rgba);
	glXGetConfig(display, info, GLX_DOUBLEBUFFER, &doubleBuffered);
	glXGetConfig(display, info, GLX_ALPHA_SIZE, &visual.alphaBits);
	glXGetConfig(display, info, GLX_DEPTH_SIZE, &visual.depthBits);
	XFree(info);
	visual.rgba = rgba;
	visual.doubleBuffered = doubleBuffered;
	return visual;
}

}  // namespace testsupport
