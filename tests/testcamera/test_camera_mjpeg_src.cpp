// The JPEG test camera: testcamerasrc (kind mjpeg, 320x240 quadrants) ! jpegenc, ghosted.
#include "test_camera_mjpeg_src.h"

#include "test_camera_kind.h"
#include "test_camera_src.h"

struct _TestCameraMjpegSrc {
	GstBin parent;
	GstElement* camera;  // owned by the bin
};

G_DEFINE_TYPE(TestCameraMjpegSrc, test_camera_mjpeg_src, GST_TYPE_BIN)

enum { PROP_0, PROP_BRIGHTNESS };

static GstStaticPadTemplate src_template =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS("image/jpeg"));

static void test_camera_mjpeg_src_set_property(GObject* object, guint id, const GValue* value, GParamSpec* property) {
	// The bin keeps no brightness of its own. Setting and getting both go to the inner source, so
	// the two cannot disagree.
	if (id == PROP_BRIGHTNESS)
		g_object_set_property(G_OBJECT(TEST_CAMERA_MJPEG_SRC(object)->camera), "brightness", value);
	else
		G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, property);
}

static void test_camera_mjpeg_src_get_property(GObject* object, guint id, GValue* value, GParamSpec* property) {
	if (id == PROP_BRIGHTNESS)
		g_object_get_property(G_OBJECT(TEST_CAMERA_MJPEG_SRC(object)->camera), "brightness", value);
	else
		G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, property);
}

static void test_camera_mjpeg_src_class_init(TestCameraMjpegSrcClass* klass) {
	GObjectClass* object_class = G_OBJECT_CLASS(klass);
	object_class->set_property = test_camera_mjpeg_src_set_property;
	object_class->get_property = test_camera_mjpeg_src_get_property;
	g_object_class_install_property(object_class, PROP_BRIGHTNESS, test_camera_brightness_property());

	GstElementClass* element_class = GST_ELEMENT_CLASS(klass);
	// The instance init looks this template up by the name "src" for its ghost pad, so the two
	// names must match.
	gst_element_class_add_static_pad_template(element_class, &src_template);
	gst_element_class_set_static_metadata(element_class, "Test JPEG camera", "Source/Video",
	                                      "A camera for the tests, giving only JPEG frames", "Kelvara");
}

static void test_camera_mjpeg_src_init(TestCameraMjpegSrc* self) {
	// Created from its type, so this does not depend on a registered element name, unlike jpegenc
	// below. The bin takes over the new object's floating reference, and self->camera stays valid
	// as long as the camera is in the bin.
	self->camera = GST_ELEMENT(g_object_new(TEST_CAMERA_TYPE_SRC, "kind", TEST_CAMERA_MJPEG, nullptr));
	gst_bin_add(GST_BIN(self), self->camera);
	GstElement* encoder = gst_element_factory_make("jpegenc", nullptr);
	// Without the encoder the bin still holds its camera, so brightness keeps working, but it has
	// no "src" pad and cannot be linked to anything.
	if (!encoder) {
		GST_ERROR_OBJECT(self, "jpegenc is missing: this camera gives nothing");
		return;
	}
	// Both elements must be in the same bin before they are linked, since gst_element_link needs
	// them to share a parent.
	gst_bin_add(GST_BIN(self), encoder);
	gst_element_link(self->camera, encoder);
	GstPad* encoded = gst_element_get_static_pad(encoder, "src");
	GstPadTemplate* templ = gst_element_class_get_pad_template(GST_ELEMENT_GET_CLASS(self), "src");
	// The ghost pad makes the encoder's output the bin's own "src" pad, and the bin takes
	// ownership of it. The encoder's pad was returned with a reference of ours, which is dropped
	// below; the template is only borrowed and must not be released.
	gst_element_add_pad(GST_ELEMENT(self), gst_ghost_pad_new_from_template("src", encoded, templ));
	gst_object_unref(encoded);
}
