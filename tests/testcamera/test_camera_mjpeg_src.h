// "testcameramjpegsrc": a camera that gives only JPEG frames, a test camera source
// and a JPEG encoder in a bin, with the source's "brightness" on the bin itself.
#pragma once

#include <gst/gst.h>

G_BEGIN_DECLS
#define TEST_CAMERA_TYPE_MJPEG_SRC (test_camera_mjpeg_src_get_type())
G_DECLARE_FINAL_TYPE(TestCameraMjpegSrc, test_camera_mjpeg_src, TEST_CAMERA, MJPEG_SRC, GstBin)
G_END_DECLS
