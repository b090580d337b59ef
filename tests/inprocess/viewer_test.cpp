// The viewer's own hooks in this process, on a real window and the tests' cameras:
// what setup leaves, the negative that update makes, and what the destructor gives back.
#include "live_window.h"
#include "testApp.h"
#include "test_camera.h"
#include "test_camera_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Drives the viewer's setup, update and destructor directly and compares its buffers and textures
// with negatives computed here. setUpViewer returns a viewer that is already set up; each update
// then polls the grabber once and, for a new frame, refills the negative's buffer and texture. The
// on-demand camera lets a test decide when that frame comes.
constexpr int frameBytes = 320 * 240 * 3;

std::unique_ptr<testApp> setUpViewer(const char* cameras) {
	// The window comes first because setup allocates a texture, which needs an OpenGL context.
	openLiveWindow();
	removePreferences();
	setenv("TEST_CAMERAS", cameras, 1);
	auto app = std::make_unique<testApp>();
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	app->setup();
	// Fetching the text ends the capture; it is dropped because these tests look only at the
	// viewer's state.
	testing::internal::GetCapturedStdout();
	testing::internal::GetCapturedStderr();
	return app;
}

// Computed with a plain loop and not with writeNegative, so that a mistake there cannot hide
// itself.
std::vector<unsigned char> negativeOf(const unsigned char* frame) {
	std::vector<unsigned char> negative(frameBytes);
	for (int i = 0; i < frameBytes; ++i) negative[i] = static_cast<unsigned char>(255 - frame[i]);
	return negative;
}

std::vector<unsigned char> bytes(const unsigned char* data) { return {data, data + frameBytes}; }

TEST(Viewer, SetupLeavesTheSameMembersWithOrWithoutACamera) {
	for (const char* cameras : {"pattern", ""}) {
		SCOPED_TRACE(cameras);
		auto app = setUpViewer(cameras);
		EXPECT_EQ(app->captureWidth, 320);
		EXPECT_EQ(app->captureHeight, 240);
		EXPECT_NE(app->negativeTexture.getTextureId(), 0u);
		EXPECT_EQ(app->negativeTexture.getWidth(), 320);
		EXPECT_EQ(app->negativeTexture.getHeight(), 240);
		// Asserted, because the next step writes through the pointer.
		ASSERT_NE(app->negativePixels, nullptr);
		// The whole buffer is there to be written (AddressSanitizer watches the bounds).
		std::fill(app->negativePixels, app->negativePixels + frameBytes, 0);
		EXPECT_EQ(app->grabber.getTextureReference().getTextureId() != 0, *cameras != '\0');
	}
}

TEST(Viewer, UpdateWritesTheNegativeOfEachNewFrameAndNothingElse) {
	auto app = setUpViewer("ondemand");
	// The first frame must have arrived, since the single update below does not wait for one.
	test_camera_wait_delivered();
	app->update();
	ASSERT_TRUE(app->grabber.isFrameNew());
	EXPECT_EQ(app->cameraPixels, app->grabber.getPixels());
	const std::vector<unsigned char> frame0 = bytes(app->cameraPixels);
	EXPECT_EQ(bytes(app->negativePixels), negativeOf(frame0.data()));
	EXPECT_EQ(readTexture(app->negativeTexture), negativeOf(frame0.data()));
	EXPECT_EQ(bytes(app->grabber.getPixels()), frame0) << "the camera's buffer is only read";

	// Without a new frame update leaves the buffer and the texture as they were.
	std::fill(app->negativePixels, app->negativePixels + frameBytes, 0x5A);
	// The filler differs from the negative, so even a rewrite of the same picture would be
	// noticed, and a needless upload would put the filler in the texture.
	app->update();
	EXPECT_FALSE(app->grabber.isFrameNew());
	EXPECT_EQ(bytes(app->negativePixels), std::vector<unsigned char>(frameBytes, 0x5A));
	EXPECT_EQ(readTexture(app->negativeTexture), negativeOf(frame0.data()));

	test_camera_release_frames(2);
	test_camera_wait_delivered();
	app->update();
	ASSERT_TRUE(app->grabber.isFrameNew());
	// Frame 0 was used up above, so the two released frames are 1 and 2.
	EXPECT_EQ(test_camera_pattern_frame(app->cameraPixels), 2u) << "the newest of the two frames";
	EXPECT_EQ(bytes(app->negativePixels), negativeOf(app->cameraPixels));
	EXPECT_EQ(readTexture(app->negativeTexture), negativeOf(app->cameraPixels));
	EXPECT_EQ(readTexture(app->grabber.getTextureReference()), bytes(app->cameraPixels))
	    << "the live picture shows the same frame";
}

TEST(Viewer, WithoutACameraUpdateNeverWrites) {
	auto app = setUpViewer("");
	std::fill(app->negativePixels, app->negativePixels + frameBytes, 0x5A);
	for (int i = 0; i < 50; ++i) app->update();
	EXPECT_EQ(bytes(app->negativePixels), std::vector<unsigned char>(frameBytes, 0x5A));
	// The pointer is set only once a frame has come, so code that reads it must expect null.
	EXPECT_EQ(app->cameraPixels, nullptr);
}

TEST(Viewer, DestructorDeletesTheNegativeTextureAndClosesTheCamera) {
	for (const char* cameras : {"pattern", ""}) {
		SCOPED_TRACE(cameras);
		auto app = setUpViewer(cameras);
		// The names are noted now because the objects that hold them go with the viewer.
		const GLuint negative = app->negativeTexture.getTextureId();
		const GLuint live = app->grabber.getTextureReference().getTextureId();
		const int closedBefore = test_camera_close_count();
		ASSERT_TRUE(glIsTexture(negative));
		app.reset();
		EXPECT_FALSE(glIsTexture(negative));
		if (live) {
			EXPECT_FALSE(glIsTexture(live));
		}
		// One more close with the pattern camera, none for the empty list, where no camera was
		// opened.
		EXPECT_EQ(test_camera_close_count(), closedBefore + (*cameras ? 1 : 0));
	}
}

}  // namespace
