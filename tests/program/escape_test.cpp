// Escape ends kelvara with status 0 and nothing printed after what set-up said. With a
// camera, under AddressSanitizer this is also the proof of a clean end: no leak, no error.
#include "kelvara_process.h"

#include "support/console_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace consolelines;
using namespace program;
using namespace testsupport;

struct Ending {
	const char* name;
	const char* cameras;
	std::string out, err;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Ending& c, std::ostream* out) { *out << c.name; }

class Escape : public testing::TestWithParam<Ending> {};

TEST_P(Escape, EndsItWithStatusZeroSayingNothingMore) {
	const Ending& run = GetParam();
	CameraEnvironment environment(run.cameras, testCameraPlugins);
	auto kelvara = startKelvara(environment);
	const WindowId window = windowOf(*kelvara);
	waitForFirstFrame(window);
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
	EXPECT_EQ(kelvara->stdoutText(), run.out);
	EXPECT_EQ(kelvara->stderrText(), run.err);
}

INSTANTIATE_TEST_SUITE_P(Cameras, Escape,
                         testing::Values(Ending{"NoCamera", "", noCameraStdout, noCameraStderr},
                                         Ending{"PatternCamera", "pattern", oneCameraStdout("pattern"), ""}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
