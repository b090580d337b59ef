// A window's pixels read back from the X server as tight 8-bit RGB rows, and a bounded
// wait for the picture a test expects.
#pragma once

#include "windows.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

struct Rgb {
	uint8_t r = 0, g = 0, b = 0;
	bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
	bool operator!=(const Rgb& other) const { return !(*this == other); }
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

class Image {
public:
	Image() = default;
	Image(int width, int height, std::vector<uint8_t> rgbRows);

	int width() const { return width_; }
	int height() const { return height_; }
	Rgb at(int x, int y) const;  // throws outside the image
	const std::vector<uint8_t>& pixels() const { return pixels_; }

	void writePpm(const std::string& path) const;  // to look at when a test fails

private:
	int width_ = 0;
	int height_ = 0;
	std::vector<uint8_t> pixels_;
};

// The whole window in window coordinates. The parts lying off the screen cannot be read
// (freeglut places windows at -1,-1 when nothing positions them) and are left black.
// Throws if the window no longer exists.
Image captureWindow(WindowId window);

// Recaptures until the picture satisfies the predicate; the last capture either way.
struct PictureWait {
	bool satisfied = false;
	Image last;
};
PictureWait waitForPicture(WindowId window, const std::function<bool(const Image&)>& predicate,
                           std::chrono::milliseconds timeout);

}  // namespace testsupport
