// What kelvara prints while it sets up, line for line, for the cameras the tests give it.
#pragma once

#include <string>

namespace program {

inline const std::string dashes = "-------------------------------------\n";
inline const std::string pixelFormatWarning = "OF: OF_LOG_WARNING: ofBaseVideoGrabber::setPixelFormat not implemented\n";

// One test camera of this kind that opens, with no stored settings.
inline std::string oneCameraStdout(const std::string& kind) {
	return pixelFormatWarning + dashes + "device[0] Test Camera " + kind + " - default\n" + dashes +
	       "OF: OF_LOG_WARNING: No camera settings to load\n";
}

// The test cameras' provider there, listing no camera.
inline const std::string noCameraStdout = pixelFormatWarning + dashes + dashes;
inline const std::string noCameraStderr = "OF: OF_LOG_ERROR: error: No catpure devices found\n"
                                          "OF: OF_LOG_ERROR: ***** ofQuickTimeGrabber error *****\n"
                                          "OF: OF_LOG_ERROR: " + dashes + "\n";

}  // namespace program
