// XGetImage of the window's on-screen part. Under Xvfb, Mesa's software GL puts each
// swapped frame into the X framebuffer, so this reads what the program last showed.
#include "image.h"

#include "poll_until.h"
#include "x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace testsupport {

namespace {

// Turns what the X server holds for a window into tight RGB rows that tests can inspect, save or
// wait on. captureWindow clips the window to the screen, fetches that rectangle and converts each
// pixel through shiftOf and channel, using the masks the server reports. waitForPicture repeats
// the capture under pollUntil and keeps the newest image, so a failed wait still has a picture to
// show.
int shiftOf(unsigned long mask) {
	int shift = 0;
	while (mask && !(mask & 1)) {
		mask >>= 1;
		++shift;
	}
	return shift;
}

// Scales a channel of any width to 0..255. With mask 0xf800 the shift is 11 and max is 31, so a
// value of 16 becomes 16 * 255 / 31 = 131. A zero mask gives 0 rather than a division by zero.
uint8_t channel(unsigned long pixel, unsigned long mask) {
	const unsigned long value = (pixel & mask) >> shiftOf(mask);
	const unsigned long max = mask >> shiftOf(mask);
	return static_cast<uint8_t>(max ? value * 255 / max : 0);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
	return out << "rgb(" << int(colour.r) << "," << int(colour.g) << "," << int(colour.b) << ")";
}

Image::Image(int width, int height, std::vector<uint8_t> rgbRows)
    : width_(width), height_(height), pixels_(std::move(rgbRows)) {
	// at() indexes without looking at the buffer's size, so it relies on this check; a 2x3 image
	// needs 18 bytes.
	if (pixels_.size() != size_t(width) * height * 3) throw std::invalid_argument("pixel buffer does not fit the size");
}

Rgb Image::at(int x, int y) const {
	if (x < 0 || y < 0 || x >= width_ || y >= height_)
		throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " outside " +
		                        std::to_string(width_) + "x" + std::to_string(height_));
	// In a 640-pixel-wide image, (2, 1) starts at byte (640 + 2) * 3 = 1926.
	const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 3];
	return {p[0], p[1], p[2]};
}

void Image::writePpm(const std::string& path) const {
	std::ofstream file(path, std::ios::binary);
	file << "P6\n" << width_ << " " << height_ << "\n255\n";
	file.write(reinterpret_cast<const char*>(pixels_.data()), pixels_.size());
}

Image captureWindow(WindowId window) {
	XServer& server = XServer::shared();
	Display* display = server.display();
	XWindowAttributes attributes;
	if (!XGetWindowAttributes(display, window, &attributes)) throw std::runtime_error("no such window");
	int screenX, screenY;
	Window child;
	// Gives the window's top-left corner in root coordinates, negative when it lies left of or
	// above the screen.
	XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &screenX, &screenY, &child);

	// XGetImage refuses (BadMatch) any rectangle that is not entirely on the screen.
	const int left = std::max(0, -screenX);
	const int top = std::max(0, -screenY);
	const int right = std::min(attributes.width, server.width() - screenX);
	const int bottom = std::min(attributes.height, server.height() - screenY);

	// Zero-filled, so whatever is not copied stays black; a window wholly off the screen skips the
	// capture.
	std::vector<uint8_t> rows(size_t(attributes.width) * attributes.height * 3);
	if (right > left && bottom > top) {
		XImage* image = XGetImage(display, window, left, top, right - left, bottom - top, AllPlanes, ZPixmap);
		if (!image) throw std::runtime_error("XGetImage failed");
		for (int y = top; y < bottom; ++y) {
			for (int x = left; x < right; ++x) {
				// The XImage starts at the clipped corner, hence the subtraction, while the output
				// row uses full window coordinates.
				const unsigned long pixel = XGetPixel(image, x - left, y - top);
				uint8_t* out = &rows[(size_t(y) * attributes.width + x) * 3];
				out[0] = channel(pixel, image->red_mask);
				out[1] = channel(pixel, image->green_mask);
				out[2] = channel(pixel, image->blue_mask);
			}
		}
		XDestroyImage(image);
	}
	return Image(attributes.width, attributes.height, std::move(rows));
}

PictureWait waitForPicture(WindowId window, const std::function<bool(const Image&)>& predicate,
                           std::chrono::milliseconds timeout) {
	PictureWait result;
	result.satisfied = pollUntil(
	    [&] {
		    // Stored before the predicate runs, so the image returned is the one last judged.
		    result.last = captureWindow(window);
		    return predicate(result.last);
	    },
	    timeout);
	return result;
}

}  // namespace testsupport
