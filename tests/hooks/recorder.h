// The recorder application run as a child on the harness's display, and the lines it says
// about its hooks. Every wait is bounded and throws with the output so far when it gives up.
#pragma once

#include "support/child_process.h"
#include "support/windows.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The lines that begin with one of the prefixes, in their order.
Lines startingWith(const Lines& lines, std::initializer_list<const char*> prefixes);

class Recorder {
public:
	explicit Recorder(const testsupport::EnvOverrides& env = {});

	testsupport::ChildProcess& process() { return process_; }
	testsupport::WindowId window();  // found on first use

	Lines lines() const;                              // the complete lines so far
	Lines linesAfter(const std::string& line) const;  // after its first appearance; throws if it has not come

	void waitForLine(const std::string& line, int times = 1);
	void waitUntil(const std::function<bool(const Lines&)>& done, const std::string& what);
	testsupport::ExitStatus waitExit();

	// Lets a setup held with RECORDER_HOLD_SETUP=1 return.
	void releaseSetup() { process_.writeStdin("\n"); }

	// The first redraw asks GLUT to re-apply the created size, which it sends on its next turn of
	// the loop. Each key typed and seen back after "draw 1" takes a turn, so after two the request
	// has gone out and cannot undo a resize the test makes. Leaves two 'x' presses and releases.
	void waitUntilFirstFrameSettled();

private:
	[[noreturn]] void fail(const std::string& what) const;

	testsupport::ChildProcess process_;
	std::optional<testsupport::WindowId> window_;
};
