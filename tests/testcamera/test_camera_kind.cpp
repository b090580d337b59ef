// The kinds of test camera as a GLib enum (the sources' "kind" property), and their pictures.
#include "test_camera_kind.h"

// The rows must stay in the order of the enum, because test_camera_kind_name uses the kind as an
// index: TEST_CAMERA_ONDEMAND is 5, and kinds[5] has the nick "ondemand". GLib keeps a pointer to
// this table, so it must be static, and the row of nulls marks its end.
static const GEnumValue kinds[] = {
    {TEST_CAMERA_PATTERN, "Exact 320x240 RGB pattern", "pattern"},
    {TEST_CAMERA_SCALED, "640x480 YUY2 quadrants", "scaled"},
    {TEST_CAMERA_MJPEG, "320x240 JPEG quadrants", "mjpeg"},
    {TEST_CAMERA_FAIL, "Busy, cannot be opened", "fail"},
    {TEST_CAMERA_UNAVAILABLE, "Node that cannot be opened", "unavailable"},
    {TEST_CAMERA_ONDEMAND, "Pattern frames only when released", "ondemand"},
    {TEST_CAMERA_STOPS, "Unplugged after 10 frames", "stops"},
    {TEST_CAMERA_WARN, "Warns when started", "warn"},
    {TEST_CAMERA_ENDS, "Stream ends after 10 frames", "ends"},
    {TEST_CAMERA_NO_NODE, "Names a node that does not exist", "nonode"},
    {TEST_CAMERA_PADDED, "322x240 RGB pattern, padded rows", "padded"},
    {0, nullptr, nullptr},
};

GType test_camera_kind_get_type(void) {
	static GType type = 0;
	// GLib lets one thread register the enum while others wait here, so the type name is
	// registered once.
	if (g_once_init_enter(&type)) g_once_init_leave(&type, g_enum_register_static("TestCameraKind", kinds));
	return type;
}

// Leaves *kind untouched when the name is unknown, so callers must check the result before using
// it.
bool test_camera_kind_from_name(const char* name, TestCameraKind* kind) {
	GEnumClass* enum_class = G_ENUM_CLASS(g_type_class_ref(TEST_CAMERA_TYPE_KIND));
	const GEnumValue* value = g_enum_get_value_by_nick(enum_class, name);
	if (value) *kind = TestCameraKind(value->value);
	g_type_class_unref(enum_class);
	return value != nullptr;
}

const char* test_camera_kind_name(TestCameraKind kind) { return kinds[kind].value_nick; }

// The padded kind is 322 pixels wide because 322 * 3 = 966 bytes is not a multiple of four, so its
// rows take 968.
void test_camera_kind_video_info(TestCameraKind kind, GstVideoInfo* info) {
	if (kind == TEST_CAMERA_SCALED)
		gst_video_info_set_format(info, GST_VIDEO_FORMAT_YUY2, 640, 480);
	else if (kind == TEST_CAMERA_PADDED)
		gst_video_info_set_format(info, GST_VIDEO_FORMAT_RGB, 322, 240);
	else
		gst_video_info_set_format(info, GST_VIDEO_FORMAT_RGB, 320, 240);
	// gst_video_info_set_format resets the whole structure, so the frame rate has to be set after
	// it.
	info->fps_n = 30;
	info->fps_d = 1;
}

bool test_camera_kind_draws_quadrants(TestCameraKind kind) {
	return kind == TEST_CAMERA_SCALED || kind == TEST_CAMERA_MJPEG;
}
