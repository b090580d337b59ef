// Resizing kelvara's window moves nothing: both pictures keep their place and size in
// whatever part of them stays visible, the rest is background, and nothing is printed.
#include "kelvara_process.h"
#include "viewer_picture.h"

#include "support/console_lines.h"
#include "support/image.h"
#include "support/input.h"
#include "support/timeouts.h"

#include <gtest/gtest.h>

namespace {

using namespace consolelines;
using namespace program;
using namespace testsupport;

TEST(Resize, KeepsBothPicturesInPlace) {
	CameraEnvironment environment("pattern", testCameraPlugins);
	auto kelvara = startKelvara(environment);
	const WindowId window = windowOf(*kelvara);
	waitForFirstFrame(window);
	unsigned lastFrame = frameShown(captureWindow(window));

	for (const Size size : {Size{1024, 900}, Size{400, 200}, Size{1024, 768}}) {
		SCOPED_TRACE(testing::Message() << size);
		resize(window, size.width, size.height);
		// A newer frame shows that kelvara has drawn since the resize: shrinking alone keeps the old pixels.
		const auto shown = waitForPicture(
		    window,
		    [&](const Image& capture) {
			    return frameShown(capture) != lastFrame &&
			           mismatch(capture, viewerShowing(frameShown(capture))).empty();
		    },
		    timeouts::picture);
		EXPECT_EQ(Size({shown.last.width(), shown.last.height()}), size);
		EXPECT_TRUE(shown.satisfied) << mismatch(shown.last, viewerShowing(frameShown(shown.last)));
		lastFrame = frameShown(shown.last);
	}
	EXPECT_EQ(kelvara->stdoutText(), oneCameraStdout("pattern"));
	EXPECT_EQ(kelvara->stderrText(), "");
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
}

}  // namespace
