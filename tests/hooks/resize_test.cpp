// Resizes of the recorder's window: each reaches windowResized, in order, with the new size
// already stored where ofGetWidth and ofGetHeight read it.
#include "recorder.h"
#include "support/input.h"

#include <gtest/gtest.h>

namespace {

TEST(Resize, EachResizeReachesTheHookWithTheSizeAlreadyStored) {
	Recorder recorder;
	recorder.waitUntilFirstFrameSettled();
	testsupport::resize(recorder.window(), 1024, 900);
	testsupport::resize(recorder.window(), 400, 200);
	recorder.waitForLine("windowResized 400 200, size 400 200");
	const Lines expected = {
	    "windowResized 1024 768, size 1024 768",  // the window's first size, before the first frame
	    "windowResized 1024 900, size 1024 900",
	    "windowResized 400 200, size 400 200",
	};
	EXPECT_EQ(startingWith(recorder.lines(), {"windowResized"}), expected);
}

}  // namespace
