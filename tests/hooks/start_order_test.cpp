// How the framework starts the recorder: setup once, in the executable's folder wherever
// the program was started from, then update, before any redraw.
#include "recorder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(StartOrder, SetupRunsOnceInTheExecutablesFolderThenUpdateThenDraw) {
	const testsupport::TempDir elsewhere;
	const fs::path testFolder = fs::current_path();
	fs::current_path(elsewhere.path());
	Recorder recorder;
	fs::current_path(testFolder);

	recorder.waitUntilFirstFrameSettled();
	const Lines lines = recorder.lines();
	const Lines expectedStart = {"working directory " + fs::canonical(RECORDER_APP).parent_path().string(), "setup",
	                             "update 1", "draw 1"};
	EXPECT_EQ(startingWith(lines, {"working directory", "setup", "update 1", "draw 1"}), expectedStart);
	EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), Lines(expectedStart.begin(), expectedStart.begin() + 3));
	EXPECT_EQ(std::count(lines.begin(), lines.end(), "setup"), 1);
}

}  // namespace
