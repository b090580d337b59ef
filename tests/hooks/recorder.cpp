// Lines are read from the recorder's captured stdout; only those ended by a newline count,
// since the recorder flushes each line whole.
#include "recorder.h"

#include "support/input.h"
#include "support/poll_until.h"
#include "support/sanitized_child.h"
#include "support/timeouts.h"
#include "support/x_server.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

// Off every window the recorder makes, wherever the last test left it, so a test's first move
// always moves it: xdotool's --sync never returns from a move onto the pointer's own place.
void parkPointer() {
	const testsupport::XServer& server = testsupport::XServer::shared();
	Display* display = server.display();
	XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, server.width() - 1, server.height() - 1);
	XSync(display, False);
}

}  // namespace

Lines startingWith(const Lines& lines, std::initializer_list<const char*> prefixes) {
	Lines selected;
	for (const std::string& line : lines)
		for (const char* prefix : prefixes)
			if (line.rfind(prefix, 0) == 0) {
				selected.push_back(line);
				break;
			}
	return selected;
}

namespace {

testsupport::EnvOverrides drawing(testsupport::EnvOverrides env) {
	testsupport::drawWithoutJit(env);
	return env;
}

}  // namespace

// The pointer is parked before the child starts, so its window cannot open under it.
Recorder::Recorder(const testsupport::EnvOverrides& env)
    : process_((parkPointer(), Lines{RECORDER_APP}), drawing(env)) {}

testsupport::WindowId Recorder::window() {
	if (!window_) window_ = testsupport::findWindow(process_.pid(), timeouts::childStart);
	if (!window_) fail("the recorder's window did not appear");
	return *window_;
}

Lines Recorder::lines() const {
	Lines result;
	std::istringstream text(process_.stdoutText());
	std::string line;
	while (std::getline(text, line))
		if (!text.eof()) result.push_back(line);
	return result;
}

Lines Recorder::linesAfter(const std::string& line) const {
	const Lines all = lines();
	const auto found = std::find(all.begin(), all.end(), line);
	if (found == all.end()) fail("no line \"" + line + "\"");
	return Lines(found + 1, all.end());
}

void Recorder::waitForLine(const std::string& line, int times) {
	waitUntil([&](const Lines& lines) { return std::count(lines.begin(), lines.end(), line) >= times; },
	          std::to_string(times) + " x \"" + line + "\"");
}

void Recorder::waitUntil(const std::function<bool(const Lines&)>& done, const std::string& what) {
	if (!testsupport::pollUntil([&] { return done(lines()); }, timeouts::line)) fail("waited in vain for " + what);
}

testsupport::ExitStatus Recorder::waitExit() {
	const auto status = process_.waitExit(timeouts::childExit);
	if (!status) fail("the recorder did not exit");
	return *status;
}

void Recorder::waitUntilFirstFrameSettled() {
	waitForLine("draw 1");
	for (int turn = 1; turn <= 2; ++turn) {
		testsupport::key(window(), "x");
		waitForLine("keyReleased 120", turn);
	}
}

void Recorder::fail(const std::string& what) const {
	throw std::runtime_error(what + "\n--- recorder stdout:\n" + process_.stdoutText() + "--- recorder stderr:\n" +
	                         process_.stderrText());
}
