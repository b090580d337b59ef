// The copy of a camera sample into the grabber's picture, on hand-made samples: only 8-bit RGB
// of exactly the wanted size is copied, row by row past any padding; anything else leaves the
// picture as it was and is no new frame.
#include "internal/rgb_sample.h"
#include "live_window.h"

#include <gst/video/video.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int wantedWidth = 322, wantedHeight = 240;
constexpr unsigned char untouched = 0x5A;

struct SampleCase {
	const char* name;
	GstVideoFormat format;
	int width, height;
	bool withCaps, withBuffer;
	bool copies;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.name; }

// A sample whose every byte, row padding included, tells its place.
GstSample* makeSample(const SampleCase& c, GstVideoInfo& info) {
	gst_video_info_set_format(&info, c.format, c.width, c.height);
	GstBuffer* buffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
	GstMapInfo map;
	gst_buffer_map(buffer, &map, GST_MAP_WRITE);
	for (gsize i = 0; i < map.size; ++i) map.data[i] = static_cast<guint8>(i * 7 + i / 968);
	gst_buffer_unmap(buffer, &map);
	GstCaps* caps = c.withCaps ? gst_video_info_to_caps(&info) : nullptr;
	GstSample* sample = gst_sample_new(c.withBuffer ? buffer : nullptr, caps, nullptr, nullptr);
	gst_buffer_unref(buffer);
	if (caps) gst_caps_unref(caps);
	return sample;
}

class CopyRgbSample : public testing::TestWithParam<SampleCase> {
protected:
	// GStreamer as every in-process test sees it.
	void SetUp() override { openLiveWindow(); }
};

TEST_P(CopyRgbSample, CopiesOnlyRgbOfTheWantedSize) {
	const SampleCase& c = GetParam();
	GstVideoInfo info;
	GstSample* sample = makeSample(c, info);
	std::vector<unsigned char> picture(size_t(wantedWidth) * wantedHeight * 3, untouched);

	EXPECT_EQ(copyRgbSample(sample, wantedWidth, wantedHeight, picture.data()), c.copies);
	if (c.copies) {
		ASSERT_EQ(GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), 968) << "rows padded past their 966 bytes";
		GstMapInfo map;
		ASSERT_TRUE(gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ));
		std::vector<unsigned char> expected;
		for (int row = 0; row < wantedHeight; ++row)
			expected.insert(expected.end(), map.data + row * 968, map.data + row * 968 + wantedWidth * 3);
		gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
		EXPECT_EQ(picture, expected);
	} else {
		EXPECT_EQ(std::count(picture.begin(), picture.end(), untouched), long(picture.size())) << "bytes written";
	}
	gst_sample_unref(sample);
}

INSTANTIATE_TEST_SUITE_P(Samples, CopyRgbSample,
                         testing::Values(SampleCase{"MatchingPadded", GST_VIDEO_FORMAT_RGB, 322, 240, true, true, true},
                                         SampleCase{"WrongFormat", GST_VIDEO_FORMAT_BGR, 322, 240, true, true, false},
                                         SampleCase{"WrongWidth", GST_VIDEO_FORMAT_RGB, 320, 240, true, true, false},
                                         SampleCase{"WrongHeight", GST_VIDEO_FORMAT_RGB, 322, 238, true, true, false},
                                         SampleCase{"NoCaps", GST_VIDEO_FORMAT_RGB, 322, 240, false, true, false},
                                         SampleCase{"NoBuffer", GST_VIDEO_FORMAT_RGB, 322, 240, true, false, false}),
                         [](const testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

}  // namespace
