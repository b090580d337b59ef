// The exact pictures the test cameras draw, so tests can compute the pixels they expect.
// "pattern" kinds draw test_camera_pattern_pixel; "scaled" and "mjpeg" draw the four quadrants.
#pragma once

#include <stdint.h>

// A camera's brightness setting is added to every colour component, clamped to a byte.
inline uint8_t test_camera_brighten(int component, int brightness) {
	const int value = component + brightness;
	return uint8_t(value < 0 ? 0 : value > 255 ? 255 : value);
}

// Detail down to the single pixel, so a half-pixel shift or a flip shows,
// and the frame number can be read back from B & 127.
inline void test_camera_pattern_pixel(int x, int y, unsigned frame, uint8_t rgb[3]) {
	rgb[0] = uint8_t(x & 0xFF);
	rgb[1] = uint8_t(y & 0xFF);
	rgb[2] = uint8_t(((x ^ y) & 1) * 128 + (frame & 127));
}

// The frame number a pattern picture carries, read from its top-left pixel.
inline unsigned test_camera_pattern_frame(const uint8_t top_left_rgb[3]) { return top_left_rgb[2] & 127; }

// Four flat colours that survive conversion and scaling away from the edges between them:
// red top-left, green top-right, blue bottom-left, white bottom-right.
inline void test_camera_quadrant_pixel(int x, int y, int width, int height, uint8_t rgb[3]) {
	static const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
	const uint8_t* colour = colours[(y >= height / 2) * 2 + (x >= width / 2)];
	for (int i = 0; i < 3; ++i) rgb[i] = colour[i];
}
