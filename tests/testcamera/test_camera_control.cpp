// The process-wide controls of the test cameras: open and close counts, and the frames
// released to the "ondemand" cameras, which all of them share.
#include "test_camera_control.h"
#include "test_camera.h"

#include <glib.h>

namespace {

GMutex lock;
GCond changed;
int released = 0;    // frames released but not yet taken
int running = 0;     // ondemand cameras between start and stop
int delivering = 0;  // ondemand cameras whose latest frame may still be in flight
int opens = 0;
int closes = 0;

void set_delivering(TestCameraTurn* turn, bool value) {
	if (turn->delivering == value) return;
	turn->delivering = value;
	delivering += value ? 1 : -1;
	g_cond_broadcast(&changed);
}

}  // namespace

void test_camera_note_open(void) { g_atomic_int_inc(&opens); }

void test_camera_note_close(void) { g_atomic_int_inc(&closes); }

int test_camera_open_count(void) { return g_atomic_int_get(&opens); }

int test_camera_close_count(void) { return g_atomic_int_get(&closes); }

void test_camera_turn_start(TestCameraTurn* turn) {
	g_mutex_lock(&lock);
	++running;
	set_delivering(turn, true);
	g_mutex_unlock(&lock);
}

void test_camera_turn_stop(TestCameraTurn* turn) {
	g_mutex_lock(&lock);
	set_delivering(turn, false);
	// Frames released to cameras that are all gone must not leak into the next camera.
	if (--running == 0) released = 0;
	g_cond_broadcast(&changed);
	g_mutex_unlock(&lock);
}

bool test_camera_turn_take(TestCameraTurn* turn) {
	g_mutex_lock(&lock);
	set_delivering(turn, false);
	while (released == 0 && !turn->flushing) g_cond_wait(&changed, &lock);
	const bool taken = !turn->flushing;
	if (taken) {
		--released;
		set_delivering(turn, true);
	}
	g_mutex_unlock(&lock);
	return taken;
}

void test_camera_turn_set_flushing(TestCameraTurn* turn, bool flushing) {
	g_mutex_lock(&lock);
	turn->flushing = flushing;
	g_cond_broadcast(&changed);
	g_mutex_unlock(&lock);
}

void test_camera_release_frames(int n) {
	g_mutex_lock(&lock);
	released += n;
	g_cond_broadcast(&changed);
	g_mutex_unlock(&lock);
}

void test_camera_wait_delivered(void) {
	const gint64 deadline = g_get_monotonic_time() + 10 * G_TIME_SPAN_SECOND;
	g_mutex_lock(&lock);
	while ((delivering > 0 || (released > 0 && running > 0)) && g_cond_wait_until(&changed, &lock, deadline)) {}
	g_mutex_unlock(&lock);
}
