#include "internal/rgb_sample.h"

#include <gst/video/video.h>

#include <cstring>

bool copyRgbSample(GstSample* sample, int width, int height, unsigned char* destination) {
	GstCaps* caps = gst_sample_get_caps(sample);
	GstBuffer* buffer = gst_sample_get_buffer(sample);
	GstVideoInfo info;
	// The sink asks for exactly this, but only a sample that says so is copied: rows are read by the wanted size.
	if (!caps || !buffer || !gst_video_info_from_caps(&info, caps)) return false;
	if (GST_VIDEO_INFO_FORMAT(&info) != GST_VIDEO_FORMAT_RGB || GST_VIDEO_INFO_WIDTH(&info) != width ||
	    GST_VIDEO_INFO_HEIGHT(&info) != height)
		return false;
	GstVideoFrame frame;
	// Fails too for a buffer smaller than its caps say.
	if (!gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) return false;
	const auto* source = static_cast<const unsigned char*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
	const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
	const size_t rowBytes = size_t(width) * 3;
	for (int row = 0; row < height; ++row)
		std::memcpy(destination + row * rowBytes, source + size_t(row) * stride, rowBytes);
	gst_video_frame_unmap(&frame);
	return true;
}
