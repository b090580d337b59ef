// The pointer over the recorder's window once its first frame is up: moves, presses,
// releases and drags with GLUT's button numbers, and the last position the framework keeps,
// which a hook sees as that of the event before.
#include "recorder.h"
#include "support/input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testsupport::mouseDown;
using testsupport::mouseMove;
using testsupport::mouseUp;

TEST(MouseRoutes, AMoveSeesThePreviousPositionAndLeavesItsOwn) {
	Recorder recorder;
	recorder.waitForLine("draw 1");
	mouseMove(recorder.window(), 100, 50);
	mouseMove(recorder.window(), 200, 150);
	recorder.waitForLine("mouseMoved 200 150, last 100 50");
	EXPECT_EQ(recorder.linesAfter("draw 1"), (Lines{"mouseMoved 100 50, last 0 0", "mouseMoved 200 150, last 100 50"}));
}

struct ClickCase {
	const char* name;  // the case's name in ctest
	int xdotoolButton;
	int glutButton;
};

// Names the case in test listings instead of dumping its fields.
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class MouseClick : public testing::TestWithParam<ClickCase> {};

TEST_P(MouseClick, GivesPressedReleasedAndTheBareReleasedWithGlutsButton) {
	const ClickCase& c = GetParam();
	Recorder recorder;
	recorder.waitForLine("draw 1");
	mouseMove(recorder.window(), 120, 80);
	testsupport::click(recorder.window(), c.xdotoolButton);
	recorder.waitForLine("mouseReleased");
	const std::string b = std::to_string(c.glutButton);
	const Lines expected = {
	    "mouseMoved 120 80, last 0 0",
	    "mousePressed 120 80 " + b + ", last 120 80",
	    "mouseReleased 120 80 " + b + ", last 120 80",
	    "mouseReleased",
	};
	EXPECT_EQ(recorder.linesAfter("draw 1"), expected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseClick,
                         testing::Values(ClickCase{"Left", 1, 0}, ClickCase{"Middle", 2, 1}, ClickCase{"Right", 3, 2}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST(MouseRoutes, ADragWithTheRightButtonCarriesItsNumber) {
	Recorder recorder;
	recorder.waitForLine("draw 1");
	mouseMove(recorder.window(), 100, 50);
	mouseDown(recorder.window(), 3);
	mouseMove(recorder.window(), 300, 200);
	mouseUp(recorder.window(), 3);
	recorder.waitForLine("mouseReleased");
	const Lines expected = {
	    "mouseMoved 100 50, last 0 0",
	    "mousePressed 100 50 2, last 100 50",
	    "mouseDragged 300 200 2, last 100 50",
	    "mouseReleased 300 200 2, last 300 200",
	    "mouseReleased",
	};
	EXPECT_EQ(recorder.linesAfter("draw 1"), expected);
}

}  // namespace
