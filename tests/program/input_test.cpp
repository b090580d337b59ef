// Keys other than Escape and the mouse change nothing kelvara shows. The ondemand camera
// gives only its first frame here, so the picture holds still and compares exactly.
#include "kelvara_process.h"
#include "viewer_picture.h"

#include "support/console_lines.h"
#include "support/image.h"
#include "support/input.h"
#include "support/timeouts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace consolelines;
using namespace program;
using namespace testsupport;

constexpr int rowsAdded = 16;

// Grows the window and waits until kelvara has painted the new rows. Done twice after the
// input: the first shows kelvara has read the input off its connection, the second that it
// has handled it and drawn again.
void waitUntilDrawnAfterInput(WindowId window) {
	for (int i = 0; i < 2; ++i) {
		const Size size = windowSize(window);
		resize(window, size.width, size.height + rowsAdded);
		const auto drawn = waitForPicture(
		    window,
		    [&](const Image& capture) {
			    if (capture.height() != size.height + rowsAdded) return false;
			    for (int y = size.height; y < capture.height(); ++y)
				    for (int x = 0; x < capture.width(); ++x)
					    if (capture.at(x, y) != background) return false;
			    return true;
		    },
		    timeouts::picture);
		if (!drawn.satisfied) throw std::runtime_error("kelvara did not draw the grown window");
	}
}

TEST(Input, ChangesNothingShown) {
	CameraEnvironment environment("ondemand", testCameraPlugins);
	auto kelvara = startKelvara(environment);
	const WindowId window = windowOf(*kelvara);
	const auto before = waitForPicture(
	    window, [](const Image& capture) { return mismatch(capture, viewerShowing(0)).empty(); }, timeouts::picture);
	ASSERT_EQ(mismatch(before.last, viewerShowing(0)), "");

	for (const char* keys : {"a", "F1", "eacute", "shift+b", "ctrl+c", "space", "Return"}) key(window, keys);
	keyDown(window, "z");
	keyUp(window, "z");
	for (const int button : {1, 2, 3, 4, 5}) {
		mouseMove(window, 100 + 60 * button, 100);
		click(window, button);
	}
	// Drags across both pictures that end outside the window.
	for (const int button : {1, 3}) {
		mouseMove(window, 20, 20);
		mouseDown(window, button);
		mouseMove(window, 500, 200);
		mouseMove(window, 1100, 900);
		mouseUp(window, button);
	}
	for (int x = 0; x < 1024; x += 128) mouseMove(window, x, x * 3 / 4);
	waitUntilDrawnAfterInput(window);

	const Image after = captureWindow(window);
	int changed = 0;
	for (int y = 0; y < before.last.height(); ++y)
		for (int x = 0; x < before.last.width(); ++x) changed += after.at(x, y) != before.last.at(x, y);
	EXPECT_EQ(changed, 0) << "pixels changed by the input";
	EXPECT_EQ(mismatch(after, viewerShowing(0)), "");
	EXPECT_EQ(kelvara->stdoutText(), oneCameraStdout("ondemand"));
	EXPECT_EQ(kelvara->stderrText(), "");
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
}

}  // namespace
