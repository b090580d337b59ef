// What the grabber prints while it sets up, line for line, for the cameras the tests give it.
#pragma once

#include <string>

namespace consolelines {

inline const std::string dashes = "-------------------------------------\n";
inline const std::string pixelFormatWarning = "OF: OF_LOG_WARNING: ofBaseVideoGrabber::setPixelFormat not implemented\n";

inline const std::string noSettings = "OF: OF_LOG_WARNING: No camera settings to load\n";
inline const std::string tryingNext = "OF: OF_LOG_WARNING: unable to open device, trying next device\n";
inline const std::string grabberError = "OF: OF_LOG_ERROR: ***** ofQuickTimeGrabber error *****\n"
                                        "OF: OF_LOG_ERROR: " + dashes + "\n";

// One test camera of this kind that opens, with no stored settings.
inline std::string oneCameraStdout(const std::string& kind) {
	return pixelFormatWarning + dashes + "device[0] Test Camera " + kind + " - default\n" + dashes + noSettings;
}

// The test cameras' provider there, listing no camera.
inline const std::string noCameraStdout = pixelFormatWarning + dashes + dashes;
inline const std::string noCameraStderr = "OF: OF_LOG_ERROR: error: No catpure devices found\n" + grabberError;

}  // namespace consolelines
