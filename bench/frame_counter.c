// Preloaded into kelvara, which prints its device list but nothing about frames, to count
// from outside: redraws (glXSwapBuffers) and camera frames taken (gst_app_sink_try_pull_sample
// giving a sample).
// Every 16 redraws the file named in FRAME_COUNTER_FILE gets "<redraws> <frames>".
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <gst/app/gstappsink.h>
#include <stdio.h>
#include <stdlib.h>

enum { redrawsPerWrite = 16 };

static unsigned long redraws, frames;

static void writeCounts(void) {
	const char* path = getenv("FRAME_COUNTER_FILE");
	if (!path) return;
	char newPath[4096];
	snprintf(newPath, sizeof newPath, "%s.new", path);
	FILE* file = fopen(newPath, "w");
	if (!file) return;
	fprintf(file, "%lu %lu\n", redraws, frames);
	// Renamed into place, so a reader never sees a half-written line.
	if (fclose(file) == 0) rename(newPath, path);
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
	static void (*next)(Display*, GLXDrawable);
	// Through a data pointer: ISO C has no cast from dlsym's result to a function pointer.
	if (!next) *(void**)&next = dlsym(RTLD_NEXT, "glXSwapBuffers");
	next(display, drawable);
	if (++redraws % redrawsPerWrite == 0) writeCounts();
}

GstSample* gst_app_sink_try_pull_sample(GstAppSink* sink, GstClockTime timeout) {
	static GstSample* (*next)(GstAppSink*, GstClockTime);
	if (!next) *(void**)&next = dlsym(RTLD_NEXT, "gst_app_sink_try_pull_sample");
	GstSample* sample = next(sink, timeout);
	if (sample) ++frames;
	return sample;
}
