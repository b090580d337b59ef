// How long the tests wait before they give up. A passing run takes a fraction of each; they are
// this long so that a sanitizer build on a loaded machine still passes and only a hang runs out.
#pragma once

#include <chrono>

namespace timeouts {

using std::chrono::seconds;

// Xvfb to report its display and take the harness's connection: it starts in well under a second.
constexpr seconds xServerStart(20);
// Xvfb to end after SIGTERM, removing its lock file and socket; after that it is killed.
constexpr seconds xServerStop(5);
// One xdotool step: --sync waits only on an X server that serves this test alone.
constexpr seconds xdotool(10);

// A child's window and kelvara's first frame: a start (loading, GL, GStreamer's registry) is what load slows most.
constexpr seconds childStart(30);
// A line from the recorder: a hook it reports, or its camera opened and its first frame.
constexpr seconds line(20);
// A picture the test expects on a window it has found, the camera's first frame included.
constexpr seconds picture(20);
// A child's exit after Escape or a failed start, its output read to the end (and the leak check run).
constexpr seconds childExit(20);
// The window of a child that has exited to leave the X server.
constexpr seconds windowGone(10);
// A frame, a camera's end or a state change in this process, from a test camera at 30 frames a second.
constexpr seconds inProcessFrame(10);

}  // namespace timeouts
