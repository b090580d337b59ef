// Escape ends kelvara with status 0 and nothing printed after what set-up said, also when it
// was started with standard streams closed (what would have gone there goes nowhere). With a
// camera, under AddressSanitizer this is also the proof of a clean end: no leak, no error.
#include "kelvara_process.h"

#include "support/console_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace consolelines;
using namespace program;
using namespace testsupport;

struct Ending {
	const char* name;
	const char* cameras;
	std::string out, err;
	std::vector<int> closedStreams = {};
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Ending& c, std::ostream* out) { *out << c.name; }

class Escape : public testing::TestWithParam<Ending> {};

TEST_P(Escape, EndsItWithStatusZeroSayingNothingMore) {
	const Ending& run = GetParam();
	CameraEnvironment environment(run.cameras, testCameraPlugins);
	auto kelvara = startKelvara(environment, {}, {}, run.closedStreams);
	const WindowId window = windowOf(*kelvara);
	waitForFirstFrame(window);
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
	EXPECT_EQ(kelvara->stdoutText(), run.out);
	EXPECT_EQ(kelvara->stderrText(), run.err);
}

INSTANTIATE_TEST_SUITE_P(Cameras, Escape,
                         testing::Values(Ending{"NoCamera", "", noCameraStdout, noCameraStderr},
                                         Ending{"PatternCamera", "pattern", oneCameraStdout("pattern"), ""},
                                         Ending{"StdoutClosed", "pattern", "", "", {1}},
                                         Ending{"StderrClosed", "", noCameraStdout, "", {2}},
                                         Ending{"AllStreamsClosed", "", "", "", {0, 1, 2}}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
