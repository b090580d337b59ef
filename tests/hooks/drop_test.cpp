// The framework's file-drop handler, called by the recorder on 'd' (two files) and 'e'
// (none) with (100, 100): the names in order, and y turned upwards from the window's height.
#include "recorder.h"
#include "support/input.h"

#include <gtest/gtest.h>

namespace {

TEST(Drop, TheHandlerPassesTheNamesAndFlipsYWithTheCurrentHeight) {
	Recorder recorder;
	recorder.waitUntilFirstFrameSettled();
	testsupport::key(recorder.window(), "d");
	testsupport::key(recorder.window(), "e");
	recorder.waitForLine("dragEvent 0 at 100 668 0");
	testsupport::resize(recorder.window(), 1024, 900);
	recorder.waitForLine("windowResized 1024 900, size 1024 900");
	testsupport::key(recorder.window(), "d");
	recorder.waitForLine("dragEvent 2 [first file.txt] [second.png] at 100 800 0");
	const Lines expected = {
	    "dragEvent 2 [first file.txt] [second.png] at 100 668 0",
	    "dragEvent 0 at 100 668 0",
	    "dragEvent 2 [first file.txt] [second.png] at 100 800 0",
	};
	EXPECT_EQ(startingWith(recorder.lines(), {"dragEvent"}), expected);
}

}  // namespace
