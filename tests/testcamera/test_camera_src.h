// "testcamerasrc": a live camera source that draws the picture of its kind and
// behaves as that kind of camera does (busy, unplugged, warning, frames on demand).
#pragma once

#include <gst/base/gstpushsrc.h>

G_BEGIN_DECLS
#define TEST_CAMERA_TYPE_SRC (test_camera_src_get_type())
G_DECLARE_FINAL_TYPE(TestCameraSrc, test_camera_src, TEST_CAMERA, SRC, GstPushSrc)

// The "brightness" control, which the JPEG camera passes on to its source.
GParamSpec* test_camera_brightness_property(void);
G_END_DECLS
