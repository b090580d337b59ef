// The kinds of test camera and the raw picture each one's source element draws.
#pragma once

#include <gst/video/video.h>

enum TestCameraKind {
	TEST_CAMERA_PATTERN,
	TEST_CAMERA_SCALED,
	TEST_CAMERA_MJPEG,
	TEST_CAMERA_FAIL,
	TEST_CAMERA_UNAVAILABLE,
	TEST_CAMERA_ONDEMAND,
	TEST_CAMERA_STOPS,
	TEST_CAMERA_WARN,
	TEST_CAMERA_ENDS,
	TEST_CAMERA_NO_NODE,
	TEST_CAMERA_PADDED,
};

#define TEST_CAMERA_TYPE_KIND (test_camera_kind_get_type())
GType test_camera_kind_get_type(void);

// Looks a kind up by its name in TEST_CAMERAS; false when there is no such kind.
bool test_camera_kind_from_name(const char* name, TestCameraKind* kind);
const char* test_camera_kind_name(TestCameraKind kind);

// What the source element gives: the mjpeg kind's raw picture is what its encoder takes in.
// The padded kind's rows, 322 pixels of RGB, are padded to a multiple of four bytes.
void test_camera_kind_video_info(TestCameraKind kind, GstVideoInfo* info);
bool test_camera_kind_draws_quadrants(TestCameraKind kind);
