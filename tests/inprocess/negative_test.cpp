// The negative of a picture buffer, byte by byte.
#include "negative.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Checks that writeNegative turns each byte b into 255 - b, first on known pixels, then on whole
// buffers where it must touch neither its source nor the bytes around its output.
TEST(Negative, ComplementsEachComponent) {
	struct Case {
		std::array<unsigned char, 3> pixel, negative;
	};
	const Case cases[] = {
	    {{0, 255, 128}, {255, 0, 127}},
	    {{127, 1, 254}, {128, 254, 1}},
	    {{255, 255, 255}, {0, 0, 0}},
	    {{255, 0, 0}, {0, 255, 255}},
	};
	for (const Case& c : cases) {
		std::array<unsigned char, 3> out{};
		writeNegative(c.pixel.data(), out.data(), 3);
		EXPECT_EQ(out, c.negative);
	}
}

// A frame between guard bytes, at sizes around the vectorised block.
TEST(Negative, WritesExactlyTheFrameAndLeavesTheCameraBufferAlone) {
	constexpr int guard = 64;
	for (int byteCount : {0, 1, 3, 63, 64, 65, 191, 320 * 240 * 3}) {
		SCOPED_TRACE(byteCount);
		std::vector<unsigned char> frame(byteCount);
		// Since 31 is odd, 256 neighbouring bytes all differ, so a shifted or skipped byte shows.
		for (int i = 0; i < byteCount; ++i) frame[i] = static_cast<unsigned char>(i * 31 + 7);
		const std::vector<unsigned char> original = frame;
		std::vector<unsigned char> out(byteCount + 2 * guard, 0xA5);

		writeNegative(frame.data(), out.data() + guard, byteCount);

		EXPECT_EQ(frame, original);
		for (int i = 0; i < guard; ++i) {
			ASSERT_EQ(out[i], 0xA5) << "before the buffer at " << i;
			// With byteCount 0 the two guards touch, and all 128 bytes must survive.
			ASSERT_EQ(out[guard + byteCount + i], 0xA5) << "after the buffer at " << i;
		}
		for (int i = 0; i < byteCount; ++i) ASSERT_EQ(out[guard + i], 255 - frame[i]) << "at " << i;

		// The negative of a negative is the original: 255 - (255 - b) = b.
		std::vector<unsigned char> back(byteCount);
		writeNegative(out.data() + guard, back.data(), byteCount);
		EXPECT_EQ(back, original);
	}
}

}  // namespace
