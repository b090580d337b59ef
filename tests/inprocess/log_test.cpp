// The framework's console lines: format, threshold and stream per level.
#include "ofLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the exact text ofLog writes and the stream it picks: warnings go to stdout, errors and
// fatal errors to stderr, and the two lower levels print nothing. Each case holds a level with the
// full expected content of both streams.
struct LogCase {
	ofLogLevel level;
	std::string expectedStdout;
	std::string expectedStderr;
};

class LogLine : public testing::TestWithParam<LogCase> {};

TEST_P(LogLine, GoesToItsStreamInTheFrameworkFormat) {
	const LogCase& c = GetParam();
	// Both streams are captured in every case, so a line on the wrong one, or on both, fails.
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	ofLog(c.level, "camera %s %i", "number", 3);
	std::string out = testing::internal::GetCapturedStdout();
	std::string err = testing::internal::GetCapturedStderr();
	EXPECT_EQ(out, c.expectedStdout);
	EXPECT_EQ(err, c.expectedStderr);
}

INSTANTIATE_TEST_SUITE_P(Levels, LogLine,
                         testing::Values(LogCase{OF_LOG_VERBOSE, "", ""}, LogCase{OF_LOG_NOTICE, "", ""},
                                         LogCase{OF_LOG_WARNING, "OF: OF_LOG_WARNING: camera number 3\n", ""},
                                         LogCase{OF_LOG_ERROR, "", "OF: OF_LOG_ERROR: camera number 3\n"},
                                         LogCase{OF_LOG_FATAL_ERROR, "", "OF: OF_LOG_FATAL_ERROR: camera number 3\n"}),
                         [](const testing::TestParamInfo<LogCase>& info) {
	                         return "Level" + std::to_string(info.param.level);
                         });

TEST(LogLine, MessageEndingInALineBreakLeavesAnEmptyLine) {
	testing::internal::CaptureStderr();
	ofLog(OF_LOG_ERROR, "%s\n", "-----");
	// The first line break comes from the message, the second is the one ofLog adds.
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "OF: OF_LOG_ERROR: -----\n\n");
}

}  // namespace
