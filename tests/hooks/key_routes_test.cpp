// Keys typed into the recorder's window, as the framework hands them to keyPressed and
// keyReleased: characters as their byte, special keys with bit 8 set, Escape as the end.
#include "recorder.h"
#include "support/input.h"
#include "support/sanitized_child.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::ExitStatus;

TEST(KeyRoutes, EachKeyReachesBothHooksWithItsCode) {
	struct Case {
		const char* key;  // xdotool's name
		int code;
	};
	// plusminus is a Latin-1 character on Xvfb's own keymap. A key that is not there (eacute)
	// xdotool maps only for the moment, and its release may be read after the map is back.
	const Case cases[] = {{"a", 97}, {"F1", 257}, {"plusminus", 177}, {"Up", 357}};
	Recorder recorder;
	recorder.waitForLine("draw 1");
	Lines expected;
	for (const Case& c : cases) {
		testsupport::key(recorder.window(), c.key);
		expected.push_back("keyPressed " + std::to_string(c.code));
		expected.push_back("keyReleased " + std::to_string(c.code));
	}
	recorder.waitForLine(expected.back());
	EXPECT_EQ(recorder.linesAfter("draw 1"), expected);
}

TEST(KeyRoutes, AHeldKeyRepeatsKeyPressed) {
	Recorder recorder;
	recorder.waitForLine("draw 1");
	testsupport::keyDown(recorder.window(), "b");
	recorder.waitForLine("keyPressed 98", 3);  // the X server's autorepeat
	testsupport::keyUp(recorder.window(), "b");
	const auto count = [](const Lines& lines, const char* line) {
		return std::count(lines.begin(), lines.end(), line);
	};
	recorder.waitUntil(
	    [&](const Lines& lines) {
		    return !lines.empty() && lines.back() == "keyReleased 98" &&
		           count(lines, "keyPressed 98") == count(lines, "keyReleased 98");
	    },
	    "the last keyReleased 98");
	const Lines after = recorder.linesAfter("draw 1");
	// X reports each repeat as a release and a new press, and GLUT passes both on.
	for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], i % 2 ? "keyReleased 98" : "keyPressed 98") << i;
}

TEST(KeyRoutes, EscapeEndsTheProgramAfterItsPressWithExitThenDestructor) {
	// LeakSanitizer's count of suppressed leaks would be the only thing on stderr.
	testsupport::EnvOverrides env;
	testsupport::appendSanitizerOption(env, "LSAN_OPTIONS", "print_suppressions=0");
	Recorder recorder(env);
	recorder.waitForLine("draw 1");
	testsupport::key(recorder.window(), "Escape");
	EXPECT_EQ(recorder.waitExit(), ExitStatus::exited(0));
	const Lines expected = {
	    "keyPressed 27",
	    "exit",
	    "destructor",
	    "after texture: test cameras closed 0",
	    "after grabber: test cameras closed 0",
	};
	EXPECT_EQ(recorder.linesAfter("draw 1"), expected);
	EXPECT_EQ(recorder.process().stderrText(), "");
}

}  // namespace
