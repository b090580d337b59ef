// The tests' GStreamer cameras: a device provider "testcameraprovider" listing the cameras
// named in TEST_CAMERAS ("kind" or "kind:Display Name", ';'-separated), and its control knobs.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Registers the plugin in this process; call after gst_init. Calling it again does nothing.
void test_camera_register(void);

// Lets the "ondemand" cameras deliver n more frames (frame 0 comes without a release).
void test_camera_release_frames(int n);

// Waits (at most 10 s) until every released frame has been pushed all the way downstream.
void test_camera_wait_delivered(void);

// How many test camera sources have been started and stopped in this process.
int test_camera_open_count(void);
int test_camera_close_count(void);

#ifdef __cplusplus
}
#endif
