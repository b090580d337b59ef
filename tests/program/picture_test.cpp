// The pattern camera's picture as kelvara shows it, pixel by pixel: the live frame at
// (10,10), its exact negative at (340,10), both of the same frame in every frame shown;
// also when GLEW loads none of its entry points, since the pictures need none of them.
#include "kelvara_process.h"
#include "viewer_picture.h"

#include "support/console_lines.h"
#include "support/image.h"
#include "support/poll_until.h"
#include "support/timeouts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace consolelines;
using namespace program;
using namespace testsupport;

TEST(Picture, ShowsEachFrameBesideItsNegativeOnTheBackground) {
	CameraEnvironment environment("pattern", testCameraPlugins);
	auto kelvara = startKelvara(environment);
	const WindowId window = windowOf(*kelvara);
	const auto first = waitForPicture(
	    window, [](const Image& capture) { return mismatch(capture, viewerShowing(frameShown(capture))).empty(); },
	    timeouts::picture);
	ASSERT_EQ(mismatch(first.last, viewerShowing(frameShown(first.last))), "");

	// The camera moves on at 30 frames a second; every capture on the way must be whole.
	std::set<unsigned> framesSeen{frameShown(first.last)};
	std::string wrong;
	pollUntil(
	    [&] {
		    const Image capture = captureWindow(window);
		    framesSeen.insert(frameShown(capture));
		    wrong = mismatch(capture, viewerShowing(frameShown(capture)));
		    return !wrong.empty() || framesSeen.size() >= 12;
	    },
	    timeouts::picture);
	EXPECT_EQ(wrong, "");
	EXPECT_GE(framesSeen.size(), 12u) << "the picture follows the camera";
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
}

TEST(Picture, IsShownWhenGlewFailsToLoad) {
	CameraEnvironment environment("pattern", testCameraPlugins);
	auto kelvara = startKelvara(environment, {}, {GLEW_INIT_FAILS});
	const WindowId window = windowOf(*kelvara);
	const auto shown = waitForPicture(
	    window, [](const Image& capture) { return mismatch(capture, viewerShowing(frameShown(capture))).empty(); },
	    timeouts::picture);
	EXPECT_EQ(mismatch(shown.last, viewerShowing(frameShown(shown.last))), "");
	EXPECT_EQ(kelvara->stdoutText(), oneCameraStdout("pattern"));
	EXPECT_EQ(kelvara->stderrText(), glewMissing);
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
}

}  // namespace
