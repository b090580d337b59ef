// Copying a sample from the camera's sink into the grabber's picture buffer.
#pragma once

#include <gst/gst.h>

// Copies the picture of a sample that is 8-bit RGB of exactly width x height into tightly
// packed rows at destination; true when it did. A sample of any other format or size, or
// without caps or a buffer, is not copied and destination is left as it was.
bool copyRgbSample(GstSample* sample, int width, int height, unsigned char* destination);
