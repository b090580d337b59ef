// kelvara's window without a camera: its size, its title and its picture, and that nothing
// on the command line changes them or what it prints.
#include "kelvara_process.h"
#include "viewer_picture.h"

#include "support/console_lines.h"
#include "support/image.h"
#include "support/timeouts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace consolelines;
using namespace program;
using namespace testsupport;

struct CommandLine {
	const char* name;
	std::vector<std::string> arguments;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CommandLine& c, std::ostream* out) { *out << c.name; }

class Window : public testing::TestWithParam<CommandLine> {};

TEST_P(Window, IsGrey1024x768AndUntitledWithoutACamera) {
	CameraEnvironment noCamera("", testCameraPlugins);
	auto kelvara = startKelvara(noCamera, GetParam().arguments);
	const WindowId window = windowOf(*kelvara);
	EXPECT_EQ(windowSize(window), (Size{1024, 768}));
	EXPECT_EQ(windowTitle(window), "");

	const Expectation expected = viewerWithoutCamera();
	const auto shown = waitForPicture(
	    window, [&](const Image& capture) { return mismatch(capture, expected).empty(); }, timeouts::picture);
	EXPECT_EQ(mismatch(shown.last, expected), "");
	EXPECT_EQ(windowSize(window), (Size{1024, 768})) << "once it draws";
	EXPECT_EQ(kelvara->stdoutText(), noCameraStdout);
	EXPECT_EQ(kelvara->stderrText(), noCameraStderr);
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
}

TEST(WindowVisual, IsDoubleBufferedRgbaWithAlphaAndDepth) {
	CameraEnvironment noCamera("", testCameraPlugins);
	auto kelvara = startKelvara(noCamera);
	const WindowId window = windowOf(*kelvara);
	const GlVisual visual = glVisual(window);
	EXPECT_TRUE(visual.rgba);
	EXPECT_TRUE(visual.doubleBuffered);
	EXPECT_GT(visual.alphaBits, 0);
	EXPECT_GT(visual.depthBits, 0);
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
}

// GLUT would take -display, -geometry and -iconic as its own if it saw the command line.
INSTANTIATE_TEST_SUITE_P(Arguments, Window,
                         testing::Values(CommandLine{"None", {}}, CommandLine{"Help", {"--help"}},
                                         CommandLine{"OtherDisplay", {"-display", ":99"}},
                                         CommandLine{"Geometry", {"-geometry", "10x10"}},
                                         CommandLine{"Iconic", {"-iconic"}}, CommandLine{"FileName", {"/etc/hostname"}},
                                         CommandLine{"Empty", {""}}),
                         [](const testing::TestParamInfo<CommandLine>& info) { return std::string(info.param.name); });

}  // namespace
