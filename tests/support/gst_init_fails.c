/* Preloaded into a program under test so that GStreamer refuses to start, the way it
 * does when its registry or plugins are broken. */
#include <gst/gst.h>

gboolean gst_init_check(int* argc, char** argv[], GError** error) {
	(void)argc;
	(void)argv;
	g_set_error(error, GST_CORE_ERROR, GST_CORE_ERROR_FAILED, "GStreamer disabled for this test");
	return FALSE;
}
