// Input queued while setup still runs, before the first frame is on the screen: the
// framework drops every mouse event until then, and passes keys on.
#include "recorder.h"
#include "support/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using testsupport::WindowId;

struct GateCase {
	const char* name;  // the case's name in ctest
	std::function<void(WindowId)> whileSetupWaits;
	std::function<void(WindowId)> afterFirstFrame;
	Lines inputLines;  // every key and mouse hook the recorder reports
};

// Names the case in test listings instead of dumping its fields.
void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class MouseGate : public testing::TestWithParam<GateCase> {};

TEST_P(MouseGate, MouseEventsBeforeTheFirstFrameAreDroppedKeysAreNot) {
	const GateCase& c = GetParam();
	Recorder recorder(testsupport::EnvOverrides{{"RECORDER_HOLD_SETUP", "1"}});
	recorder.waitForLine("setup");
	c.whileSetupWaits(recorder.window());
	recorder.releaseSetup();
	recorder.waitForLine("draw 1");
	c.afterFirstFrame(recorder.window());
	// Events come in their order, so whatever was queued has been handled once the last line is here.
	recorder.waitForLine(c.inputLines.back());
	EXPECT_EQ(startingWith(recorder.lines(), {"key", "mouse"}), c.inputLines);
}

INSTANTIATE_TEST_SUITE_P(WhileSetupWaits, MouseGate,
                         testing::Values(
                             // None passed on; the first later move sees 0 0.
                             GateCase{"AClickAndMovesBefore",
                                      [](WindowId w) {
	                                      testsupport::mouseMove(w, 50, 60);
	                                      testsupport::click(w, 1);
	                                      testsupport::mouseMove(w, 70, 80);
                                      },
                                      [](WindowId w) { testsupport::mouseMove(w, 90, 95); },
                                      {"mouseMoved 90 95, last 0 0"}},
                             // Only the releases.
                             GateCase{"APressBeforeAndItsReleaseAfter",
                                      [](WindowId w) {
	                                      testsupport::mouseMove(w, 150, 160);
	                                      testsupport::mouseDown(w, 1);
                                      },
                                      [](WindowId w) { testsupport::mouseUp(w, 1); },
                                      {"mouseReleased 150 160 0, last 0 0", "mouseReleased"}},
                             // The drag has button 0, as nothing was passed on.
                             GateCase{"ARightPressBeforeAndADragAfter",
                                      [](WindowId w) {
	                                      testsupport::mouseMove(w, 250, 260);
	                                      testsupport::mouseDown(w, 3);
                                      },
                                      [](WindowId w) {
	                                      testsupport::mouseMove(w, 320, 330);
	                                      testsupport::mouseUp(w, 3);
                                      },
                                      {"mouseDragged 320 330 0, last 0 0", "mouseReleased 320 330 2, last 320 330",
                                       "mouseReleased"}},
                             // It arrives.
                             GateCase{"AKeyBefore",
                                      [](WindowId w) { testsupport::key(w, "k"); },
                                      [](WindowId) {},
                                      {"keyPressed 107", "keyReleased 107"}}),
                         [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

}  // namespace
