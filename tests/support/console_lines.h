// What the program and its grabber print, line for line, for the cameras and the faults the
// tests give them. The texts are the program's own, spelling included: a test compares them
// byte for byte, so they are written here once.
#pragma once

#include <string>

namespace consolelines {

// Standard output, where warnings go too: the device list, cameras that would not open, stored settings.
inline const std::string dashes = "-------------------------------------\n";
inline const std::string pixelFormatWarning =
    "OF: OF_LOG_WARNING: ofBaseVideoGrabber::setPixelFormat not implemented\n";

// A camera's line in the device list, by its place in the list, its name and its input.
inline std::string deviceLine(int index, const std::string& name, const std::string& input = "default") {
	return "device[" + std::to_string(index) + "] " + name + " - " + input + "\n";
}
inline std::string unavailableDeviceLine(int index, const std::string& name) {
	return "(unavailable) device[" + std::to_string(index) + "] " + name + "\n";
}
// The device list with these device lines in it, as it starts standard output.
inline std::string deviceList(const std::string& deviceLines) {
	return pixelFormatWarning + dashes + deviceLines + dashes;
}

inline const std::string noSettings = "OF: OF_LOG_WARNING: No camera settings to load\n";
inline const std::string tryingNext = "OF: OF_LOG_WARNING: unable to open device, trying next device\n";
inline const std::string parameterWarning =
    "OF: OF_LOG_WARNING: device opened with some paramater errors - should be fine though!\n";

// One test camera of this kind that opens, with stored settings found for it, or with none.
inline std::string oneCameraWithSettingsStdout(const std::string& kind) {
	return deviceList(deviceLine(0, "Test Camera " + kind));
}
inline std::string oneCameraStdout(const std::string& kind) { return oneCameraWithSettingsStdout(kind) + noSettings; }

// The test cameras' provider there, listing no camera.
inline const std::string noCameraStdout = deviceList("");

// Standard error: no camera opens.
inline const std::string grabberError = "OF: OF_LOG_ERROR: ***** ofQuickTimeGrabber error *****\n"
                                        "OF: OF_LOG_ERROR: " +
                                        dashes + "\n";
inline const std::string noCameraStderr = "OF: OF_LOG_ERROR: error: No catpure devices found\n" + grabberError;

// The grabber cannot be set up: the part of GStreamer that is missing, then setUpFailed.
inline const std::string noVideoSourceProvider =
    "OF: OF_LOG_ERROR: error:FindNextComponent did not return a valid component\n";
inline const std::string noAppSink = "OF: OF_LOG_ERROR: error: can't set the destination data reference\n";
inline const std::string noConverter = "OF: OF_LOG_ERROR: error: setting up the gworld\n";
inline const std::string setUpFailed = "OF: OF_LOG_ERROR: error: unable to initialize the seq grabber\n";

// GStreamer does not start at all; the program then ends with status 1.
inline const std::string gstreamerCannotStart =
    "OF: OF_LOG_ERROR: -----------------------------------------------------\n"
    "OF: OF_LOG_ERROR: sorry, there is a problem with quicktime starting up... please check!\n";

// Stored settings that were read: how many controls could not be applied, -1 for a file that cannot be read.
inline std::string storedSettingsError(int notApplied) {
	return "OF: OF_LOG_ERROR: Error applying stored settings " + std::to_string(notApplied) + "\n";
}
inline const std::string unreadableSettings = storedSettingsError(-1);

// A camera that stops for good: with the message of GStreamer's error, or at the end of its stream.
inline std::string cameraStopped(const std::string& message) {
	return "OF: OF_LOG_ERROR: camera stopped: " + message + "\n";
}
inline const std::string streamEnded = cameraStopped("end of stream");

// GLEW loaded none of its entry points.
inline const std::string glewMissing = "OF: OF_LOG_ERROR: Missing GL version\n";

}  // namespace consolelines
