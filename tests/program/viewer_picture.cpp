// Expected pixels come from the test camera's own drawing, so the tests never copy its formula.
#include "viewer_picture.h"

#include "testcamera/test_camera_picture.h"

#include <sstream>

namespace program {

using testsupport::Rgb;

namespace {

Rgb patternPixel(int x, int y, unsigned frame) {
	uint8_t rgb[3];
	test_camera_pattern_pixel(x, y, frame, rgb);
	return {rgb[0], rgb[1], rgb[2]};
}

// The casts are needed because the subtraction yields int, which braces won't narrow to uint8_t;
// 200 becomes 55.
Rgb negativeOf(Rgb colour) { return {uint8_t(255 - colour.r), uint8_t(255 - colour.g), uint8_t(255 - colour.b)}; }

}  // namespace

Expectation viewerShowing(unsigned frame) {
	// The frame is captured by value, since the returned function outlives this call.
	return [frame](int x, int y) -> std::optional<Rgb> {
		if (livePicture.contains(x, y)) return patternPixel(x - livePicture.left, y - livePicture.top, frame);
		// Both areas map to the same pattern coordinates: window pixels (10,10) and (340,10) each
		// ask for pattern pixel (0,0).
		if (negativePicture.contains(x, y))
			return negativeOf(patternPixel(x - negativePicture.left, y - negativePicture.top, frame));
		return background;
	};
}

Expectation viewerWithoutCamera() {
	return [](int x, int y) -> std::optional<Rgb> {
		if (negativePicture.contains(x, y)) return std::nullopt;
		return background;
	};
}

std::string mismatch(const testsupport::Image& capture, const Expectation& expected) {
	// The capture sets the bounds, so a shrunken window is compared only where visible, and its
	// size goes unchecked here.
	for (int y = 0; y < capture.height(); ++y) {
		for (int x = 0; x < capture.width(); ++x) {
			const auto due = expected(x, y);
			if (!due || capture.at(x, y) == *due) continue;
			std::ostringstream text;
			text << "pixel " << x << "," << y << " of the " << capture.width() << "x" << capture.height()
			     << " window is " << capture.at(x, y) << ", expected " << *due;
			return text.str();
		}
	}
	return "";
}

unsigned frameShown(const testsupport::Image& capture) {
	// One pixel identifies the frame, so the capture must reach beyond (10,10); callers compare
	// the remaining pixels through mismatch.
	const Rgb topLeft = capture.at(livePicture.left, livePicture.top);
	const uint8_t rgb[3] = {topLeft.r, topLeft.g, topLeft.b};
	return test_camera_pattern_frame(rgb);
}

}  // namespace program
