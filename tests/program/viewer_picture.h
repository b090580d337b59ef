// What kelvara's window should show: the live picture at (10,10), its negative at (340,10),
// the grey background everywhere else; and where a capture differs from that.
#pragma once

#include "support/image.h"

#include <functional>
#include <optional>
#include <string>

namespace program {

constexpr testsupport::Rgb background{200, 200, 200};

struct Area {
	int left, top, width, height;
	bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};
constexpr Area livePicture{10, 10, 320, 240};
constexpr Area negativePicture{340, 10, 320, 240};

// The colour due at a window pixel, or nothing where any colour will do.
using Expectation = std::function<std::optional<testsupport::Rgb>(int x, int y)>;

// Both pictures of this frame of the pattern camera on the background.
Expectation viewerShowing(unsigned frame);
// The background only; the negative's texture is drawn but never filled, so it may show anything.
Expectation viewerWithoutCamera();

// Empty when every pixel of the capture is as expected, else the first wrong one.
std::string mismatch(const testsupport::Image& capture, const Expectation& expected);

// The pattern frame the live picture shows.
unsigned frameShown(const testsupport::Image& capture);

}  // namespace program
