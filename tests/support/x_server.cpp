// Xvfb picks a free display itself (-displayfd), so test binaries running in parallel
// never collide. X errors are logged rather than fatal: a window may vanish mid-test.
#include "x_server.h"

#include "child_process.h"
#include "poll_until.h"
#include "timeouts.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {

namespace {

int logXError(Display* display, XErrorEvent* error) {
	char text[256];
	XGetErrorText(display, error->error_code, text, sizeof text);
	std::fprintf(stderr, "X error on resource 0x%lx (request %d): %s\n", error->resourceid, error->request_code, text);
	return 0;
}

}  // namespace

XServer& XServer::shared() {
	static XServer server;
	return server;
}

XServer::XServer() {
	XSetErrorHandler(logXError);
	if (const char* display = std::getenv("DISPLAY"); display && *display) {
		name_ = display;
	} else {
		xvfb_ = std::make_unique<ChildProcess>(std::vector<std::string>{XVFB_PROGRAM, "-displayfd", "1", "-screen", "0",
		                                                                "1280x1024x24", "-nolisten", "tcp"},
		                                       EnvOverrides{{"DISPLAY", std::nullopt}});
		if (!xvfb_->waitForStdout("\n", timeouts::xServerStart))
			throw std::runtime_error("Xvfb reported no display:\n" + xvfb_->stderrText());
		const std::string number = xvfb_->stdoutText();
		name_ = ":" + number.substr(0, number.find('\n'));
	}
	pollUntil([this] { return (display_ = XOpenDisplay(name_.c_str())) != nullptr; }, timeouts::xServerStart);
	if (!display_) throw std::runtime_error("cannot connect to X display " + name_);
}

XServer::~XServer() {
	XCloseDisplay(display_);
	if (xvfb_) {
		// A clean stop lets Xvfb remove its lock file and socket.
		xvfb_->kill(SIGTERM);
		xvfb_->waitExit(timeouts::xServerStop);
	}
}

int XServer::width() const { return DisplayWidth(display_, DefaultScreen(display_)); }
int XServer::height() const { return DisplayHeight(display_, DefaultScreen(display_)); }

}  // namespace testsupport
