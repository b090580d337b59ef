// Drives the test cameras the way the program does: found through a device monitor, opened
// into source ! [jpegdec !] videoconvertscale ! RGB 320x240 ! appsink, frames pulled from the sink.
#include "support/timeouts.h"
#include "test_camera.h"
#include "test_camera_picture.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// GstClockTime counts nanoseconds, so the shared bound is converted to that unit.
const GstClockTime wait_bound = std::chrono::nanoseconds(timeouts::inProcessFrame).count();

// The cameras a monitor lists, ours only: the machine may have real ones too. The program
// starts its monitor; one that is not started probes the providers instead.
class Cameras {
public:
	// Lists the devices, then keeps its own reference to those whose "device.api" property is
	// "testcamera". The monitor is gone by the time the constructor returns; the devices live on
	// through these references.
	explicit Cameras(bool started = true) {
		GstDeviceMonitor* monitor = gst_device_monitor_new();
		gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
		if (started) {
			EXPECT_TRUE(gst_device_monitor_start(monitor));
		}
		// Taken before the monitor is stopped, so a started monitor answers with the devices it is
		// watching.
		GList* listed = gst_device_monitor_get_devices(monitor);
		if (started) gst_device_monitor_stop(monitor);
		gst_object_unref(monitor);
		for (GList* item = listed; item; item = item->next) {
			GstStructure* properties = gst_device_get_properties(GST_DEVICE(item->data));
			// g_strcmp0 accepts null, so a device without this property is passed over like any
			// foreign one.
			if (g_strcmp0(gst_structure_get_string(properties, "device.api"), "testcamera") == 0)
				devices.push_back(GST_DEVICE(gst_object_ref(item->data)));
			gst_structure_free(properties);
		}
		// Drops the list's own references; those taken above for devices remain.
		g_list_free_full(listed, gst_object_unref);
	}
	~Cameras() {
		for (GstDevice* device : devices) gst_object_unref(device);
	}
	// A copy would release the same device references a second time.
	Cameras(const Cameras&) = delete;
	Cameras& operator=(const Cameras&) = delete;

	std::vector<GstDevice*> devices;
};

// The name comes as a newly allocated C string, which is copied and then freed.
std::string display_name(GstDevice* device) {
	gchar* name = gst_device_get_display_name(device);
	std::string copy = name;
	g_free(name);
	return copy;
}

std::string describe(const GstCaps* caps) {
	gchar* text = gst_caps_to_string(caps);
	std::string copy = text;
	g_free(text);
	return copy;
}

// True only if some structure is JPEG and none is raw video. Empty caps give false. Capture uses
// the answer to decide whether a decoder is needed.
bool gives_only_jpeg(GstDevice* device) {
	GstCaps* caps = gst_device_get_caps(device);
	bool raw = false, jpeg = false;
	for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
		raw |= gst_structure_has_name(gst_caps_get_structure(caps, i), "video/x-raw");
		jpeg |= gst_structure_has_name(gst_caps_get_structure(caps, i), "image/jpeg");
	}
	gst_caps_unref(caps);
	return jpeg && !raw;
}

struct Frame {
	int width = 0, height = 0;
	std::vector<uint8_t> rgb;  // rows without padding
	GstClockTime timestamp = GST_CLOCK_TIME_NONE;

	// The size the program asks its cameras for.
	bool is_program_size() const { return width == 320 && height == 240; }
	// Three bytes a pixel in packed rows: at width 320, pixel (1, 2) starts at byte (640 + 1) * 3
	// = 1923.
	const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

// The frame number a pattern picture carries in its blue, read where brightness did not clamp it.
unsigned pattern_number(const Frame& frame, int brightness = 0) {
	// Column 0 holds the bare number and column 1 the number plus 128. With brightness -40, frame
	// 5 reads 128 + 5 - 40 = 93 in column 1, and 93 - 128 + 40 gives 5 back; in column 0 it would
	// have been clamped to 0.
	return brightness >= 0 ? unsigned(frame.at(0, 0)[2] - brightness) : unsigned(frame.at(1, 0)[2] - 128 - brightness);
}

// Owns one pipeline around a device's source. A test may set up counting first, then plays, pulls
// frames and reads messages; the destructor closes the camera.
class Capture {
public:
	explicit Capture(GstDevice* device) {
		source = gst_device_create_element(device, nullptr);
		pipeline = gst_pipeline_new(nullptr);
		GstElement* decoder = gives_only_jpeg(device) ? gst_element_factory_make("jpegdec", nullptr) : nullptr;
		GstElement* converter = gst_element_factory_make("videoconvertscale", nullptr);
		GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
		sink = gst_element_factory_make("appsink", nullptr);
		GstCaps* caps = gst_caps_from_string("video/x-raw,format=RGB,width=320,height=240");
		g_object_set(filter, "caps", caps, nullptr);
		gst_caps_unref(caps);
		// The sink keeps one frame and drops older ones, so a slow test never holds up the camera.
		// With sync off it does not wait on the clock again: the source already paces the frames.
		g_object_set(sink, "max-buffers", 1, "drop", TRUE, "sync", FALSE, nullptr);
		// The bin takes over the new elements, so source and sink are plain pointers that last as
		// long as the pipeline. Elements must be in the same bin before they can be linked.
		gst_bin_add_many(GST_BIN(pipeline), source, converter, filter, sink, nullptr);
		if (decoder) gst_bin_add(GST_BIN(pipeline), decoder);
		const bool linked = decoder ? gst_element_link_many(source, decoder, converter, filter, sink, nullptr)
		                            : gst_element_link_many(source, converter, filter, sink, nullptr);
		EXPECT_TRUE(linked);
		bus = gst_element_get_bus(pipeline);
	}
	// Going to NULL first stops the streaming threads, so the probe can no longer write to
	// frames_at_sink, and it makes the source stop, which counts the close the tests look for.
	~Capture() {
		gst_element_set_state(pipeline, GST_STATE_NULL);
		if (counter) gst_object_unref(counter);
		gst_object_unref(bus);
		gst_object_unref(pipeline);
	}
	Capture(const Capture&) = delete;
	Capture& operator=(const Capture&) = delete;

	// Opened as the program counts it: playing, with no error on the bus, within the bound.
	GstStateChangeReturn play() {
		// Playing is usually reached asynchronously, so unless the change fails at once the call
		// waits for the outcome. If the bound runs out the result is ASYNC, which the tests' check
		// for SUCCESS rejects.
		const GstStateChangeReturn started = gst_element_set_state(pipeline, GST_STATE_PLAYING);
		if (started == GST_STATE_CHANGE_FAILURE) return started;
		return gst_element_get_state(pipeline, nullptr, nullptr, wait_bound);
	}

	// Fills the frame only on success; on a timeout, the end of the stream or an unexpected format
	// it returns false and leaves the caller's frame as it was.
	bool pull(Frame* frame, GstClockTime timeout = wait_bound) {
		GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), timeout);
		if (!sample) return false;
		GstVideoInfo info;
		GstVideoFrame mapped;
		// The tests run in order and stop at the first failure, so mapped is valid only when ok is
		// true.
		const bool ok = gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
		                GST_VIDEO_INFO_FORMAT(&info) == GST_VIDEO_FORMAT_RGB &&
		                gst_video_frame_map(&mapped, &info, gst_sample_get_buffer(sample), GST_MAP_READ);
		if (ok) {
			frame->width = info.width;
			frame->height = info.height;
			frame->timestamp = GST_BUFFER_PTS(gst_sample_get_buffer(sample));
			frame->rgb.resize(size_t(info.width) * info.height * 3);
			const auto* rows = static_cast<const uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&mapped, 0));
			// Rows are copied one at a time because the mapped stride may be longer than width *
			// 3, while Frame has no padding.
			for (int y = 0; y < info.height; ++y)
				std::copy_n(rows + size_t(y) * GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 0), size_t(info.width) * 3,
				            &frame->rgb[size_t(y) * info.width * 3]);
			// Unmapped before the sample is released, since the sample holds the buffer.
			gst_video_frame_unmap(&mapped);
		}
		gst_sample_unref(sample);
		return ok;
	}

	// Frames reaching the sink, dropped or not.
	void count_frames() {
		// The probe sits on the sink's input pad, ahead of the queue that drops frames. It should
		// be installed before play, or the first frames go uncounted.
		counter = gst_element_get_static_pad(sink, "sink");
		gst_pad_add_probe(counter, GST_PAD_PROBE_TYPE_BUFFER, count_frame, &frames_at_sink, nullptr);
	}
	int frames_counted() const { return g_atomic_int_get(&frames_at_sink); }

	// The first message of these types, or none within the timeout.
	GstMessage* next_message(int types, GstClockTime timeout = 0) {
		// Messages of other types in front of the match are discarded. With the default timeout of
		// 0 this only looks at what is already on the bus. The caller owns the message returned.
		return gst_bus_timed_pop_filtered(bus, timeout, GstMessageType(types));
	}

	GstElement* pipeline;
	GstElement* source;
	GstElement* sink;

private:
	// Runs on the streaming thread while the test reads the count from its own, hence the atomic
	// operations.
	static GstPadProbeReturn count_frame(GstPad*, GstPadProbeInfo*, gpointer count) {
		g_atomic_int_inc(static_cast<int*>(count));
		return GST_PAD_PROBE_OK;
	}

	GstBus* bus;
	GstPad* counter = nullptr;
	int frames_at_sink = 0;
};

// Takes ownership of the message and releases it. Anything that is not an error is parsed as a
// warning, so callers pass only those two types. A null message fails the test and returns from
// this helper alone.
void expect_gerror(GstMessage* message, GQuark domain, int code) {
	ASSERT_NE(message, nullptr);
	GError* error = nullptr;
	if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
		gst_message_parse_error(message, &error, nullptr);
	else
		gst_message_parse_warning(message, &error, nullptr);
	EXPECT_TRUE(g_error_matches(error, domain, code)) << error->message;
	g_error_free(error);
	gst_message_unref(message);
}

// Reads the number from the picture itself and then compares each component of each pixel exactly,
// so the caller need not know which frame it was given.
bool is_pattern(const Frame& frame, int brightness) {
	if (!frame.is_program_size()) return false;
	const unsigned number = pattern_number(frame, brightness);
	for (int y = 0; y < frame.height; ++y)
		for (int x = 0; x < frame.width; ++x) {
			uint8_t expected[3];
			test_camera_pattern_pixel(x, y, number, expected);
			for (int i = 0; i < 3; ++i)
				if (frame.at(x, y)[i] != test_camera_brighten(expected[i], brightness)) return false;
		}
	return true;
}

// Away from the edges between the quadrants, where scaling and JPEG blur the colours.
bool shows_quadrants(const Frame& frame, int brightness) {
	if (!frame.is_program_size()) return false;
	const int tolerance = 12;
	// The quadrants meet at x = 160 and y = 120, and the nearest samples, 150 and 170 or 110 and
	// 130, stay 10 pixels clear of those edges.
	const int xs[] = {8, 80, 150, 170, 240, 311}, ys[] = {8, 60, 110, 130, 180, 231};
	for (int y : ys)
		for (int x : xs) {
			uint8_t expected[3];
			test_camera_quadrant_pixel(x, y, frame.width, frame.height, expected);
			for (int i = 0; i < 3; ++i)
				if (std::abs(frame.at(x, y)[i] - test_camera_brighten(expected[i], brightness)) > tolerance)
					return false;
		}
	return true;
}

// A stored setting takes effect on one of the next frames, not necessarily on the one in the sink.
template <typename Shows>
bool shows_soon(Capture& capture, Shows shows) {
	// Frames that do not match yet are skipped until five seconds have passed. The deadline is
	// checked only between pulls, so the last pull may run past it.
	const gint64 deadline = g_get_monotonic_time() + 5 * G_TIME_SPAN_SECOND;
	Frame frame;
	while (g_get_monotonic_time() < deadline)
		if (capture.pull(&frame) && shows(frame)) return true;
	return false;
}

class TestCameraTest : public testing::Test {
protected:
	static void SetUpTestSuite() {
		// GStreamer must be initialised before the plugin can be registered, and once is enough
		// for the whole suite.
		gst_init(nullptr, nullptr);
		test_camera_register();
	}
	// The environment belongs to the process, so a list left set would reach the next test.
	void TearDown() override { g_unsetenv("TEST_CAMERAS"); }

	static void use_cameras(const char* list) { g_setenv("TEST_CAMERAS", list, TRUE); }

	// The one camera of this kind that a started monitor lists; null, with a failure, if not one.
	GstDevice* only_camera(const char* kind) {
		// The device returned is borrowed from listed, which holds it until the next call or the
		// end of the test. The variable is set first because the providers are asked for cameras
		// as the list is made.
		use_cameras(kind);
		listed = std::make_unique<Cameras>();
		EXPECT_EQ(listed->devices.size(), 1u);
		return listed->devices.size() == 1 ? listed->devices[0] : nullptr;
	}

private:
	std::unique_ptr<Cameras> listed;
};

TEST_F(TestCameraTest, ListsTheNamedCamerasInOrderWithTheirCaps) {
	struct Listed {
		const char* name;
		const char* caps;
		const char* path;
	};
	// The order is that of the list below. "scaled:Wide Camera: left" shows that only the first
	// colon separates the kind from the name. A null path means the device has no "device.path"
	// property.
	const Listed expected[] = {
	    {"Test Camera pattern", "video/x-raw,format=RGB,width=320,height=240,framerate=30/1", nullptr},
	    {"Wide Camera: left", "video/x-raw,format=YUY2,width=640,height=480,framerate=30/1", nullptr},
	    {"Test Camera mjpeg", "image/jpeg,width=320,height=240,framerate=30/1", nullptr},
	    {"Test Camera fail", "video/x-raw,format=RGB,width=320,height=240", nullptr},
	    {"Test Camera unavailable", "video/x-raw,format=RGB,width=320,height=240", "/"},
	    {"Test Camera ondemand", "video/x-raw,format=RGB,width=320,height=240", nullptr},
	    {"Test Camera stops", "video/x-raw,format=RGB,width=320,height=240", nullptr},
	    {"Test Camera warn", "video/x-raw,format=RGB,width=320,height=240", nullptr},
	    {"Test Camera ends", "video/x-raw,format=RGB,width=320,height=240", nullptr},
	    {"Test Camera nonode", "video/x-raw,format=RGB,width=320,height=240", "/nonexistent/video0"},
	    {"Test Camera padded", "video/x-raw,format=RGB,width=322,height=240", nullptr},
	};
	// Empty entries and unknown kinds list nothing.
	use_cameras(
	    "pattern;scaled:Wide Camera: left;mjpeg;;fail;unavailable;no-such-kind;ondemand;stops;warn;ends;nonode;padded");
	// A started monitor and a probing one must give the same list.
	for (bool started : {true, false}) {
		Cameras cameras(started);
		// Stops the test on a wrong count, because the loop below indexes both lists together.
		ASSERT_EQ(cameras.devices.size(), std::size(expected));
		for (size_t i = 0; i < std::size(expected); ++i) {
			SCOPED_TRACE(std::string(expected[i].name) + (started ? ", started" : ", probed"));
			GstDevice* device = cameras.devices[i];
			EXPECT_EQ(display_name(device), expected[i].name);
			EXPECT_TRUE(gst_device_has_classes(device, "Video/Source"));

			GstCaps* caps = gst_device_get_caps(device);
			GstCaps* wanted = gst_caps_from_string(expected[i].caps);
			EXPECT_EQ(gst_caps_get_size(caps), 1u);
			// Subset, not equality: most expected caps leave out the frame rate, and the device's
			// caps may carry more fields than are written here.
			EXPECT_TRUE(gst_caps_is_subset(caps, wanted)) << describe(caps);
			gst_caps_unref(wanted);
			gst_caps_unref(caps);

			GstStructure* properties = gst_device_get_properties(device);
			EXPECT_STREQ(gst_structure_get_string(properties, "device.path"), expected[i].path);
			gst_structure_free(properties);

			GstElement* element = gst_device_create_element(device, nullptr);
			ASSERT_NE(element, nullptr);
			GParamSpec* brightness = g_object_class_find_property(G_OBJECT_GET_CLASS(element), "brightness");
			ASSERT_NE(brightness, nullptr);
			EXPECT_EQ(brightness->value_type, G_TYPE_INT);
			// A new element has a floating reference; sinking it gives the test a real one, and
			// dropping that destroys the element.
			gst_object_unref(gst_object_ref_sink(element));
		}
	}
}

TEST_F(TestCameraTest, ListsNothingWithoutCameras) {
	for (const char* list : {"", ";", "no-such-kind"}) {
		SCOPED_TRACE(list);
		use_cameras(list);
		EXPECT_TRUE(Cameras().devices.empty());
	}
	// A variable that is not set at all is a separate case from the empty list tried above.
	g_unsetenv("TEST_CAMERAS");
	EXPECT_TRUE(Cameras().devices.empty());
}

// The pattern kinds all give the exact picture, timestamped live, and count as opened and closed.
TEST_F(TestCameraTest, PatternCamerasGiveTheExactPictureAndTakeBrightness) {
	struct Case {
		const char* kind;
		bool warns;
	};
	for (const Case& camera : {Case{"pattern", false}, Case{"unavailable", false}, Case{"warn", true}}) {
		SCOPED_TRACE(camera.kind);
		GstDevice* device = only_camera(camera.kind);
		ASSERT_NE(device, nullptr);
		// The counters run for the whole process, so the test compares against their values from
		// before the capture.
		const int opens = test_camera_open_count(), closes = test_camera_close_count();
		{
			Capture capture(device);
			ASSERT_EQ(capture.play(), GST_STATE_CHANGE_SUCCESS);
			EXPECT_EQ(test_camera_open_count(), opens + 1);
			if (camera.warns) {
				// The warning must be taken off the bus here, or the check below that nothing else
				// was reported would find it.
				GstMessage* warning = capture.next_message(GST_MESSAGE_ERROR | GST_MESSAGE_WARNING);
				ASSERT_NE(warning, nullptr);
				EXPECT_EQ(GST_MESSAGE_TYPE(warning), GST_MESSAGE_WARNING);
				expect_gerror(warning, GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_SETTINGS);
			}
			EXPECT_EQ(capture.next_message(GST_MESSAGE_ERROR | GST_MESSAGE_WARNING), nullptr);

			Frame first, second;
			ASSERT_TRUE(capture.pull(&first));
			ASSERT_TRUE(capture.pull(&second));
			EXPECT_TRUE(is_pattern(first, 0));
			EXPECT_TRUE(is_pattern(second, 0));
			// The frame counter goes up by one each 1/30 s of timestamps.
			ASSERT_GT(second.timestamp, first.timestamp);
			// The sink may have dropped frames between the two pulls, so the gap is worked out
			// from the timestamps. Rounding absorbs the truncated nanoseconds: 66666666 ns * 30 /
			// 1 s is just under 2 and becomes 2.
			const guint64 frames_between =
			    gst_util_uint64_scale_round(second.timestamp - first.timestamp, 30, GST_SECOND);
			// The picture carries only seven bits of the number, so it wraps: 126 and three frames
			// more give 129 & 127 = 1.
			EXPECT_EQ(pattern_number(second), (pattern_number(first) + frames_between) & 127);

			GstPad* pad = gst_element_get_static_pad(capture.source, "src");
			GstCaps* given = gst_pad_get_current_caps(pad);
			GstCaps* listed = gst_device_get_caps(device);
			EXPECT_TRUE(gst_caps_is_equal(given, listed));
			gst_caps_unref(listed);
			gst_caps_unref(given);
			gst_object_unref(pad);

			// The two values cover both ways pattern_number reads the frame: from column 1 when
			// darker, from column 0 when brighter.
			gst_util_set_object_arg(G_OBJECT(capture.source), "brightness", "-40");
			EXPECT_TRUE(shows_soon(capture, [](const Frame& frame) { return is_pattern(frame, -40); }));
			gst_util_set_object_arg(G_OBJECT(capture.source), "brightness", "100");
			EXPECT_TRUE(shows_soon(capture, [](const Frame& frame) { return is_pattern(frame, 100); }));
			EXPECT_EQ(test_camera_close_count(), closes);
		}
		// Only after the block has ended, and with it the capture, is the camera closed.
		EXPECT_EQ(test_camera_close_count(), closes + 1);
	}
}

TEST_F(TestCameraTest, ScaledAndJpegCamerasArriveConverted) {
	for (const char* kind : {"scaled", "mjpeg"}) {
		SCOPED_TRACE(kind);
		GstDevice* device = only_camera(kind);
		ASSERT_NE(device, nullptr);
		// The "mjpeg" camera must take the path through jpegdec and the "scaled" one must not.
		EXPECT_EQ(gives_only_jpeg(device), std::string(kind) == "mjpeg");
		const int opens = test_camera_open_count(), closes = test_camera_close_count();
		{
			Capture capture(device);
			ASSERT_EQ(capture.play(), GST_STATE_CHANGE_SUCCESS);
			EXPECT_EQ(capture.next_message(GST_MESSAGE_ERROR | GST_MESSAGE_WARNING), nullptr);
			Frame frame;
			ASSERT_TRUE(capture.pull(&frame));
			EXPECT_TRUE(shows_quadrants(frame, 0));

			GstPad* pad = gst_element_get_static_pad(capture.source, "src");
			GstCaps* given = gst_pad_get_current_caps(pad);
			GstCaps* listed = gst_device_get_caps(device);
			// Negotiated caps may hold fields the device did not list, so they need only fall
			// within the listed ones.
			EXPECT_TRUE(gst_caps_is_subset(given, listed)) << describe(given);
			gst_caps_unref(listed);
			gst_caps_unref(given);
			gst_object_unref(pad);

			gst_util_set_object_arg(G_OBJECT(capture.source), "brightness", "-60");
			EXPECT_TRUE(shows_soon(capture, [](const Frame& frame) { return shows_quadrants(frame, -60); }));
		}
		EXPECT_EQ(test_camera_open_count(), opens + 1);
		EXPECT_EQ(test_camera_close_count(), closes + 1);
	}
}

TEST_F(TestCameraTest, BusyCameraFailsToOpenWithAnError) {
	GstDevice* device = only_camera("fail");
	ASSERT_NE(device, nullptr);
	const int opens = test_camera_open_count(), closes = test_camera_close_count();
	{
		Capture capture(device);
		EXPECT_EQ(capture.play(), GST_STATE_CHANGE_FAILURE);
		// The source posts its error while the state change is still running, so the message is
		// already on the bus and no timeout is needed.
		expect_gerror(capture.next_message(GST_MESSAGE_ERROR), GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_BUSY);
	}
	// A camera that refused to open must leave both counters alone, even after the pipeline has
	// been torn down.
	EXPECT_EQ(test_camera_open_count(), opens);
	EXPECT_EQ(test_camera_close_count(), closes);
}

TEST_F(TestCameraTest, OndemandCameraDeliversExactlyTheReleasedFrames) {
	GstDevice* device = only_camera("ondemand");
	ASSERT_NE(device, nullptr);
	Capture capture(device);
	// Before play, so that the one frame given without a release is counted too.
	capture.count_frames();
	ASSERT_EQ(capture.play(), GST_STATE_CHANGE_SUCCESS);
	// A live pipeline is playing only once the first frame has reached the sink.
	EXPECT_EQ(capture.frames_counted(), 1);

	Frame frame;
	// Once this returns the frame must already be in the sink, which is why the pulls here use a
	// timeout of 0.
	test_camera_wait_delivered();
	ASSERT_TRUE(capture.pull(&frame, 0));
	EXPECT_EQ(pattern_number(frame), 0u);
	EXPECT_TRUE(is_pattern(frame, 0));
	// A second frame here would mean the camera had gone on without a release.
	EXPECT_FALSE(capture.pull(&frame, 0));

	struct Release {
		int frames;
		unsigned newest;
	};
	int delivered = 1;
	// Numbers follow on from frame 0: releasing 1 gives frame 1, releasing 3 gives 2 to 4, and
	// releasing 2 gives 5 and 6.
	for (const Release& release : {Release{1, 1}, Release{3, 4}, Release{2, 6}}) {
		SCOPED_TRACE(release.frames);
		test_camera_release_frames(release.frames);
		test_camera_wait_delivered();
		delivered += release.frames;
		EXPECT_EQ(capture.frames_counted(), delivered);
		// The sink keeps only the newest frame.
		ASSERT_TRUE(capture.pull(&frame, 0));
		EXPECT_EQ(pattern_number(frame), release.newest);
		EXPECT_TRUE(is_pattern(frame, 0));
		EXPECT_FALSE(capture.pull(&frame, 0));
	}
}

// Unplugged, the camera stops with an error; the other one's stream simply ends.
TEST_F(TestCameraTest, CamerasThatStopDoSoAfterTenFrames) {
	for (const char* kind : {"stops", "ends"}) {
		SCOPED_TRACE(kind);
		GstDevice* device = only_camera(kind);
		ASSERT_NE(device, nullptr);
		Capture capture(device);
		capture.count_frames();
		ASSERT_EQ(capture.play(), GST_STATE_CHANGE_SUCCESS);
		const bool unplugged = std::string(kind) == "stops";
		Frame last, frame;
		// The sink reports the end of the stream only once its last frame has been taken.
		if (!unplugged)
			while (capture.pull(&frame)) last = frame;
		// The message may be some frames away, so this waits up to the bound. For "ends" the loop
		// above has already emptied the sink.
		GstMessage* stopped = capture.next_message(GST_MESSAGE_ERROR | GST_MESSAGE_EOS, wait_bound);
		ASSERT_NE(stopped, nullptr);
		if (unplugged) {
			ASSERT_EQ(GST_MESSAGE_TYPE(stopped), GST_MESSAGE_ERROR);
			expect_gerror(stopped, GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ);
			// The error does not clear the sink, so the last frame before the unplugging is still
			// there to take.
			ASSERT_TRUE(capture.pull(&last, 0));
		} else {
			EXPECT_EQ(GST_MESSAGE_TYPE(stopped), GST_MESSAGE_EOS);
			gst_message_unref(stopped);
		}
		// Ten frames numbered from 0, so the last one carries 9.
		EXPECT_EQ(capture.frames_counted(), 10);
		EXPECT_EQ(pattern_number(last), 9u);
		EXPECT_TRUE(is_pattern(last, 0));
	}
}

TEST_F(TestCameraTest, ProviderThatCannotStartFailsTheMonitorButStillProbes) {
	use_cameras("pattern");
	// Affects only starting the provider; the camera list itself stays valid.
	g_setenv("TEST_CAMERA_PROVIDER_START", "fail", TRUE);
	GstDeviceMonitor* monitor = gst_device_monitor_new();
	gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
	EXPECT_FALSE(gst_device_monitor_start(monitor));
	gst_object_unref(monitor);
	// A monitor that was never started probes the provider and still finds the camera.
	EXPECT_EQ(Cameras(false).devices.size(), 1u);
	// TearDown clears only the camera list, so this variable has to be removed here. The last
	// check shows that the provider starts again after a failure.
	g_unsetenv("TEST_CAMERA_PROVIDER_START");
	EXPECT_EQ(Cameras(true).devices.size(), 1u);
}

}  // namespace
