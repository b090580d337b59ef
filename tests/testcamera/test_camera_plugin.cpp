// The test camera plugin: its elements and its device provider. Loadable as a module,
// or linked in and registered through test_camera_register().
#include "test_camera_mjpeg_src.h"
#include "test_camera_provider.h"
#include "test_camera_src.h"

static gboolean plugin_init(GstPlugin* plugin) {
	return gst_element_register(plugin, "testcamerasrc", GST_RANK_NONE, TEST_CAMERA_TYPE_SRC) &&
	       gst_element_register(plugin, "testcameramjpegsrc", GST_RANK_NONE, TEST_CAMERA_TYPE_MJPEG_SRC) &&
	       gst_device_provider_register(plugin, "testcameraprovider", GST_RANK_PRIMARY, TEST_CAMERA_TYPE_PROVIDER);
}

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, testcamera, "Cameras for the tests, listed from TEST_CAMERAS",
                  plugin_init, "1.0", GST_LICENSE_UNKNOWN, "Kelvara", "Kelvara")
