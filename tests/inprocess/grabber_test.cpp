// The camera grabber on real GStreamer pipelines fed by the tests' cameras: what it says
// while it opens a camera, and the frames it hands over.
#include "live_window.h"
#include "ofGLRenderer.h"
#include "ofVideoGrabber.h"
#include "support/console_lines.h"
#include "support/poll_until.h"
#include "support/timeouts.h"
#include "test_camera.h"
#include "test_camera_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using namespace consolelines;

// Runs a real grabber on the cameras listed in TEST_CAMERAS and checks what it prints, the
// pictures it delivers and what happens when a camera stops or a stored setting is refused. A test
// first calls open, which fills out and err, then polls with waitForFrame, and only then looks at
// the pixels. The pattern camera's pictures carry their own frame number, so patternMismatch can
// compute the expected picture for whichever frame arrived. The parameterised classes add a table
// of cases to the same fixture.
class Grabber : public testing::Test {
protected:
	void SetUp() override {
		openLiveWindow();
		// The configuration folder lasts as long as the process, so settings stored by an earlier
		// test would otherwise be applied here and change the output.
		removePreferences();
	}

	// Opens the grabber on the given cameras and keeps what it said.
	bool open(const char* cameras, int width = 320, int height = 240) {
		// The 1 replaces the list that an earlier open in this process left behind.
		setenv("TEST_CAMERAS", cameras, 1);
		// GoogleTest allows one capture per stream at a time, so open must not be called while a
		// test is capturing.
		testing::internal::CaptureStdout();
		testing::internal::CaptureStderr();
		bool opened = grabber.initGrabber(width, height, true);
		out = testing::internal::GetCapturedStdout();
		err = testing::internal::GetCapturedStderr();
		return opened;
	}

	// Stops polling at the first new frame, so the pixels a test reads afterwards belong to that
	// frame until it calls grabFrame again.
	bool waitForFrame() {
		return testsupport::pollUntil(
		    [this] {
			    grabber.grabFrame();
			    return grabber.isFrameNew();
		    },
		    timeouts::inProcessFrame);
	}

	unsigned frameNumber() { return test_camera_pattern_frame(grabber.getPixels()); }

	// Empty when the pixel buffer holds exactly the pattern camera's current frame at this size.
	std::string patternMismatch(int width, int height) {
		// The frame number comes from the picture under test, so this proves that the picture is
		// whole, not which frame it is; tests that care check frameNumber as well.
		const unsigned char* pixels = grabber.getPixels();
		const unsigned frame = frameNumber();
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x) {
				uint8_t expected[3];
				test_camera_pattern_pixel(x, y, frame, expected);
				// Rows must follow each other without gaps: at width 320, pixel 2 of row 1 starts
				// at byte (320 + 2) * 3 = 966.
				if (!std::equal(expected, expected + 3, pixels + (size_t(y) * width + x) * 3))
					return "pixel " + std::to_string(x) + ", " + std::to_string(y) + " is not the pattern's";
			}
		return "";
	}

	ofVideoGrabber grabber;
	// Replaced by each open; what the grabber says during later polls is not in them.
	std::string out, err;
};

struct Outcome {
	const char* name;
	const char* cameras;
	bool opens;
	std::string out, err;
};

// Grabber already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GrabberOutcome : public Grabber, public testing::WithParamInterface<Outcome> {};

TEST_P(GrabberOutcome, SaysWhatHappenedOnTheRightStream) {
	const Outcome& c = GetParam();
	EXPECT_EQ(open(c.cameras), c.opens);
	EXPECT_EQ(out, c.out);
	EXPECT_EQ(err, c.err);
	// Without a camera the texture is never allocated, which shows as name 0 and width 0.
	EXPECT_EQ(grabber.getTextureReference().getTextureId() != 0, c.opens);
	EXPECT_EQ(grabber.getTextureReference().getWidth(), c.opens ? 320 : 0);
}

// Semicolons separate cameras and a colon introduces a display name. Each failed attempt adds one
// tryingNext: two for "fail;fail;pattern:Front", but one for "fail;unavailable", because an
// unavailable camera is listed and not tried. In the control character case \r, \x7f and the
// two-byte \xc2\x9b become three question marks. That literal is split before 31m because a hex
// escape takes in all hex digits that follow it.
INSTANTIATE_TEST_SUITE_P(
    Cameras, GrabberOutcome,
    testing::Values(
        Outcome{"OneCamera", "pattern", true, oneCameraStdout("pattern"), ""},
        Outcome{
            "FirstInputsFail", "fail;fail;pattern:Front", true,
            deviceList(deviceLine(0, "Test Camera fail") + deviceLine(1, "Test Camera fail") + deviceLine(2, "Front")) +
                tryingNext + tryingNext + noSettings,
            ""},
        Outcome{"UnavailableSkipped", "unavailable;pattern", true,
                deviceList(unavailableDeviceLine(0, "Test Camera unavailable") + deviceLine(1, "Test Camera pattern")) +
                    noSettings,
                ""},
        Outcome{"ParameterWarning", "warn", true,
                deviceList(deviceLine(0, "Test Camera warn")) + parameterWarning + noSettings, ""},
        Outcome{"TwoCamerasOpen", "pattern;scaled", true,
                deviceList(deviceLine(0, "Test Camera pattern") + deviceLine(1, "Test Camera scaled")) + noSettings,
                ""},
        Outcome{"NodeThatDoesNotExist", "nonode", true,
                deviceList(deviceLine(0, "Test Camera nonode", "/nonexistent/video0")) + noSettings, ""},
        // Control characters (C0, DEL, C1) are shown as '?', one each; the rest of UTF-8 as it is.
        Outcome{"ControlCharactersInNames",
                "unavailable:Gone\x1b[2J\a;pattern:Cam\ndevice[9] Forged - default\r\x7f\xc2\x9b"
                "31m Kőbánya 📷",
                true,
                deviceList(unavailableDeviceLine(0, "Gone?[2J?") +
                           deviceLine(1, "Cam?device[9] Forged - default???31m Kőbánya 📷")) +
                    noSettings,
                ""},
        Outcome{"NoDevice", "", false, noCameraStdout, noCameraStderr},
        Outcome{"NoneOpens", "fail;unavailable", false,
                deviceList(deviceLine(0, "Test Camera fail") + unavailableDeviceLine(1, "Test Camera unavailable")) +
                    tryingNext,
                grabberError}),
    [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(Grabber, HandsOverThePatternCameraPictureByteForByte) {
	ASSERT_TRUE(open("pattern"));
	ASSERT_TRUE(waitForFrame());
	EXPECT_EQ(patternMismatch(320, 240), "");
	// The grabber's own texture was refilled from the same frame inside that poll.
	const unsigned char* pixels = grabber.getPixels();
	// Both sides hold 320 * 240 * 3 = 230400 bytes with the first uploaded row first, so they
	// compare without flipping.
	EXPECT_EQ(readTexture(grabber.getTextureReference()), std::vector<unsigned char>(pixels, pixels + 320 * 240 * 3));
}

// 322 RGB pixels are 966 bytes, which GStreamer pads to rows of 968.
TEST_F(Grabber, LeavesOutTheRowPaddingOfTheCamerasFrames) {
	// Were the two padding bytes copied along, row 1 would start two bytes late and fail the
	// comparison. The usual 320 pixels make 960 bytes, a multiple of four, and could not show
	// this.
	ASSERT_TRUE(open("padded", 322, 240));
	ASSERT_TRUE(waitForFrame());
	EXPECT_EQ(patternMismatch(322, 240), "");
}

TEST_F(Grabber, TheFirstCameraThatOpensServesTheWholeRun) {
	// The count runs on through the process, so only the difference tells what this open did.
	const int opensBefore = test_camera_open_count();
	ASSERT_TRUE(open("pattern;scaled"));
	EXPECT_EQ(test_camera_open_count(), opensBefore + 1) << "the second camera stays closed";
	// The five frames need not be consecutive, since each is compared with the number it carries.
	for (int frame = 0; frame < 5; ++frame) {
		ASSERT_TRUE(waitForFrame());
		ASSERT_EQ(patternMismatch(320, 240), "") << "frame " << frame;
	}
}

TEST_F(Grabber, DrawsItsPictureWithItsTopLeftCornerWhereItIsTold) {
	ASSERT_TRUE(open("pattern"));
	ASSERT_TRUE(waitForFrame());
	constexpr int left = 25, top = 60, width = 320 + 2, height = 240 + 2;
	ofGetGLRenderer().startRender(1024, 768);
	grabber.draw(left, top);
	// The picture and a one-pixel frame of background around it, rows from the top.
	std::vector<unsigned char> shown(size_t(width) * height * 3);
	// Nothing has swapped the buffers since the drawing, so the picture is still in the back
	// buffer.
	glReadBuffer(GL_BACK);
	// A row of 322 pixels has 966 bytes; the default alignment of 4 would store 968 and run past
	// the end of shown.
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	// OpenGL counts window rows from the bottom: the area starts at row 59 from the top and is 242
	// high, so its lowest row is 768 - 59 - 242 = 467.
	glReadPixels(left - 1, 768 - (top - 1) - height, width, height, GL_RGB, GL_UNSIGNED_BYTE, shown.data());
	const unsigned char* pixels = grabber.getPixels();
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			// The rows were read bottom first, so row 0 of the area is the last one in the buffer,
			// 241.
			const unsigned char* got = &shown[(size_t(height - 1 - y) * width + x) * 3];
			const bool inside = x >= 1 && x <= 320 && y >= 1 && y <= 240;
			const std::vector<int> expected =
			    inside ? std::vector<int>(pixels + ((y - 1) * 320 + x - 1) * 3, pixels + ((y - 1) * 320 + x) * 3)
			           : std::vector<int>{200, 200, 200};
			ASSERT_EQ(std::vector<int>(got, got + 3), expected)
			    << "window pixel " << left - 1 + x << ", " << top - 1 + y;
		}
}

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
		// Scaling and lossy JPEG coding shift the values a little, so each component may be off by
		// up to 12.
		for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixels[(y * 320 + x) * 3 + c], expected[c], 12) << x << ", " << y;
	}
}

INSTANTIATE_TEST_SUITE_P(Formats, ConvertedCamera, testing::Values("scaled", "mjpeg"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(Grabber, ReportsEachNewFrameOnceAndOnlyTheNewest) {
	ASSERT_TRUE(open("ondemand"));
	// Taken before the first frame, to compare after several frames have been written.
	unsigned char* buffer = grabber.getPixels();
	ASSERT_TRUE(waitForFrame());
	EXPECT_EQ(frameNumber(), 0u);
	grabber.grabFrame();
	EXPECT_FALSE(grabber.isFrameNew()) << "no frame came since the last poll";

	test_camera_release_frames(3);
	// Without this wait the poll could find frame 1 or 2, and a later poll would then report
	// another new frame.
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
	for (int poll = 0; poll < 100; ++poll) {
		grabber.grabFrame();
		ASSERT_FALSE(grabber.isFrameNew());
	}
	EXPECT_EQ(grabber.getTextureReference().getTextureId(), 0u);
}

struct Stop {
	const char* cameras;
	std::string line;
};

class StoppingCamera : public Grabber, public testing::WithParamInterface<Stop> {};

TEST_P(StoppingCamera, IsReportedOnceAndKeepsItsLastFrame) {
	ASSERT_TRUE(open(GetParam().cameras));
	// Read after open, so that only a close during the polling below ends it.
	const int closedBefore = test_camera_close_count();
	testing::internal::CaptureStderr();
	int frames = 0;
	// The grabber closes the camera once its pipeline reports the trouble.
	bool closed = testsupport::pollUntil(
	    [&] {
		    grabber.grabFrame();
		    // Adds 1 for each poll that brought a new frame, including those before the camera
		    // stopped.
		    frames += grabber.isFrameNew();
		    return test_camera_close_count() > closedBefore;
	    },
	    timeouts::inProcessFrame);
	// Ends the capture before the assertion, so that a timeout does not leave it open for the next
	// test.
	const std::string said = testing::internal::GetCapturedStderr();
	ASSERT_TRUE(closed);
	EXPECT_EQ(said, GetParam().line);
	EXPECT_GE(frames, 1);
	// A range, not an exact number, because frames that arrive between two polls count as one.
	EXPECT_LE(frames, 10);

	// A copy is needed: the grabber keeps one buffer, so a saved pointer would show any later
	// change on both sides.
	const std::vector<unsigned char> last(grabber.getPixels(), grabber.getPixels() + 320 * 240 * 3);
	testing::internal::CaptureStderr();
	for (int poll = 0; poll < 100; ++poll) {
		grabber.grabFrame();
		ASSERT_FALSE(grabber.isFrameNew());
	}
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	EXPECT_EQ(std::vector<unsigned char>(grabber.getPixels(), grabber.getPixels() + 320 * 240 * 3), last);
}

INSTANTIATE_TEST_SUITE_P(Ends, StoppingCamera,
                         testing::Values(Stop{"stops", cameraStopped("The camera was unplugged.")},
                                         Stop{"ends", streamEnded}),
                         [](const testing::TestParamInfo<Stop>& info) { return std::string(info.param.cameras); });

TEST_F(Grabber, AppliesAStoredSetting) {
	// Must be stored before open, whose captured output already reports the setting.
	writePreferences("[ofVideoSettings-Test Camera pattern-default]\nbrightness=40\n");
	ASSERT_TRUE(open("pattern"));
	EXPECT_EQ(out, oneCameraWithSettingsStdout("pattern"));
	EXPECT_EQ(err, "");
	// Frames already in flight may predate the setting; a brightened one follows.
	ASSERT_TRUE(testsupport::pollUntil(
	    [this] {
		    grabber.grabFrame();
		    // The first byte serves as the sign that the setting has taken effect; new frames
		    // without it are passed over.
		    return grabber.isFrameNew() && grabber.getPixels()[0] == 40;
	    },
	    timeouts::inProcessFrame));
	uint8_t expected[3];
	test_camera_pattern_pixel(100, 50, frameNumber(), expected);
	// Checks the red component of pixel 100, 50, at byte (50 * 320 + 100) * 3 = 48300.
	EXPECT_EQ(grabber.getPixels()[(50 * 320 + 100) * 3], test_camera_brighten(expected[0], 40));
}

TEST_F(Grabber, StoredSettingsThatCannotBeAppliedAreAnErrorAndCaptureGoesOn) {
	struct Case {
		const char* preferences;
		std::string error;
	};
	// The number in the error counts the refused settings, and the others still go through:
	// kind=scaled beside brightness=10 gives 1, while brightness=very beside zoom=2 gives 2.
	const Case cases[] = {
	    {"[ofVideoSettings-Test Camera pattern-default]\nbrightness=very\nzoom=2\n", storedSettingsError(2)},
	    {"[ofVideoSettings-Test Camera pattern-default]\nbrightness=999\ncontrast=1\n", storedSettingsError(2)},
	    // Which picture the camera draws may only be chosen before it plays.
	    {"[ofVideoSettings-Test Camera pattern-default]\nkind=scaled\nbrightness=10\n", storedSettingsError(1)},
	    // The exposure may only change while the camera is paused or stopped.
	    {"[ofVideoSettings-Test Camera pattern-default]\nexposure=20\nbrightness=10\n", storedSettingsError(1)},
	    // GStreamer keeps the name of an element in a pipeline without a word.
	    {"[ofVideoSettings-Test Camera pattern-default]\nname=renamed\nbrightness=10\n", storedSettingsError(1)},
	    // An empty value is no value, not 0.
	    {"[ofVideoSettings-Test Camera pattern-default]\nbrightness=\ncontrast=1\n", storedSettingsError(2)},
	    {"this is no key file\n", unreadableSettings},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.preferences);
		// Opening the file for writing empties it, so nothing of the previous case remains.
		writePreferences(c.preferences);
		// A new grabber for each case, so that no case inherits a pipeline set up with other
		// settings.
		ofVideoGrabber other;
		setenv("TEST_CAMERAS", "pattern", 1);
		testing::internal::CaptureStderr();
		ASSERT_TRUE(other.initGrabber(320, 240, true));
		EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
		EXPECT_TRUE(testsupport::pollUntil(
		    [&] {
			    other.grabFrame();
			    return other.isFrameNew();
		    },
		    timeouts::inProcessFrame));
	}
}

}  // namespace
