// What kelvara prints on each stream when GStreamer lacks a part it needs or cannot start
// at all, the outcomes a test inside one process cannot set up, beside a camera that opens.
#include "kelvara_process.h"

#include "support/console_lines.h"
#include "support/poll_until.h"
#include "support/timeouts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace consolelines;
using namespace program;
using namespace testsupport;
using namespace std::chrono_literals;

struct Outcome {
	const char* name;
	std::vector<std::string> plugins;
	bool testCameras;
	bool gstreamerFails;
	std::string out, err;
	EnvOverrides env = {};  // beside the cameras' environment
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Outcome& c, std::ostream* out) { *out << c.name; }

class Console : public testing::TestWithParam<Outcome> {};

TEST_P(Console, SaysExactlyThisOnEachStream) {
	const Outcome& c = GetParam();
	std::vector<std::string> preloads;
	if (c.gstreamerFails) preloads.push_back(GST_INIT_FAILS);
	CameraEnvironment environment("pattern", c.testCameras ? std::optional(testCameraPlugins) : std::nullopt,
	                              c.plugins);
	for (const auto& [name, value] : c.env) environment.overrides()[name] = value;
	auto kelvara = startKelvara(environment, {}, preloads);

	if (c.gstreamerFails) {
		EXPECT_EQ(kelvara->waitExit(timeouts::childExit), ExitStatus::exited(1)) << "a program that cannot run fails";
		EXPECT_EQ(kelvara->stdoutText(), c.out);
		EXPECT_EQ(kelvara->stderrText(), c.err);
		// Its window goes with it: nothing is left to draw a picture.
		EXPECT_TRUE(pollUntil([&] { return !findWindow(kelvara->pid(), 0ms); }, timeouts::windowGone));
		return;
	}
	const WindowId window = windowOf(*kelvara);
	waitForFirstFrame(window);
	EXPECT_EQ(kelvara->stdoutText(), c.out);
	EXPECT_EQ(kelvara->stderrText(), c.err);
	EXPECT_FALSE(kelvara->waitExit(0ms)) << "it runs on";
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
	EXPECT_EQ(kelvara->stdoutText(), c.out);
	EXPECT_EQ(kelvara->stderrText(), c.err);
}

const std::vector<std::string> allPlugins = CameraEnvironment::defaultPlugins();

INSTANTIATE_TEST_SUITE_P(
    GStreamer, Console,
    testing::Values(
        Outcome{"NoVideoSourceProvider", allPlugins, false, false, pixelFormatWarning,
                noVideoSourceProvider + setUpFailed},
        // The devices are probed, so a provider that cannot start a watch of its own still lists its cameras.
        Outcome{"ProviderCannotStart",
                allPlugins,
                true,
                false,
                oneCameraStdout("pattern"),
                "",
                {{"TEST_CAMERA_PROVIDER_START", "fail"}}},
        Outcome{"NoAppSink",
                {"coreelements", "videoconvertscale", "jpeg"},
                true,
                false,
                pixelFormatWarning,
                noAppSink + setUpFailed},
        Outcome{
            "NoConverter", {"coreelements", "app", "jpeg"}, true, false, pixelFormatWarning, noConverter + setUpFailed},
        Outcome{"CannotStart", allPlugins, true, true, "", gstreamerCannotStart},
        Outcome{"PatternCamera", allPlugins, true, false, oneCameraStdout("pattern"), ""}),
    [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

}  // namespace
