// kelvara on the camera stack of a Linux desktop: a camera published into a private PipeWire,
// found through GStreamer's PipeWire device provider, its YUY2 frames converted and scaled
// to the live picture, the negative exact to the pixel, and a clean end with Escape.
#include "kelvara_process.h"
#include "viewer_picture.h"

#include "support/console_lines.h"
#include "support/image.h"
#include "support/pipewire_session.h"
#include "support/timeouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace consolelines;
using namespace program;
using namespace testsupport;

const std::string cameraNode = "kelvara-test-camera";
const std::string cameraName = "PipeWire Test Camera";

// The camera's frames, and videotestsrc's "smpte" picture in them: three bands from the top,
// each a row of blocks given by their right edges. The bottom band's -I and +Q blocks are
// defined in YUV rather than RGB and its right part is noise, so those are not compared.
constexpr int cameraWidth = 640, cameraHeight = 480;
constexpr Rgb white{255, 255, 255}, yellow{255, 255, 0}, cyan{0, 255, 255}, green{0, 255, 0}, magenta{255, 0, 255},
    red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};
struct Block {
	int right;
	std::optional<Rgb> colour;
};
struct Band {
	int bottom;
	std::vector<Block> blocks;
};
constexpr int seventh(int i) { return i * cameraWidth / 7; }
const std::vector<Band> smpte{
    {320,
     {{seventh(1), white},
      {seventh(2), yellow},
      {seventh(3), cyan},
      {seventh(4), green},
      {seventh(5), magenta},
      {seventh(6), red},
      {seventh(7), blue}}},
    {360,
     {{seventh(1), blue},
      {seventh(2), black},
      {seventh(3), magenta},
      {seventh(4), black},
      {seventh(5), cyan},
      {seventh(6), black},
      {seventh(7), white}}},
    {480, {{106, std::nullopt}, {213, white}, {320, std::nullopt}, {426, black}, {640, std::nullopt}}},
};

// Scaling blends the pixels this close to an edge between blocks or of the picture (in the
// live picture's pixels); elsewhere only the rounding of YUY2 to RGB may move a component.
constexpr double edge = 3;
constexpr int tolerance = 8;

// The colour due at this pixel of the live picture, or nothing near an edge or where any will do.
std::optional<Rgb> smpteAt(int i, int j) {
	static_assert(cameraWidth * livePicture.height == cameraHeight * livePicture.width, "one scale for both ways");
	const double scale = double(cameraWidth) / livePicture.width;
	const double x = (i + 0.5) * scale, y = (j + 0.5) * scale, margin = edge * scale;
	int top = 0;
	for (const Band& band : smpte) {
		if (y >= band.bottom) {
			top = band.bottom;
			continue;
		}
		if (y - top < margin || band.bottom - y < margin) return std::nullopt;
		int left = 0;
		for (const Block& block : band.blocks) {
			if (x >= block.right) {
				left = block.right;
				continue;
			}
			if (x - left < margin || block.right - x < margin) return std::nullopt;
			return block.colour;
		}
	}
	return std::nullopt;
}

bool near(Rgb shown, Rgb due) {
	return std::abs(shown.r - due.r) <= tolerance && std::abs(shown.g - due.g) <= tolerance &&
	       std::abs(shown.b - due.b) <= tolerance;
}

std::string wrongPixel(int x, int y, Rgb shown, const std::string& due) {
	std::ostringstream text;
	text << "pixel " << x << "," << y << " is " << shown << ", expected " << due;
	return text.str();
}

// Empty when the live picture shows the smpte picture, the negative is the exact negative of the
// live picture in the same capture and the rest is background; else the first wrong pixel.
std::string smpteMismatch(const Image& capture) {
	const std::string around = mismatch(capture, [](int x, int y) -> std::optional<Rgb> {
		if (livePicture.contains(x, y) || negativePicture.contains(x, y)) return std::nullopt;
		return background;
	});
	if (!around.empty()) return around;
	for (int j = 0; j < livePicture.height; ++j) {
		for (int i = 0; i < livePicture.width; ++i) {
			const Rgb live = capture.at(livePicture.left + i, livePicture.top + j);
			const Rgb negative = capture.at(negativePicture.left + i, negativePicture.top + j);
			const Rgb inverse{uint8_t(255 - live.r), uint8_t(255 - live.g), uint8_t(255 - live.b)};
			if (negative != inverse) {
				std::ostringstream due;
				due << inverse << ", the negative of " << live;
				return wrongPixel(negativePicture.left + i, negativePicture.top + j, negative, due.str());
			}
			const auto due = smpteAt(i, j);
			if (due && !near(live, *due)) {
				std::ostringstream text;
				text << *due << " within " << tolerance;
				return wrongPixel(livePicture.left + i, livePicture.top + j, live, text.str());
			}
		}
	}
	return "";
}

TEST(PipeWire, ListsTheCameraAndShowsItBesideItsNegative) {
	PipeWireSession session;
	session.publishCamera("smpte", cameraNode, cameraName);

	std::vector<std::string> plugins = CameraEnvironment::defaultPlugins();
	plugins.push_back("pipewire");
	CameraEnvironment environment("", std::nullopt, plugins);
	for (const auto& [name, value] : session.clientEnvironment()) environment.overrides()[name] = value;
	const auto kelvara = startKelvara(environment);
	const WindowId window = windowOf(*kelvara);
	// The first frame comes through two daemons and a conversion: it may take as long as a start.
	const PictureWait shown = waitForPicture(
	    window, [](const Image& capture) { return smpteMismatch(capture).empty(); }, timeouts::childStart);
	EXPECT_EQ(smpteMismatch(shown.last), "");

	const std::string out = deviceList(deviceLine(0, cameraName)) + noSettings;
	EXPECT_EQ(kelvara->stdoutText(), out);
	EXPECT_EQ(kelvara->stderrText(), "");
	EXPECT_EQ(endWithEscape(*kelvara, window), ExitStatus::exited(0));
	EXPECT_EQ(kelvara->stdoutText(), out);
	EXPECT_EQ(kelvara->stderrText(), "");
}

}  // namespace
