#include "internal/gst_camera.h"

#include "internal/rgb_sample.h"
#include "internal/camera_settings.h"
#include "ofLog.h"

#include <gst/app/gstappsink.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// A camera that has neither played nor failed by then is given up.
constexpr GstClockTime openTimeout = 5 * GST_SECOND;

const char* const dashedLine = "-------------------------------------";

// The steps of setting up capture, in order, with the message that names each one's
// failure. What each step is on GStreamer:
//   no device provider offers "Video/Source"   -> "error:FindNextComponent ..."
//   the device monitor cannot start             -> "error: can't initialize ..."
//   no appsink to hand frames over              -> "error: can't set the destination data reference"
//   no videoconvertscale to render RGB          -> "error: setting up the gworld"
// Steps with no counterpart here cannot fail, so these texts never occur:
//   "error: can't get default sequence grabber component" and
//   "error: creating a channel.  Check if you have any qt capable cameras attached"
//       (the monitor is the component and each device its own channel);
//   "Error in SGGetChannelBounds" and "Error in SGGetVideoRect" (the size is the one the
//       sink's caps ask for, not read from the camera);
//   "Error in SGPause" (capture is never paused: the sink keeps only the newest frame).
// In "Error applying stored settings %i", %i is the number of stored controls that could not
// be applied, or -1 when the preferences file exists but cannot be read.
const char* const noVideoSourceProvider = "error:FindNextComponent did not return a valid component";
const char* const monitorCannotStart = "error: can't initialize sequence grabber component";
const char* const noFrameSink = "error: can't set the destination data reference";
const char* const noConverter = "error: setting up the gworld";

bool hasElement(const char* factoryName) {
	GstElementFactory* factory = gst_element_factory_find(factoryName);
	if (!factory) return false;
	gst_object_unref(factory);
	return true;
}

// A device whose node exists but may not be opened (as for a user outside the video
// group) cannot be used at all.
bool nodeCanBeOpened(const char* path) {
	int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
	if (fd >= 0) close(fd);
	return fd >= 0 || errno == ENOENT;
}

bool isControl(gunichar c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

// A name as the console shows it: each control character (C0, DEL, C1) as '?', so that a name
// from the driver can neither forge lines nor send escape sequences to the terminal. A byte
// outside any UTF-8 sequence counts as the character of that number, as an 8-bit terminal takes it.
// Only for the console: the settings key keeps the name as given.
std::string printable(const std::string& name) {
	std::string shown;
	const char* end = name.data() + name.size();
	for (const char* at = name.data(); at < end;) {
		const gunichar c = g_utf8_get_char_validated(at, end - at);
		const bool valid = c != gunichar(-1) && c != gunichar(-2);
		const char* next = valid ? g_utf8_next_char(at) : at + 1;
		if (isControl(valid ? c : static_cast<unsigned char>(*at))) shown += '?';
		else shown.append(at, next);
		at = next;
	}
	return shown;
}

std::string displayName(GstDevice* device) {
	gchar* name = gst_device_get_display_name(device);
	std::string result = name ? name : "";
	g_free(name);
	return result;
}

} // namespace

// What the grabber needs to know of a device, read once. Each device has one input,
// named after its node where it has one; devices without a node are always available.
struct GstCamera::CaptureInput {
	GstDevice* device;
	std::string deviceName;
	std::string inputName;
	bool available;

	explicit CaptureInput(GstDevice* gstDevice) : device(gstDevice), deviceName(displayName(gstDevice)) {
		GstStructure* properties = gst_device_get_properties(device);
		const char* path = properties ? gst_structure_get_string(properties, "device.path") : nullptr;
		inputName = path ? path : "default";
		available = !path || nodeCanBeOpened(path);
		if (properties) gst_structure_free(properties);
	}
};

namespace {

// Cameras that give only compressed pictures, as many USB cameras do, need a decoder.
bool givesOnlyJpeg(GstDevice* device) {
	GstCaps* caps = gst_device_get_caps(device);
	if (!caps) return false;
	bool raw = false, jpeg = false;
	for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
		const char* media = gst_structure_get_name(gst_caps_get_structure(caps, i));
		raw = raw || std::strcmp(media, "video/x-raw") == 0;
		jpeg = jpeg || std::strcmp(media, "image/jpeg") == 0;
	}
	gst_caps_unref(caps);
	return jpeg && !raw;
}

// Sets one control from its stored text; false when the source has no such control, the
// text is not a value it takes, or the control does not hold that value afterwards.
bool setControl(GstElement* source, const std::string& name, const std::string& text) {
	GParamSpec* property = g_object_class_find_property(G_OBJECT_GET_CLASS(source), name.c_str());
	// The camera is playing: what may only be set before it starts or while paused is no control.
	const auto notWhilePlaying = GParamFlags(G_PARAM_CONSTRUCT_ONLY | GST_PARAM_MUTABLE_READY | GST_PARAM_MUTABLE_PAUSED);
	const auto readWrite = GParamFlags(G_PARAM_READABLE | G_PARAM_WRITABLE);
	if (!property || (property->flags & readWrite) != readWrite || (property->flags & notWhilePlaying)) return false;
	// GStreamer would read "" as 0 for a number; an empty value is no value.
	if (text.empty()) return false;
	GValue value = G_VALUE_INIT, readBack = G_VALUE_INIT;
	g_value_init(&value, property->value_type);
	g_value_init(&readBack, property->value_type);
	bool applied = gst_value_deserialize(&value, text.c_str()) && !g_param_value_validate(property, &value);
	if (applied) {
		g_object_set_property(G_OBJECT(source), name.c_str(), &value);
		// Some writes are refused without a word (an element's name once it is in a pipeline).
		g_object_get_property(G_OBJECT(source), name.c_str(), &readBack);
		applied = gst_value_can_compare(&value, &readBack) && gst_value_compare(&value, &readBack) == GST_VALUE_EQUAL;
	}
	g_value_unset(&readBack);
	g_value_unset(&value);
	return applied;
}

} // namespace

void GstCamera::startMediaLibrary() {
	GError* error = nullptr;
	if (gst_init_check(nullptr, nullptr, &error)) return;
	if (error) g_error_free(error);
	ofLog(OF_LOG_ERROR, "-----------------------------------------------------");
	ofLog(OF_LOG_ERROR, "sorry, there is a problem with quicktime starting up... please check!");
	// A program that cannot capture at all has failed; the exit routine and the destructors still run.
	std::exit(1);
}

GstCamera::~GstCamera() { closePipeline(); }

bool GstCamera::initGrabber(int w, int h) {
	width = w;
	height = h;

	GstDeviceMonitor* monitor = gst_device_monitor_new();
	const char* failedStep = nullptr;
	bool started = false;
	if (gst_device_monitor_add_filter(monitor, "Video/Source", nullptr) == 0) failedStep = noVideoSourceProvider;
	else if (!(started = gst_device_monitor_start(monitor))) failedStep = monitorCannotStart;
	else if (!hasElement("appsink")) failedStep = noFrameSink;
	else if (!hasElement("videoconvertscale")) failedStep = noConverter;
	if (failedStep) {
		if (started) gst_device_monitor_stop(monitor);
		gst_object_unref(monitor);
		ofLog(OF_LOG_ERROR, "%s", failedStep);
		ofLog(OF_LOG_ERROR, "error: unable to initialize the seq grabber");
		return false;
	}

	pixels.assign(size_t(width) * height * 3, 0);
	GList* devices = gst_device_monitor_get_devices(monitor);
	gst_device_monitor_stop(monitor);
	gst_object_unref(monitor);

	std::vector<CaptureInput> inputs;
	for (GList* item = devices; item; item = item->next) inputs.emplace_back(GST_DEVICE(item->data));

	std::printf("%s\n", dashedLine);
	for (size_t number = 0; number < inputs.size(); ++number) {
		const CaptureInput& input = inputs[number];
		const std::string device = printable(input.deviceName);
		if (input.available) std::printf("device[%zu] %s - %s\n", number, device.c_str(), printable(input.inputName).c_str());
		else std::printf("(unavailable) device[%zu] %s\n", number, device.c_str());
	}
	std::printf("%s\n", dashedLine);
	std::fflush(stdout);

	if (inputs.empty()) ofLog(OF_LOG_ERROR, "error: No catpure devices found");
	bool opened = false;
	for (const CaptureInput& input : inputs) {
		if (!input.available) continue;
		opened = openInput(input);
		if (opened) break;
		ofLog(OF_LOG_WARNING, "unable to open device, trying next device");
	}
	g_list_free_full(devices, gst_object_unref);

	if (!opened) {
		ofLog(OF_LOG_ERROR, "***** ofQuickTimeGrabber error *****");
		ofLog(OF_LOG_ERROR, "%s\n", dashedLine);
	}
	return opened;
}

bool GstCamera::openInput(const CaptureInput& input) {
	GstElement* source = gst_device_create_element(input.device, nullptr);
	if (!source) return false;

	pipeline = GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr)));
	const bool needsDecoder = givesOnlyJpeg(input.device);
	GstElement* decoder = needsDecoder ? gst_element_factory_make("jpegdec", nullptr) : nullptr;
	GstElement* converter = gst_element_factory_make("videoconvertscale", nullptr);
	sink = gst_element_factory_make("appsink", nullptr);
	gst_bin_add_many(GST_BIN(pipeline), source, converter, sink, nullptr);
	if (decoder) gst_bin_add(GST_BIN(pipeline), decoder);

	GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGB", "width", G_TYPE_INT, width,
	                                    "height", G_TYPE_INT, height, nullptr);
	gst_app_sink_set_caps(GST_APP_SINK(sink), caps);
	gst_caps_unref(caps);
	// Only the newest frame is kept: the grabber polls, and an unread queue would grow.
	g_object_set(sink, "max-buffers", 1, "drop", TRUE, "sync", FALSE, nullptr);

	bool linked = needsDecoder ? decoder && gst_element_link_many(source, decoder, converter, sink, nullptr)
	                           : gst_element_link_many(source, converter, sink, nullptr);

	// A live pipeline completes its change to playing when the first frame reaches the sink;
	// a busy camera or a format that cannot be converted fails it with an error on the bus.
	GstStateChangeReturn state = GST_STATE_CHANGE_FAILURE;
	if (linked) {
		state = gst_element_set_state(pipeline, GST_STATE_PLAYING);
		if (state != GST_STATE_CHANGE_FAILURE) state = gst_element_get_state(pipeline, nullptr, nullptr, openTimeout);
	}
	bool failed = false, warned = false;
	GstBus* bus = gst_element_get_bus(pipeline);
	const auto trouble = GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_WARNING);
	while (GstMessage* message = gst_bus_pop_filtered(bus, trouble)) {
		(GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR ? failed : warned) = true;
		gst_message_unref(message);
	}
	gst_object_unref(bus);
	if (state != GST_STATE_CHANGE_SUCCESS || failed) {
		closePipeline();
		return false;
	}
	// A warning while opening is a recoverable problem with the camera's parameters.
	if (warned) ofLog(OF_LOG_WARNING, "device opened with some paramater errors - should be fine though!");

	applyStoredSettings(source, "ofVideoSettings-" + input.deviceName + "-" + input.inputName);
	return true;
}

void GstCamera::applyStoredSettings(GstElement* source, const std::string& key) {
	StoredCameraSettings settings = loadStoredCameraSettings(key);
	switch (settings.status) {
	case StoredCameraSettings::none:
		ofLog(OF_LOG_WARNING, "No camera settings to load");
		break;
	case StoredCameraSettings::unreadable:
		ofLog(OF_LOG_ERROR, "Error applying stored settings %i", -1);
		break;
	case StoredCameraSettings::found: {
		int failed = 0;
		for (const auto& [name, text] : settings.controls) failed += !setControl(source, name, text);
		if (failed) ofLog(OF_LOG_ERROR, "Error applying stored settings %i", failed);
		break;
	}
	}
}

void GstCamera::update() {
	frameIsNew = false;
	if (!pipeline) return;
	stopOnBusTrouble();
	if (!pipeline) return;
	GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 0);
	if (!sample) return;
	frameIsNew = copyRgbSample(sample, width, height, pixels.data());
	gst_sample_unref(sample);
}

// An error or the end of the stream (an unplugged camera) stops capture for good.
void GstCamera::stopOnBusTrouble() {
	GstBus* bus = gst_element_get_bus(pipeline);
	GstMessage* message = gst_bus_pop_filtered(bus, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS));
	gst_object_unref(bus);
	if (!message) return;
	if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
		GError* error = nullptr;
		gst_message_parse_error(message, &error, nullptr);
		ofLog(OF_LOG_ERROR, "camera stopped: %s", error ? error->message : "unknown error");
		if (error) g_error_free(error);
	} else {
		ofLog(OF_LOG_ERROR, "camera stopped: end of stream");
	}
	gst_message_unref(message);
	closePipeline();
}

void GstCamera::closePipeline() {
	if (!pipeline) return;
	gst_element_set_state(pipeline, GST_STATE_NULL);
	gst_object_unref(pipeline);
	pipeline = nullptr;
	sink = nullptr;
}
