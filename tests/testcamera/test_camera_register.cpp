// Registers the linked-in test camera plugin, once, in a process that has started GStreamer.
#include "test_camera.h"

#include <gst/gst.h>

G_BEGIN_DECLS
GST_PLUGIN_STATIC_DECLARE(testcamera);
G_END_DECLS

void test_camera_register(void) {
	static gsize registered = 0;
	if (!g_once_init_enter(&registered)) return;
	GST_PLUGIN_STATIC_REGISTER(testcamera);
	g_once_init_leave(&registered, 1);
}
