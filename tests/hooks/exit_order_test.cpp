// How the recorder ends with the camera open like the viewer's: exit, then the application
// deleted, its texture member before the grabber, which closes the camera, whether a frame had
// come in, no camera was there, or GStreamer would not start; the status is 0 after Escape
// and 1 when GStreamer would not start.
#include "recorder.h"
#include "support/sanitized_child.h"
#include "support/camera_environment.h"
#include "support/input.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testsupport::CameraEnvironment;
using testsupport::EnvOverrides;
using testsupport::ExitStatus;

struct ExitCase {
	const char* name;
	const char* cameras;
	bool gstInitFails;
	std::optional<const char*> escapeAfter;  // the line to wait for before Escape; none: it ends by itself
	Lines endLines;  // all the recorder's lines from the first appearance of the first of them
	int status;
};

const ExitCase exitCases[] = {
    {"Escape after a frame came in", "pattern", false, "new frame",
     {"keyPressed 27", "exit", "destructor", "after texture: test cameras closed 0",
      "after grabber: test cameras closed 1"},
     0},
    {"Escape with no camera, so no frame", "", false, "camera not opened",
     {"keyPressed 27", "exit", "destructor", "after texture: test cameras closed 0",
      "after grabber: test cameras closed 0"},
     0},
    // The grabber ends the program from inside setup, so nothing runs after it.
    {"GStreamer fails to start", "pattern", true, std::nullopt,
     {"setup", "exit", "destructor", "after texture: test cameras closed 0",
      "after grabber: test cameras closed 0"},
     1},
};

EnvOverrides environmentFor(const ExitCase& c, const CameraEnvironment& cameras) {
	EnvOverrides env = cameras.overrides();
	env["RECORDER_CAMERA"] = "1";
	if (c.gstInitFails) {
		testsupport::preload(env, GST_INIT_FAILS);
	}
	return env;
}

TEST(ExitOrder, ExitThenDestructorThenTextureThenCameraWithItsStatus) {
	for (const ExitCase& c : exitCases) {
		SCOPED_TRACE(c.name);
		CameraEnvironment cameras(c.cameras);
		Recorder recorder(environmentFor(c, cameras));
		if (c.escapeAfter) {
			recorder.waitForLine(*c.escapeAfter);
			testsupport::key(recorder.window(), "Escape");
		}
		EXPECT_EQ(recorder.waitExit(), ExitStatus::exited(c.status));
		Lines fromFirst = {c.endLines.front()};
		for (const std::string& line : recorder.linesAfter(c.endLines.front())) fromFirst.push_back(line);
		EXPECT_EQ(fromFirst, c.endLines);
	}
}

}  // namespace
