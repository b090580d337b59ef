// How the recorder ends with the camera open like the viewer's: exit, then the application
// deleted, its texture member before the grabber, which closes the camera, whether a frame had
// come in, no camera was there, or GStreamer would not start; the status is 0 after Escape
// and 1 when GStreamer would not start.
#include "recorder.h"
#include "support/camera_environment.h"
#include "support/input.h"
#include "support/sanitized_child.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using testsupport::CameraEnvironment;
using testsupport::EnvOverrides;
using testsupport::ExitStatus;

struct ExitCase {
	const char* name;  // the case's name in ctest
	const char* cameras;
	bool gstInitFails;
	std::optional<const char*> escapeAfter;  // the line to wait for before Escape; none: it ends by itself
	Lines endLines;                          // all the recorder's lines from the first appearance of the first of them
	int status;
};

// Names the case in test listings instead of dumping its fields.
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

EnvOverrides environmentFor(const ExitCase& c, const CameraEnvironment& cameras) {
	EnvOverrides env = cameras.overrides();
	env["RECORDER_CAMERA"] = "1";
	if (c.gstInitFails) {
		testsupport::preload(env, GST_INIT_FAILS);
	}
	return env;
}

class ExitOrder : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitOrder, ExitThenDestructorThenTextureThenCameraWithItsStatus) {
	const ExitCase& c = GetParam();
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

INSTANTIATE_TEST_SUITE_P(
    Endings, ExitOrder,
    testing::Values(ExitCase{"EscapeAfterAFrame",
                             "pattern",
                             false,
                             "new frame",
                             {"keyPressed 27", "exit", "destructor", "after texture: test cameras closed 0",
                              "after grabber: test cameras closed 1"},
                             0},
                    ExitCase{"EscapeWithoutACamera",
                             "",
                             false,
                             "camera not opened",
                             {"keyPressed 27", "exit", "destructor", "after texture: test cameras closed 0",
                              "after grabber: test cameras closed 0"},
                             0},
                    // The grabber ends the program from inside setup, so nothing runs after it.
                    ExitCase{"GStreamerCannotStart",
                             "pattern",
                             true,
                             std::nullopt,
                             {"setup", "exit", "destructor", "after texture: test cameras closed 0",
                              "after grabber: test cameras closed 0"},
                             1}),
    [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
