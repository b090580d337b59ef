// "testcameraprovider": lists the cameras named in TEST_CAMERAS as "Video/Source" devices.
#pragma once

#include <gst/gst.h>

G_BEGIN_DECLS
#define TEST_CAMERA_TYPE_PROVIDER (test_camera_provider_get_type())
G_DECLARE_FINAL_TYPE(TestCameraProvider, test_camera_provider, TEST_CAMERA, PROVIDER, GstDeviceProvider)
G_END_DECLS
