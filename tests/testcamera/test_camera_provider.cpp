// The test cameras' device provider and devices. TEST_CAMERAS is read on every probe:
// ';'-separated "kind" or "kind:Display Name", in the order the devices are listed.
// With TEST_CAMERA_PROVIDER_START=fail the provider cannot be started, as when a camera
// service is not running; probing it still lists the cameras.
#include "test_camera_provider.h"

#include "test_camera_kind.h"

#include <string>

G_BEGIN_DECLS
#define TEST_CAMERA_TYPE_DEVICE (test_camera_device_get_type())
G_DECLARE_FINAL_TYPE(TestCameraDevice, test_camera_device, TEST_CAMERA, DEVICE, GstDevice)
G_END_DECLS

struct _TestCameraDevice {
	GstDevice parent;
	// Set by device_new right after construction and read when an element is created for the
	// device.
	TestCameraKind kind;
};

G_DEFINE_TYPE(TestCameraDevice, test_camera_device, GST_TYPE_DEVICE)

static GstElement* test_camera_device_create_element(GstDevice* device, const gchar* name) {
	const TestCameraKind kind = TEST_CAMERA_DEVICE(device)->kind;
	// The JPEG bin sets the kind of its inner source itself, so it gets none here. The other kinds
	// share testcamerasrc and differ by its "kind" property.
	if (kind == TEST_CAMERA_MJPEG) return gst_element_factory_make("testcameramjpegsrc", name);
	GstElement* element = gst_element_factory_make("testcamerasrc", name);
	if (element) g_object_set(element, "kind", kind, nullptr);
	return element;
}

static void test_camera_device_class_init(TestCameraDeviceClass* klass) {
	GST_DEVICE_CLASS(klass)->create_element = test_camera_device_create_element;
}

static void test_camera_device_init(TestCameraDevice*) {}

// Returns caps that the caller must unref. GstVideoInfo describes raw video, so the JPEG caps are
// built by hand from the same numbers: image/jpeg, 320x240, 30/1.
static GstCaps* device_caps(TestCameraKind kind) {
	GstVideoInfo info;
	test_camera_kind_video_info(kind, &info);
	if (kind != TEST_CAMERA_MJPEG) return gst_video_info_to_caps(&info);
	return gst_caps_new_simple("image/jpeg", "width", G_TYPE_INT, info.width, "height", G_TYPE_INT, info.height,
	                           "framerate", GST_TYPE_FRACTION, info.fps_n, info.fps_d, nullptr);
}

static GstDevice* device_new(TestCameraKind kind, const char* display_name) {
	GstStructure* properties =
	    gst_structure_new("test-camera", "device.api", G_TYPE_STRING, "testcamera", "test-camera.kind", G_TYPE_STRING,
	                      test_camera_kind_name(kind), nullptr);
	// A node that exists but that nobody, not even root, can open for reading and writing.
	if (kind == TEST_CAMERA_UNAVAILABLE) gst_structure_set(properties, "device.path", G_TYPE_STRING, "/", nullptr);
	// This path leads to nothing, so opening it fails because the node is missing, not because
	// access is refused.
	if (kind == TEST_CAMERA_NO_NODE)
		gst_structure_set(properties, "device.path", G_TYPE_STRING, "/nonexistent/video0", nullptr);
	GstCaps* caps = device_caps(kind);
	// GstDevice takes these properties at construction only, so the caps and the structure must be
	// complete by now. The device keeps its own hold on both, which is why the local ones are
	// released below.
	auto* device = TEST_CAMERA_DEVICE(g_object_new(TEST_CAMERA_TYPE_DEVICE, "display-name", display_name, "caps", caps,
	                                               "device-class", "Video/Source", "properties", properties, nullptr));
	device->kind = kind;
	gst_caps_unref(caps);
	gst_structure_free(properties);
	return GST_DEVICE(device);
}

struct _TestCameraProvider {
	GstDeviceProvider parent;
};

G_DEFINE_TYPE(TestCameraProvider, test_camera_provider, GST_TYPE_DEVICE_PROVIDER)

static GList* test_camera_provider_probe(GstDeviceProvider* provider) {
	const char* cameras = g_getenv("TEST_CAMERAS");
	// A null GList is an empty list, so an unset variable means no cameras, not an error.
	if (!cameras) return nullptr;
	GList* devices = nullptr;
	gchar** entries = g_strsplit(cameras, ";", -1);
	for (gchar** entry = entries; *entry; ++entry) {
		// Skips the empty entries left by a doubled or trailing ';', as in "pattern;;scaled;".
		if (!**entry) continue;
		// Splits at the first colon only, so "pattern:Desk: left" gives the kind "pattern" and the
		// name "Desk: left". A display name may hold colons but no ';'.
		gchar** parts = g_strsplit(*entry, ":", 2);
		TestCameraKind kind;
		if (test_camera_kind_from_name(parts[0], &kind)) {
			// A bare "scaled" is listed as "Test Camera scaled". "scaled:" has a second part,
			// though an empty one, so its display name is empty. Repeated entries give separate
			// devices, with the same name if none tells them apart.
			const std::string name = parts[1] ? parts[1] : std::string("Test Camera ") + parts[0];
			devices = g_list_append(devices, device_new(kind, name.c_str()));
		} else {
			// An unknown kind costs just its own entry; the rest of the list is still read.
			GST_WARNING_OBJECT(provider, "no such test camera kind: %s", parts[0]);
		}
		g_strfreev(parts);
	}
	g_strfreev(entries);
	return devices;
}

// What GStreamer does for a provider that only probes, unless told to fail.
static gboolean test_camera_provider_start(GstDeviceProvider* provider) {
	// g_strcmp0 accepts null, so an unset variable counts as different from "fail" and the
	// provider starts.
	if (g_strcmp0(g_getenv("TEST_CAMERA_PROVIDER_START"), "fail") == 0) return FALSE;
	// Uses the same probe, so a started provider announces the cameras that probing would list, in
	// the same order. TEST_CAMERAS is read once here; a later change to it adds no device to a
	// provider already started.
	GList* devices = test_camera_provider_probe(provider);
	for (GList* item = devices; item; item = item->next)
		gst_device_provider_device_add(provider, GST_DEVICE(item->data));
	// Frees the list nodes alone: the provider has taken over the devices in the loop above.
	g_list_free(devices);
	return TRUE;
}

static void test_camera_provider_class_init(TestCameraProviderClass* klass) {
	GstDeviceProviderClass* provider_class = GST_DEVICE_PROVIDER_CLASS(klass);
	provider_class->probe = test_camera_provider_probe;
	provider_class->start = test_camera_provider_start;
	gst_device_provider_class_set_static_metadata(provider_class, "Test cameras", "Source/Video",
	                                              "Lists the test cameras named in TEST_CAMERAS", "Kelvara");
}

static void test_camera_provider_init(TestCameraProvider*) {}
