// The camera grabber on real GStreamer pipelines fed by the tests' cameras: what it says
// while it opens a camera, and the frames it hands over.
#include "live_window.h"
#include "support/console_lines.h"
#include "support/poll_until.h"
#include "ofVideoGrabber.h"
#include "test_camera.h"
#include "test_camera_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using namespace consolelines;

// Googletest builds a new fixture object for each test, so every test starts with an unopened
// grabber and empty texts.
class Grabber : public testing::Test {
protected:
	// Opening the grabber creates a texture, which needs a GL context, so the window comes first.
	void SetUp() override {
		openLiveWindow();
		removePreferences();
	}

	// Opens the grabber on the given cameras and keeps what it said.
	bool open(const char* cameras) {
		// Set before initGrabber, which looks for cameras while it runs. Semicolons separate the
		// cameras and a colon introduces a shown name: "fail;fail;pattern:Front" gives three, the
		// last listed as Front.
		setenv("TEST_CAMERAS", cameras, 1);
		testing::internal::CaptureStdout();
		testing::internal::CaptureStderr();
		bool opened = grabber.initGrabber(320, 240, true);
		// Both captures end here, since googletest allows one capture per stream at a time and
		// some tests start another after opening.
		out = testing::internal::GetCapturedStdout();
		err = testing::internal::GetCapturedStderr();
		return opened;
	}

	// Returns false if ten seconds pass without a frame. Each attempt polls first, because
	// isFrameNew only tells about the latest poll.
	bool waitForFrame() {
		return testsupport::pollUntil([this] {
			grabber.grabFrame();
			return grabber.isFrameNew();
		}, std::chrono::seconds(10));
	}

	// The pattern's frame number sits in the low seven bits of the first pixel's blue byte, so it
	// wraps: frame 131 would read as 3. Call it only once a frame has arrived, as the pixels are
	// null before set-up.
	unsigned frameNumber() { return grabber.getPixels()[2] & 127; }

	ofVideoGrabber grabber;
	std::string out, err;
};

// One row of the table: the TEST_CAMERAS value, whether opening succeeds, and the exact text
// expected on each stream.
struct Outcome {
	const char* name;
	const char* cameras;
	bool opens;
	std::string out, err;
};

class GrabberOutcome : public Grabber, public testing::WithParamInterface<Outcome> {};

TEST_P(GrabberOutcome, SaysWhatHappenedOnTheRightStream) {
	const Outcome& c = GetParam();
	EXPECT_EQ(open(c.cameras), c.opens);
	EXPECT_EQ(out, c.out);
	EXPECT_EQ(err, c.err);
	// The texture is allocated only after a successful opening, so a failure leaves id 0 and width
	// 0.
	EXPECT_EQ(grabber.getTextureReference().getTextureId() != 0, c.opens);
	EXPECT_EQ(grabber.getTextureReference().getWidth(), c.opens ? 320 : 0);
}

// Unavailable cameras keep their place in the numbering but are not tried: in NoneOpens only the
// failing camera adds a tryingNext, while two failures in FirstInputsFail add two. In the control
// character row the literal is split after \x9b, because a hex escape would otherwise swallow the
// digits 31. The names become test name suffixes, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cameras, GrabberOutcome,
    testing::Values(
        Outcome{"OneCamera", "pattern", true, oneCameraStdout("pattern"), ""},
        Outcome{"FirstInputsFail", "fail;fail;pattern:Front", true,
                pixelFormatWarning + dashes +
                    "device[0] Test Camera fail - default\ndevice[1] Test Camera fail - default\n"
                    "device[2] Front - default\n" +
                    dashes + tryingNext + tryingNext + noSettings,
                ""},
        Outcome{"UnavailableSkipped", "unavailable;pattern", true,
                pixelFormatWarning + dashes + "(unavailable) device[0] Test Camera unavailable\n"
                                              "device[1] Test Camera pattern - default\n" + dashes + noSettings,
                ""},
        Outcome{"ParameterWarning", "warn", true,
                pixelFormatWarning + dashes + "device[0] Test Camera warn - default\n" + dashes +
                    "OF: OF_LOG_WARNING: device opened with some paramater errors - should be fine though!\n" +
                    noSettings,
                ""},
        // Control characters (C0, DEL, C1) are shown as '?', one each; the rest of UTF-8 as it is.
        Outcome{"ControlCharactersInNames",
                "unavailable:Gone\x1b[2J\a;pattern:Cam\ndevice[9] Forged - default\r\x7f\xc2\x9b" "31m Kőbánya 📷",
                true,
                pixelFormatWarning + dashes + "(unavailable) device[0] Gone?[2J?\n"
                                              "device[1] Cam?device[9] Forged - default???31m Kőbánya 📷 - default\n" +
                    dashes + noSettings,
                ""},
        Outcome{"NoDevice", "", false, noCameraStdout, noCameraStderr},
        Outcome{"NoneOpens", "fail;unavailable", false,
                pixelFormatWarning + dashes + "device[0] Test Camera fail - default\n"
                                              "(unavailable) device[1] Test Camera unavailable\n" + dashes + tryingNext,
                grabberError}),
    [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(Grabber, HandsOverThePatternCameraPictureByteForByte) {
	ASSERT_TRUE(open("pattern"));
	ASSERT_TRUE(waitForFrame());
	const unsigned char* pixels = grabber.getPixels();
	// The number is read from the picture itself, as the first frame polled need not be number 0.
	// No poll follows, so pixels, number and texture all belong to one frame.
	const unsigned frame = frameNumber();
	for (int y = 0; y < 240; ++y) {
		for (int x = 0; x < 320; ++x) {
			uint8_t expected[3];
			test_camera_pattern_pixel(x, y, frame, expected);
			// Rows are packed without padding: pixel (2, 1) starts at byte (1 * 320 + 2) * 3 =
			// 966.
			const unsigned char* pixel = pixels + (y * 320 + x) * 3;
			// An assertion rather than an expectation, so a wrong picture stops at its first bad
			// pixel instead of reporting up to 76,800.
			ASSERT_EQ(std::vector<int>(pixel, pixel + 3), std::vector<int>(expected, expected + 3))
			    << "at " << x << ", " << y;
		}
	}
	// The grabber's own texture was refilled from the same frame inside that poll.
	EXPECT_EQ(readTexture(grabber.getTextureReference()), std::vector<unsigned char>(pixels, pixels + 320 * 240 * 3));
}

// The parameter is both the TEST_CAMERAS value and the suffix of the test's name.
class ConvertedCamera : public Grabber, public testing::WithParamInterface<const char*> {};

TEST_P(ConvertedCamera, ArrivesAsRgbAtExactlyTheRequestedSize) {
	ASSERT_TRUE(open(GetParam()));
	ASSERT_TRUE(waitForFrame());
	EXPECT_EQ(grabber.getTextureReference().getWidth(), 320);
	EXPECT_EQ(grabber.getTextureReference().getHeight(), 240);
	const unsigned char* pixels = grabber.getPixels();
	// The middle of each quadrant, far from the edges that scaling blurs.
	for (auto [x, y] : {std::pair{80, 60}, {240, 60}, {80, 180}, {240, 180}}) {
		uint8_t expected[3];
		test_camera_quadrant_pixel(x, y, 320, 240, expected);
		// Scaling and JPEG coding do not keep exact bytes, so each channel may be off by 12: an
		// expected 100 accepts 88 to 112.
		for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixels[(y * 320 + x) * 3 + c], expected[c], 12) << x << ", " << y;
	}
}

INSTANTIATE_TEST_SUITE_P(Formats, ConvertedCamera, testing::Values("scaled", "mjpeg"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(Grabber, ReportsEachNewFrameOnceAndOnlyTheNewest) {
	ASSERT_TRUE(open("ondemand"));
	// Taken before the first frame, so that the last check covers every refill in this test.
	unsigned char* buffer = grabber.getPixels();
	ASSERT_TRUE(waitForFrame());
	EXPECT_EQ(frameNumber(), 0u);
	grabber.grabFrame();
	EXPECT_FALSE(grabber.isFrameNew()) << "no frame came since the last poll";

	// Frame 0 came without a release, so these are frames 1 to 3. The wait must stand between
	// release and poll, or the poll could find an earlier frame or none.
	test_camera_release_frames(3);
	test_camera_wait_delivered();
	grabber.grabFrame();
	EXPECT_TRUE(grabber.isFrameNew());
	EXPECT_EQ(frameNumber(), 3u) << "three frames between two polls count as one, the newest";
	grabber.grabFrame();
	EXPECT_FALSE(grabber.isFrameNew());
	EXPECT_EQ(grabber.getPixels(), buffer) << "the buffer keeps its address";
}

TEST_F(Grabber, WithoutACameraNeverReportsAFrame) {
	ASSERT_FALSE(open(""));
	// A failed opening still leaves a camera object in the grabber, so these polls reach it
	// instead of ending at the grabber's null check.
	for (int poll = 0; poll < 100; ++poll) {
		grabber.grabFrame();
		ASSERT_FALSE(grabber.isFrameNew());
	}
	EXPECT_EQ(grabber.getTextureReference().getTextureId(), 0u);
}

TEST_F(Grabber, CameraThatStopsIsReportedOnceAndKeepsItsLastFrame) {
	ASSERT_TRUE(open("stops"));
	// Only a rise above this count matters, so cameras closed before this point do not disturb the
	// test.
	const int closedBefore = test_camera_close_count();
	testing::internal::CaptureStderr();
	int frames = 0;
	// The grabber closes the camera once its pipeline reports the trouble.
	bool closed = testsupport::pollUntil([&] {
		grabber.grabFrame();
		// Counted inside the same loop, because frames and the stop are both noticed by polling.
		// Polls can skip frames, so the checks below accept a range.
		frames += grabber.isFrameNew();
		return test_camera_close_count() > closedBefore;
	}, std::chrono::seconds(10));
	const std::string said = testing::internal::GetCapturedStderr();
	ASSERT_TRUE(closed);
	// Searching backwards from position 0 can match only at the start, so this checks the prefix
	// and leaves the wording after it open. The single newline then proves that one line was
	// printed.
	EXPECT_EQ(said.rfind("OF: OF_LOG_ERROR: camera stopped: ", 0), 0u) << said;
	EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
	EXPECT_GE(frames, 1);
	EXPECT_LE(frames, 10);

	// A copy, since getPixels returns the grabber's own buffer and comparing that with itself
	// would prove nothing.
	const std::vector<unsigned char> last(grabber.getPixels(), grabber.getPixels() + 320 * 240 * 3);
	testing::internal::CaptureStderr();
	for (int poll = 0; poll < 100; ++poll) {
		grabber.grabFrame();
		ASSERT_FALSE(grabber.isFrameNew());
	}
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	EXPECT_EQ(std::vector<unsigned char>(grabber.getPixels(), grabber.getPixels() + 320 * 240 * 3), last);
}

TEST_F(Grabber, AppliesAStoredSetting) {
	// Written before opening, because stored settings are applied while the camera opens. The
	// group name contains the camera's name as the device list shows it.
	writePreferences("[ofVideoSettings-Test Camera pattern-default]\nbrightness=40\n");
	ASSERT_TRUE(open("pattern"));
	EXPECT_EQ(out.find("No camera settings to load"), std::string::npos);
	EXPECT_EQ(err, "");
	// Frames already in flight may predate the setting; a brightened one follows.
	ASSERT_TRUE(testsupport::pollUntil([this] {
		grabber.grabFrame();
		// A first red byte of 40 marks a frame drawn with the setting.
		return grabber.isFrameNew() && grabber.getPixels()[0] == 40;
	}, std::chrono::seconds(10)));
	uint8_t expected[3];
	test_camera_pattern_pixel(100, 50, frameNumber(), expected);
	// Only the red byte of pixel (100, 50) is compared, at offset (50 * 320 + 100) * 3 = 48,300.
	EXPECT_EQ(grabber.getPixels()[(50 * 320 + 100) * 3], test_camera_brighten(expected[0], 40));
}

TEST_F(Grabber, StoredSettingsThatCannotBeAppliedAreAnErrorAndCaptureGoesOn) {
	struct Case {
		const char* preferences;
		const char* error;
	};
	// The number in the message counts the settings that failed, and -1 stands for a file that
	// cannot be parsed. With kind=scaled and brightness=10 only the first fails, giving 1;
	// brightness=very and zoom=2 both fail, giving 2.
	const Case cases[] = {
	    {"[ofVideoSettings-Test Camera pattern-default]\nbrightness=very\nzoom=2\n",
	     "OF: OF_LOG_ERROR: Error applying stored settings 2\n"},
	    {"[ofVideoSettings-Test Camera pattern-default]\nbrightness=999\ncontrast=1\n",
	     "OF: OF_LOG_ERROR: Error applying stored settings 2\n"},
	    // Which picture the camera draws may only be chosen before it plays.
	    {"[ofVideoSettings-Test Camera pattern-default]\nkind=scaled\nbrightness=10\n",
	     "OF: OF_LOG_ERROR: Error applying stored settings 1\n"},
	    // The exposure may only change while the camera is paused or stopped.
	    {"[ofVideoSettings-Test Camera pattern-default]\nexposure=20\nbrightness=10\n",
	     "OF: OF_LOG_ERROR: Error applying stored settings 1\n"},
	    // GStreamer keeps the name of an element in a pipeline without a word.
	    {"[ofVideoSettings-Test Camera pattern-default]\nname=renamed\nbrightness=10\n",
	     "OF: OF_LOG_ERROR: Error applying stored settings 1\n"},
	    // An empty value is no value, not 0.
	    {"[ofVideoSettings-Test Camera pattern-default]\nbrightness=\ncontrast=1\n",
	     "OF: OF_LOG_ERROR: Error applying stored settings 2\n"},
	    {"this is no key file\n", "OF: OF_LOG_ERROR: Error applying stored settings -1\n"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.preferences);
		writePreferences(c.preferences);
		// A new grabber for each case, as settings are read on opening; it is destroyed at the end
		// of the round, before the next case opens the camera again.
		ofVideoGrabber other;
		setenv("TEST_CAMERAS", "pattern", 1);
		testing::internal::CaptureStderr();
		ASSERT_TRUE(other.initGrabber(320, 240, true));
		EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
		// A rejected setting must not stop capture, so a frame still has to arrive.
		EXPECT_TRUE(testsupport::pollUntil([&] {
			other.grabFrame();
			return other.isFrameNew();
		}, std::chrono::seconds(10)));
	}
}

} // namespace
