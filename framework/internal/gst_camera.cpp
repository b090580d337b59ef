#include "internal/gst_camera.h"

#include "internal/camera_settings.h"
#include "internal/rgb_sample.h"
#include "ofLog.h"

#include <gst/app/gstappsink.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// What the grabber says on the console, line by line. The texts are kept exactly as they
// stand, spelling mistakes included: users and their scripts know them.
namespace text {
const char* const startFailedRule = "-----------------------------------------------------";
const char* const startFailed = "sorry, there is a problem with quicktime starting up... please check!";
const char* const pixelFormatNotImplemented = "ofBaseVideoGrabber::setPixelFormat not implemented";
// The steps of setting up capture, in order, and the failure of each. On GStreamer:
const char* const noVideoSourceProvider =
    "error:FindNextComponent did not return a valid component";                     // no provider offers "Video/Source"
const char* const noFrameSink = "error: can't set the destination data reference";  // no appsink to hand frames over
const char* const noConverter = "error: setting up the gworld";                     // no videoconvertscale to make RGB
const char* const setUpFailed = "error: unable to initialize the seq grabber";
// Steps with no counterpart here cannot fail, so these texts never occur:
//   "error: can't initialize sequence grabber component" (the devices are probed once; no
//       monitor is started, see initGrabber);
//   "error: can't get default sequence grabber component" and
//   "error: creating a channel.  Check if you have any qt capable cameras attached"
//       (the monitor is the component and each device its own channel);
//   "Error in SGGetChannelBounds" and "Error in SGGetVideoRect" (the size is the one the
//       sink's caps ask for, not read from the camera);
//   "Error in SGPause" (capture is never paused: the sink keeps only the newest frame).
const char* const rule = "-------------------------------------";
const char* const device = "device[%i] %s - %s\n";
const char* const unavailableDevice = "(unavailable) device[%i] %s\n";
const char* const noDevices = "error: No catpure devices found";
const char* const tryingNext = "unable to open device, trying next device";
const char* const parameterErrors = "device opened with some paramater errors - should be fine though!";
const char* const noSettings = "No camera settings to load";
// %i: how many stored controls could not be applied, or -1 when the preferences file
// exists but cannot be read.
const char* const settingsNotApplied = "Error applying stored settings %i";
const char* const grabberError = "***** ofQuickTimeGrabber error *****";
const char* const cameraStopped = "camera stopped: %s";
const char* const endOfStream = "end of stream";
}  // namespace text

// A camera that has neither played nor failed by then is given up.
constexpr GstClockTime openTimeout = 5 * GST_SECOND;

bool hasElement(const char* factoryName) {
	g_autoptr(GstElementFactory) factory = gst_element_factory_find(factoryName);
	return factory != nullptr;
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
		if (isControl(valid ? c : static_cast<unsigned char>(*at)))
			shown += '?';
		else
			shown.append(at, next);
		at = next;
	}
	return shown;
}

std::string displayName(GstDevice* device) {
	g_autofree gchar* name = gst_device_get_display_name(device);
	return name ? name : "";
}

// Cameras that give only compressed pictures, as many USB cameras do, need a decoder.
bool givesOnlyJpeg(GstDevice* device) {
	g_autoptr(GstCaps) caps = gst_device_get_caps(device);
	if (!caps) return false;
	bool raw = false, jpeg = false;
	for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
		const char* media = gst_structure_get_name(gst_caps_get_structure(caps, i));
		raw = raw || std::strcmp(media, "video/x-raw") == 0;
		jpeg = jpeg || std::strcmp(media, "image/jpeg") == 0;
	}
	return jpeg && !raw;
}

// Sets one control from its stored text; false when the source has no such control, the
// text is not a value it takes, or the control does not hold that value afterwards.
bool setControl(GstElement* source, const std::string& name, const std::string& text) {
	GParamSpec* property = g_object_class_find_property(G_OBJECT_GET_CLASS(source), name.c_str());
	// The camera is playing: what may only be set before it starts or while paused is no control.
	const auto notWhilePlaying =
	    GParamFlags(G_PARAM_CONSTRUCT_ONLY | GST_PARAM_MUTABLE_READY | GST_PARAM_MUTABLE_PAUSED);
	const auto readWrite = GParamFlags(G_PARAM_READABLE | G_PARAM_WRITABLE);
	if (!property || (property->flags & readWrite) != readWrite || (property->flags & notWhilePlaying)) return false;
	// GStreamer would read "" as 0 for a number; an empty value is no value.
	if (text.empty()) return false;
	g_auto(GValue) value = G_VALUE_INIT;
	g_auto(GValue) readBack = G_VALUE_INIT;
	g_value_init(&value, property->value_type);
	g_value_init(&readBack, property->value_type);
	if (!gst_value_deserialize(&value, text.c_str()) || g_param_value_validate(property, &value)) return false;
	g_object_set_property(G_OBJECT(source), name.c_str(), &value);
	// Some writes are refused without a word (an element's name once it is in a pipeline).
	g_object_get_property(G_OBJECT(source), name.c_str(), &readBack);
	return gst_value_can_compare(&value, &readBack) && gst_value_compare(&value, &readBack) == GST_VALUE_EQUAL;
}

}  // namespace

// What the grabber needs to know of a device, read once. Each device has one input,
// named after its node where it has one; devices without a node are always available.
struct GstCamera::CaptureInput {
	GstDevice* device;  // the device list's
	std::string deviceName;
	std::string inputName;
	bool available;

	explicit CaptureInput(GstDevice* gstDevice) : device(gstDevice), deviceName(displayName(gstDevice)) {
		g_autoptr(GstStructure) properties = gst_device_get_properties(device);
		const char* path = properties ? gst_structure_get_string(properties, "device.path") : nullptr;
		inputName = path ? path : "default";
		available = !path || nodeCanBeOpened(path);
	}
};

void GstCamera::StopAndRelease::operator()(GstElement* element) const {
	gst_element_set_state(element, GST_STATE_NULL);
	gst_object_unref(element);
}

void GstCamera::startMediaLibrary() {
	if (gst_init_check(nullptr, nullptr, nullptr)) return;
	ofLog(OF_LOG_ERROR, "%s", text::startFailedRule);
	ofLog(OF_LOG_ERROR, "%s", text::startFailed);
	// A program that cannot capture at all has failed; the exit routine and the destructors still run.
	std::exit(1);
}

bool GstCamera::initGrabber(int w, int h) {
	// Frames come as 8-bit RGB only.
	ofLog(OF_LOG_WARNING, "%s", text::pixelFormatNotImplemented);
	width = w;
	height = h;

	g_autoptr(GstDeviceMonitor) monitor = gst_device_monitor_new();
	const char* failedStep = nullptr;
	if (gst_device_monitor_add_filter(monitor, "Video/Source", nullptr) == 0)
		failedStep = text::noVideoSourceProvider;
	else if (!hasElement("appsink"))
		failedStep = text::noFrameSink;
	else if (!hasElement("videoconvertscale"))
		failedStep = text::noConverter;
	if (failedStep) {
		ofLog(OF_LOG_ERROR, "%s", failedStep);
		ofLog(OF_LOG_ERROR, "%s", text::setUpFailed);
		return false;
	}

	pixels.assign(size_t(width) * height * 3, 0);
	// A monitor that is not started probes each provider once, in this thread. Started, it
	// would run a watcher thread per provider only to stop it at once, and PipeWire's provider
	// (0.3.65) corrupts the heap when it is stopped that soon after its start.
	g_autolist(GstDevice) devices = gst_device_monitor_get_devices(monitor);

	std::vector<CaptureInput> inputs;
	for (GList* item = devices; item; item = item->next) inputs.emplace_back(GST_DEVICE(item->data));

	std::printf("%s\n", text::rule);
	for (size_t number = 0; number < inputs.size(); ++number) {
		const CaptureInput& input = inputs[number];
		const std::string device = printable(input.deviceName);
		if (input.available)
			std::printf(text::device, int(number), device.c_str(), printable(input.inputName).c_str());
		else
			std::printf(text::unavailableDevice, int(number), device.c_str());
	}
	std::printf("%s\n", text::rule);
	std::fflush(stdout);

	if (inputs.empty()) ofLog(OF_LOG_ERROR, "%s", text::noDevices);
	bool opened = false;
	for (const CaptureInput& input : inputs) {
		if (!input.available) continue;
		opened = openInput(input);
		if (opened) break;
		ofLog(OF_LOG_WARNING, "%s", text::tryingNext);
	}

	if (!opened) {
		ofLog(OF_LOG_ERROR, "%s", text::grabberError);
		ofLog(OF_LOG_ERROR, "%s\n", text::rule);
	}
	return opened;
}

bool GstCamera::openInput(const CaptureInput& input) {
	GstElement* source = gst_device_create_element(input.device, nullptr);
	if (!source) return false;

	pipeline.reset(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
	const bool needsDecoder = givesOnlyJpeg(input.device);
	GstElement* decoder = needsDecoder ? gst_element_factory_make("jpegdec", nullptr) : nullptr;
	GstElement* converter = gst_element_factory_make("videoconvertscale", nullptr);
	sink = gst_element_factory_make("appsink", nullptr);
	gst_bin_add_many(GST_BIN(pipeline.get()), source, converter, sink, nullptr);
	if (decoder) gst_bin_add(GST_BIN(pipeline.get()), decoder);

	g_autoptr(GstCaps) caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGB", "width", G_TYPE_INT,
	                                              width, "height", G_TYPE_INT, height, nullptr);
	gst_app_sink_set_caps(GST_APP_SINK(sink), caps);
	// Only the newest frame is kept: the grabber polls, and an unread queue would grow.
	g_object_set(sink, "max-buffers", 1, "drop", TRUE, "sync", FALSE, nullptr);

	bool linked = needsDecoder ? decoder && gst_element_link_many(source, decoder, converter, sink, nullptr)
	                           : gst_element_link_many(source, converter, sink, nullptr);

	// A live pipeline completes its change to playing when the first frame reaches the sink;
	// a busy camera or a format that cannot be converted fails it with an error on the bus.
	GstStateChangeReturn state = GST_STATE_CHANGE_FAILURE;
	if (linked) {
		state = gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
		if (state != GST_STATE_CHANGE_FAILURE)
			state = gst_element_get_state(pipeline.get(), nullptr, nullptr, openTimeout);
	}
	bool failed = false, warned = false;
	g_autoptr(GstBus) bus = gst_element_get_bus(pipeline.get());
	const auto trouble = GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_WARNING);
	while (GstMessage* message = gst_bus_pop_filtered(bus, trouble)) {
		(GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR ? failed : warned) = true;
		gst_message_unref(message);
	}
	if (state != GST_STATE_CHANGE_SUCCESS || failed) {
		pipeline.reset();
		sink = nullptr;
		return false;
	}
	// A warning while opening is a recoverable problem with the camera's parameters.
	if (warned) ofLog(OF_LOG_WARNING, "%s", text::parameterErrors);

	applyStoredSettings(source, "ofVideoSettings-" + input.deviceName + "-" + input.inputName);
	return true;
}

void GstCamera::applyStoredSettings(GstElement* source, const std::string& key) {
	StoredCameraSettings settings = loadStoredCameraSettings(key);
	switch (settings.status) {
	case StoredCameraSettings::none: ofLog(OF_LOG_WARNING, "%s", text::noSettings); break;
	case StoredCameraSettings::unreadable: ofLog(OF_LOG_ERROR, text::settingsNotApplied, -1); break;
	case StoredCameraSettings::found: {
		int failed = 0;
		for (const auto& [name, value] : settings.controls) failed += !setControl(source, name, value);
		if (failed) ofLog(OF_LOG_ERROR, text::settingsNotApplied, failed);
		break;
	}
	}
}

void GstCamera::update() {
	frameIsNew = false;
	if (!pipeline) return;
	stopOnBusTrouble();
	if (!pipeline) return;
	g_autoptr(GstSample) sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 0);
	if (sample) frameIsNew = copyRgbSample(sample, width, height, pixels.data());
}

// An error or the end of the stream (an unplugged camera) stops capture for good.
void GstCamera::stopOnBusTrouble() {
	g_autoptr(GstBus) bus = gst_element_get_bus(pipeline.get());
	g_autoptr(GstMessage) message = gst_bus_pop_filtered(bus, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS));
	if (!message) return;
	if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
		g_autoptr(GError) error = nullptr;
		gst_message_parse_error(message, &error, nullptr);
		ofLog(OF_LOG_ERROR, text::cameraStopped, error ? error->message : "unknown error");
	} else {
		ofLog(OF_LOG_ERROR, text::cameraStopped, text::endOfStream);
	}
	pipeline.reset();
	sink = nullptr;
}
