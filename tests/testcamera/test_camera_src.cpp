// The test camera source element: a live push source timestamped in running time, paced
// by the pipeline clock through the base class, with a "brightness" setting applied live.
#include "test_camera_src.h"

#include "test_camera_control.h"
#include "test_camera_kind.h"
#include "test_camera_picture.h"

#include <cstring>

// Frames the "stops" and "ends" cameras give before they are unplugged or their stream ends.
static const guint64 frames_before_end = 10;

// Both the streaming thread, in create, and application threads, through the properties, use this
// state. start fills in info and resets frame; create then draws, stamps and counts up until stop.
struct _TestCameraSrc {
	GstPushSrc parent;
	// start derives info from the kind, so a change made after that would leave info describing
	// the old kind's picture.
	TestCameraKind kind;
	gint brightness;  // under the object lock: it is set while playing
	gint exposure;    // only stored: a control that may not change while playing
	GstVideoInfo info;
	// Number of the next frame to give, from 0. It chooses the pattern, the timestamp and the
	// buffer offset, and it decides when the "stops" and "ends" cameras finish.
	guint64 frame;
	GstClockTime first_timestamp;
	// Set once start has counted an open, so that stop counts a close only for a camera that did
	// open.
	bool started;
	TestCameraTurn turn;
};

G_DEFINE_TYPE(TestCameraSrc, test_camera_src, GST_TYPE_PUSH_SRC)

enum { PROP_0, PROP_KIND, PROP_BRIGHTNESS, PROP_EXPOSURE };

// Both pixel formats are offered here for the class as a whole; get_caps narrows them to the one
// format and size of the element's kind.
static GstStaticPadTemplate src_template =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS(GST_VIDEO_CAPS_MAKE("{ RGB, YUY2 }")));

static void pattern_pixel(int x, int y, unsigned number, int brightness, guint8 rgb[3]) {
	test_camera_pattern_pixel(x, y, number, rgb);
	for (int i = 0; i < 3; ++i) rgb[i] = test_camera_brighten(rgb[i], brightness);
}

// Rows of the pattern differ only in their green and in which columns carry the high blue
// bit, so each row is a copy of row 0 or 1 with its own green: a frame costs little more
// than a copy, and the camera keeps its rate beside the program under test.
static void draw_pattern(GstVideoFrame* frame, unsigned number, int brightness) {
	const int width = GST_VIDEO_FRAME_WIDTH(frame), height = GST_VIDEO_FRAME_HEIGHT(frame);
	auto* rows = static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(frame, 0));
	const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0);
	// Rows 0 and 1 are computed pixel by pixel and become the models for the even and odd rows
	// below, so the picture must be at least two rows high.
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < width; ++x) pattern_pixel(x, y, number, brightness, rows + gsize(y) * stride + x * 3);
	for (int y = 2; y < height; ++y) {
		guint8 first[3];
		// Green is the same along a row, so the pixel at x = 0 gives it for the whole row, with
		// brightness already applied.
		pattern_pixel(0, y, number, brightness, first);
		guint8* row = rows + gsize(y) * stride;
		// Row 5 copies row 1, since 5 % 2 is 1. Only width * 3 bytes are copied, which leaves any
		// padding at the end of the row alone.
		std::memcpy(row, rows + gsize(y % 2) * stride, gsize(width) * 3);
		for (int x = 0; x < width; ++x) row[x * 3 + 1] = first[1];
	}
}

// BT.601 limited range, what the caps' default colorimetry for this size says.
static void rgb_to_yuy2(const guint8 rgb[3], guint8 pair[4]) {
	const int r = rgb[0], g = rgb[1], b = rgb[2];
	// The bytes lie in the order Y, U, Y, V, and both pixels share one colour, so the two Y bytes
	// are equal. Adding 128 before the shift rounds to nearest: black gives 16, and white gives
	// (56100 + 128 >> 8) + 16 = 235.
	pair[0] = pair[2] = guint8(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
	// The colour weights sum to zero, so any grey lands on the neutral 128; pure blue gives (28560
	// + 128 >> 8) + 128 = 240.
	pair[1] = guint8(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
	pair[3] = guint8(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
}

// Each half of the picture repeats one row, drawn in pixel pairs (one YUY2 macropixel).
// Copying rows keeps a frame cheap, in sanitizer builds too.
static void draw_quadrants(GstVideoFrame* frame, int brightness) {
	const int width = GST_VIDEO_FRAME_WIDTH(frame), height = GST_VIDEO_FRAME_HEIGHT(frame);
	auto* rows = static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(frame, 0));
	const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0);
	const bool yuy2 = GST_VIDEO_FRAME_FORMAT(frame) == GST_VIDEO_FORMAT_YUY2;
	// An even height gives exactly two passes: 480 rows give top = 0 and top = 240. An odd height
	// would give a third pass that runs past the picture.
	for (int top = 0; top < height; top += height / 2) {
		guint8* row = rows + gsize(top) * stride;
		for (int x = 0; x < width; x += 2) {
			guint8 rgb[3];
			test_camera_quadrant_pixel(x, top, width, height, rgb);
			for (int i = 0; i < 3; ++i) rgb[i] = test_camera_brighten(rgb[i], brightness);
			if (yuy2) {
				// YUY2 takes two bytes a pixel, so the pair at x = 6 starts at byte 12 and fills
				// four bytes.
				rgb_to_yuy2(rgb, row + x * 2);
			} else {
				std::memcpy(row + x * 3, rgb, 3);
				std::memcpy(row + x * 3 + 3, rgb, 3);
			}
		}
		// The row just drawn fills the rest of its half. Whole strides are copied, padding
		// included.
		for (int y = 1; y < height / 2; ++y) std::memcpy(row + gsize(y) * stride, row, gsize(stride));
	}
}

// Running time is the clock's time less the base time the element got when it went to playing.
// Without a clock it is 0. The clock comes with a reference that must be given back.
static GstClockTime running_time_now(TestCameraSrc* self) {
	GstClock* clock = gst_element_get_clock(GST_ELEMENT(self));
	if (!clock) return 0;
	const GstClockTime now = gst_clock_get_time(clock) - gst_element_get_base_time(GST_ELEMENT(self));
	gst_object_unref(clock);
	return now;
}

// Must run before create counts the frame up, because frame 0 sets the origin that later
// timestamps are measured from.
static void stamp(TestCameraSrc* self, GstBuffer* buffer) {
	const GstVideoInfo* info = &self->info;
	if (self->frame == 0) self->first_timestamp = running_time_now(self);
	// Frames on demand are captured when released; the others at the camera's frame rate.
	GST_BUFFER_PTS(buffer) =
	    self->kind == TEST_CAMERA_ONDEMAND
	        ? running_time_now(self)
	        : self->first_timestamp + gst_util_uint64_scale(self->frame, GST_SECOND * info->fps_d, info->fps_n);
	// A duration is rounded down, 33333333 ns at 30 frames a second. Timestamps are therefore
	// scaled from the frame number instead of summed: frame 30 comes exactly 1 s after the first,
	// where 30 durations would fall 10 ns short.
	GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(GST_SECOND, info->fps_d, info->fps_n);
	GST_BUFFER_OFFSET(buffer) = self->frame;
	GST_BUFFER_OFFSET_END(buffer) = self->frame + 1;
}

// The base class calls this for one frame after another. The checks that can end or interrupt the
// stream come before the buffer is allocated, so those returns have nothing to free.
static GstFlowReturn test_camera_src_create(GstPushSrc* push_src, GstBuffer** out) {
	TestCameraSrc* self = TEST_CAMERA_SRC(push_src);
	// Frame 0 needs no turn: the pipeline reaches playing only when a first frame arrives at the
	// sink. Later frames each take one, and a refused turn is reported as flushing, not as an
	// error.
	if (self->kind == TEST_CAMERA_ONDEMAND && self->frame > 0 && !test_camera_turn_take(&self->turn))
		return GST_FLOW_FLUSHING;
	// Tested before drawing, so frames 0 to 9 go out and the eleventh call fails. The message is
	// posted before returning, which puts this specific error on the bus ahead of any general one
	// from the base class.
	if (self->kind == TEST_CAMERA_STOPS && self->frame == frames_before_end) {
		GST_ELEMENT_ERROR(self, RESOURCE, READ, ("The camera was unplugged."),
		                  ("gone after %" G_GUINT64_FORMAT " frames", self->frame));
		return GST_FLOW_ERROR;
	}
	if (self->kind == TEST_CAMERA_ENDS && self->frame == frames_before_end) return GST_FLOW_EOS;

	GstBuffer* buffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&self->info), nullptr);
	GstVideoFrame frame;
	if (!gst_video_frame_map(&frame, &self->info, buffer, GST_MAP_WRITE)) {
		// The buffer still belongs to this function until it is stored in *out, so a failed map
		// has to release it.
		gst_buffer_unref(buffer);
		GST_ELEMENT_ERROR(self, RESOURCE, WRITE, ("Could not draw a frame."), (nullptr));
		return GST_FLOW_ERROR;
	}
	// Brightness is read once per frame, so a change made during drawing shows from the next frame
	// on and never splits a picture. Drawing itself runs without the lock.
	GST_OBJECT_LOCK(self);
	const int brightness = self->brightness;
	GST_OBJECT_UNLOCK(self);
	if (test_camera_kind_draws_quadrants(self->kind))
		draw_quadrants(&frame, brightness);
	else
		draw_pattern(&frame, unsigned(self->frame), brightness);
	// The mapping ends before the buffer is stamped and passed on, so downstream elements get it
	// with no write access still held.
	gst_video_frame_unmap(&frame);

	stamp(self, buffer);
	++self->frame;
	*out = buffer;
	return GST_FLOW_OK;
}

static GstCaps* test_camera_src_get_caps(GstBaseSrc* base_src, GstCaps* filter) {
	TestCameraSrc* self = TEST_CAMERA_SRC(base_src);
	GstVideoInfo info;
	GST_OBJECT_LOCK(self);
	test_camera_kind_video_info(self->kind, &info);
	GST_OBJECT_UNLOCK(self);
	GstCaps* caps = gst_video_info_to_caps(&info);
	if (!filter) return caps;
	// Intersecting with the filter first keeps the caller's order of preference. The result may be
	// empty if the filter excludes this kind's format.
	GstCaps* allowed = gst_caps_intersect_full(filter, caps, GST_CAPS_INTERSECT_FIRST);
	gst_caps_unref(caps);
	return allowed;
}

static gboolean test_camera_src_start(GstBaseSrc* base_src) {
	TestCameraSrc* self = TEST_CAMERA_SRC(base_src);
	// The busy camera fails before anything is counted or marked started, so neither an open nor a
	// close is recorded for it.
	if (self->kind == TEST_CAMERA_FAIL) {
		GST_ELEMENT_ERROR(self, RESOURCE, BUSY, ("The camera is busy."), ("another program has it open"));
		return FALSE;
	}
	// Fixes the layout that create allocates, maps and times frames with until the next start.
	test_camera_kind_video_info(self->kind, &self->info);
	self->frame = 0;
	self->started = true;
	test_camera_note_open();
	if (self->kind == TEST_CAMERA_ONDEMAND) test_camera_turn_start(&self->turn);
	if (self->kind == TEST_CAMERA_WARN)
		GST_ELEMENT_WARNING(self, RESOURCE, SETTINGS, ("The camera ignored a setting."), ("the frame rate is fixed"));
	return TRUE;
}

static gboolean test_camera_src_stop(GstBaseSrc* base_src) {
	TestCameraSrc* self = TEST_CAMERA_SRC(base_src);
	// Without a successful start there is no open to balance and no turn to stop.
	if (!self->started) return TRUE;
	self->started = false;
	if (self->kind == TEST_CAMERA_ONDEMAND) test_camera_turn_stop(&self->turn);
	test_camera_note_close();
	return TRUE;
}

// Called from another thread when create has to give up waiting, as on a state change. The flag is
// set for every kind, though only the "ondemand" camera takes turns.
static gboolean test_camera_src_unlock(GstBaseSrc* base_src) {
	test_camera_turn_set_flushing(&TEST_CAMERA_SRC(base_src)->turn, true);
	return TRUE;
}

// Undoes unlock; otherwise the "ondemand" camera would go on being refused its turns.
static gboolean test_camera_src_unlock_stop(GstBaseSrc* base_src) {
	test_camera_turn_set_flushing(&TEST_CAMERA_SRC(base_src)->turn, false);
	return TRUE;
}

// As from a camera, a frame comes out when its exposure ends, one frame after its timestamp;
// the base class waits on the clock for that, which paces the camera.
static void test_camera_src_get_times(GstBaseSrc*, GstBuffer* buffer, GstClockTime* start, GstClockTime* end) {
	*start = *end = GST_BUFFER_PTS(buffer) + GST_BUFFER_DURATION(buffer);
}

static gboolean test_camera_src_query(GstBaseSrc* base_src, GstQuery* query) {
	if (GST_QUERY_TYPE(query) != GST_QUERY_LATENCY)
		return GST_BASE_SRC_CLASS(test_camera_src_parent_class)->query(base_src, query);
	GstVideoInfo info;
	// Worked out from the kind, not from self->info, which is empty until start has run.
	test_camera_kind_video_info(TEST_CAMERA_SRC(base_src)->kind, &info);
	// The minimum latency is one frame duration, matching get_times, which holds each frame until
	// that long after its timestamp. At 30 frames a second that is 33333333 ns. No maximum is
	// given.
	gst_query_set_latency(query, TRUE, gst_util_uint64_scale(GST_SECOND, info.fps_d, info.fps_n), GST_CLOCK_TIME_NONE);
	return TRUE;
}

// The object lock pairs with the one in create, which reads brightness while the camera plays.
static void test_camera_src_set_property(GObject* object, guint id, const GValue* value, GParamSpec* property) {
	TestCameraSrc* self = TEST_CAMERA_SRC(object);
	GST_OBJECT_LOCK(self);
	switch (id) {
	case PROP_KIND: self->kind = TestCameraKind(g_value_get_enum(value)); break;
	case PROP_BRIGHTNESS: self->brightness = g_value_get_int(value); break;
	case PROP_EXPOSURE: self->exposure = g_value_get_int(value); break;
	default: G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, property);
	}
	GST_OBJECT_UNLOCK(self);
}

static void test_camera_src_get_property(GObject* object, guint id, GValue* value, GParamSpec* property) {
	TestCameraSrc* self = TEST_CAMERA_SRC(object);
	GST_OBJECT_LOCK(self);
	switch (id) {
	case PROP_KIND: g_value_set_enum(value, self->kind); break;
	case PROP_BRIGHTNESS: g_value_set_int(value, self->brightness); break;
	case PROP_EXPOSURE: g_value_set_int(value, self->exposure); break;
	default: G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, property);
	}
	GST_OBJECT_UNLOCK(self);
}

// Each call makes a new spec with the same range and flags, so a second class can install its own
// under the same name.
GParamSpec* test_camera_brightness_property(void) {
	return g_param_spec_int("brightness", "Brightness", "Added to every colour component", -255, 255, 0,
	                        GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS | GST_PARAM_MUTABLE_PLAYING));
}

static void test_camera_src_class_init(TestCameraSrcClass* klass) {
	GObjectClass* object_class = G_OBJECT_CLASS(klass);
	object_class->set_property = test_camera_src_set_property;
	object_class->get_property = test_camera_src_get_property;
	g_object_class_install_property(
	    object_class, PROP_KIND,
	    g_param_spec_enum("kind", "Kind", "Which test camera this is", TEST_CAMERA_TYPE_KIND, TEST_CAMERA_PATTERN,
	                      GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS | GST_PARAM_MUTABLE_READY)));
	g_object_class_install_property(object_class, PROP_BRIGHTNESS, test_camera_brightness_property());
	g_object_class_install_property(
	    object_class, PROP_EXPOSURE,
	    g_param_spec_int("exposure", "Exposure", "Exposure time in milliseconds; the picture does not show it", 0, 1000,
	                     0, GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS | GST_PARAM_MUTABLE_PAUSED)));

	GstElementClass* element_class = GST_ELEMENT_CLASS(klass);
	gst_element_class_add_static_pad_template(element_class, &src_template);
	gst_element_class_set_static_metadata(element_class, "Test camera", "Source/Video",
	                                      "A camera for the tests, drawing a known picture", "Kelvara");

	// start comes before the first create and stop after the last; unlock may arrive while create
	// is waiting.
	GstBaseSrcClass* base_src_class = GST_BASE_SRC_CLASS(klass);
	base_src_class->get_caps = test_camera_src_get_caps;
	base_src_class->start = test_camera_src_start;
	base_src_class->stop = test_camera_src_stop;
	base_src_class->unlock = test_camera_src_unlock;
	base_src_class->unlock_stop = test_camera_src_unlock_stop;
	base_src_class->get_times = test_camera_src_get_times;
	base_src_class->query = test_camera_src_query;
	GST_PUSH_SRC_CLASS(klass)->create = test_camera_src_create;
}

static void test_camera_src_init(TestCameraSrc* self) {
	// Being live, the source gives frames only while playing, so a pipeline holding it does not
	// preroll in paused.
	gst_base_src_set_live(GST_BASE_SRC(self), TRUE);
	gst_base_src_set_format(GST_BASE_SRC(self), GST_FORMAT_TIME);
}
