// What the sources tell the process-wide controls: opens and closes, and the turns of the
// "ondemand" cameras, which may only draw a frame once a test has released it.
#pragma once

// One ondemand camera's place in the turns; only touched under the controls' lock.
struct TestCameraTurn {
	bool delivering;  // its latest frame may not have been pushed downstream yet
	bool flushing;
};

void test_camera_note_open(void);
void test_camera_note_close(void);

// Started: frame 0 is on its way. Stopped: no longer delivering or waiting.
void test_camera_turn_start(TestCameraTurn* turn);
void test_camera_turn_stop(TestCameraTurn* turn);
// The previous frame has been pushed; waits for a released frame. False when flushing.
bool test_camera_turn_take(TestCameraTurn* turn);
void test_camera_turn_set_flushing(TestCameraTurn* turn, bool flushing);
