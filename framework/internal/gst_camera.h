// The camera back end on GStreamer: lists the video sources, opens the first input that
// plays, and hands over the newest frame as 8-bit RGB at exactly the requested size.
//
// Supported: every device that a GStreamer provider lists as "Video/Source" (video4linux2,
// PipeWire, the tests' cameras), one input each; raw video in any format and size that
// videoconvertscale takes, and cameras that give only MJPEG (decoded with jpegdec); stored
// controls, set as properties of the camera's source while it plays.
// Not supported: cameras that give only other compressed formats (H.264 and the like); any
// pixel format but 8-bit RGB (there is no setPixelFormat); choosing a camera (the first that
// opens serves the whole run); opening a camera again once it stopped; writing settings.
#pragma once

#include <gst/gst.h>

#include <memory>
#include <string>
#include <vector>

class GstCamera {
public:
	GstCamera() = default;
	GstCamera(const GstCamera&) = delete;
	GstCamera& operator=(const GstCamera&) = delete;
	~GstCamera() = default;

	// Starts GStreamer on first use; if it cannot start, the process ends here with status 1.
	static void startMediaLibrary();

	// True when a camera opened and its capture started.
	bool initGrabber(int width, int height);
	// Takes the newest frame since the previous poll, without waiting.
	void update();
	bool isFrameNew() const { return frameIsNew; }
	// Null until initGrabber got as far as setting up the picture.
	unsigned char* getPixels() { return pixels.empty() ? nullptr : pixels.data(); }
	int getWidth() const { return width; }
	int getHeight() const { return height; }

private:
	struct CaptureInput;
	struct StopAndRelease {
		void operator()(GstElement* pipeline) const;
	};

	bool openInput(const CaptureInput& input);
	void applyStoredSettings(GstElement* source, const std::string& key);
	void stopOnBusTrouble();

	std::unique_ptr<GstElement, StopAndRelease> pipeline;
	GstElement* sink = nullptr;  // the pipeline's
	int width = 0, height = 0;
	std::vector<unsigned char> pixels;
	bool frameIsNew = false;
};
