// The viewer's frame road in one process, on a real window and the tests' on-demand camera:
// a whole update with a new frame (poll, negative, uploads), a whole draw, and the heap
// allocations each of them makes on the calling thread once the first frame is through.
#include "allocation_count.h"
#include "live_window.h"
#include "ofAppRunner.h"
#include "ofGLRenderer.h"
#include "testApp.h"
#include "test_camera.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

testApp* viewer = nullptr;

void reportAllocations(benchmark::State& state, const std::string& call, const AllocationCount& allocations) {
	state.counters["allocations_per_" + call] =
	    benchmark::Counter(double(allocations.heap), benchmark::Counter::kAvgIterations);
	state.counters["cxx_new_per_" + call] =
	    benchmark::Counter(double(allocations.cxxNew), benchmark::Counter::kAvgIterations);
}

void Update(benchmark::State& state) {
	AllocationCount allocations;
	for (auto _ : state) {
		state.PauseTiming();
		test_camera_release_frames(1);
		test_camera_wait_delivered();
		state.ResumeTiming();
		startCountingAllocations();
		viewer->update();
		allocations += stopCountingAllocations();
		if (!viewer->grabber.isFrameNew()) {
			state.SkipWithError("update found no new frame");
			break;
		}
	}
	reportAllocations(state, "update", allocations);
}
// A fixed count: every frame waits out one camera frame period (1/30 s) before it arrives.
BENCHMARK(Update)->Iterations(300);

void Draw(benchmark::State& state) {
	AllocationCount allocations;
	for (auto _ : state) {
		// The GL work is counted too: Mesa may defer it until the pipeline is drained.
		startCountingAllocations();
		viewer->draw();
		glFinish();
		allocations += stopCountingAllocations();
	}
	reportAllocations(state, "draw", allocations);
}
BENCHMARK(Draw);

// Runs setup with stdout and stderr going to a file, so the device list and the grabber's
// warnings stay out of the benchmark table; returns what it printed.
std::string setUpQuietly(testApp& app) {
	std::fflush(stdout);
	std::fflush(stderr);
	FILE* console = std::tmpfile();
	const int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
	dup2(fileno(console), STDOUT_FILENO);
	dup2(fileno(console), STDERR_FILENO);
	app.setup();
	std::fflush(stdout);
	std::fflush(stderr);
	dup2(savedOut, STDOUT_FILENO);
	dup2(savedErr, STDERR_FILENO);
	close(savedOut);
	close(savedErr);

	std::string text;
	std::rewind(console);
	for (int c; (c = std::fgetc(console)) != EOF;) text += char(c);
	std::fclose(console);
	return text;
}

}  // namespace

int main(int argc, char** argv) {
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

	// The live window keeps a real webcam out: only the tests' cameras are there.
	openLiveWindow();
	setenv("TEST_CAMERAS", "ondemand", 1);

	testApp app;
	const std::string console = setUpQuietly(app);
	if (app.grabber.getTextureReference().getTextureId() == 0) {
		std::fprintf(stderr, "the test camera did not open:\n%s", console.c_str());
		return 1;
	}
	// Frame 0 arrives with the opening: the first update and draw set up what later ones reuse.
	app.update();
	if (!app.grabber.isFrameNew()) {
		std::fprintf(stderr, "the first frame did not arrive\n");
		return 1;
	}
	ofGetGLRenderer().startRender(ofGetWidth(), ofGetHeight());
	app.draw();
	glFinish();

	viewer = &app;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
