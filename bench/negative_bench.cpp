// The negative of one 320 x 240 RGB frame against a plain copy of the same bytes.
#include "negative.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int frameBytes = 320 * 240 * 3;

std::vector<unsigned char> cameraFrame() {
	std::vector<unsigned char> frame(frameBytes);
	// The cast keeps the product modulo 256, so byte 37 (259) is stored as 3. As 7 is odd, each
	// run of 256 bytes holds every byte value once.
	for (int i = 0; i < frameBytes; ++i) frame[i] = static_cast<unsigned char>(i * 7);
	return frame;
}

void Negative(benchmark::State& state) {
	auto frame = cameraFrame();
	std::vector<unsigned char> negative(frameBytes);
	for (auto _ : state) {
		writeNegative(frame.data(), negative.data(), frameBytes);
		// The result is never read, so without this call and the clobber after it the compiler
		// could drop the work being timed.
		benchmark::DoNotOptimize(negative.data());
		benchmark::ClobberMemory();
	}
	// Both benchmarks count 230400 bytes per iteration, so their rates compare directly.
	state.SetBytesProcessed(state.iterations() * frameBytes);
}
BENCHMARK(Negative);

void Memcpy(benchmark::State& state) {
	auto frame = cameraFrame();
	std::vector<unsigned char> copy(frameBytes);
	for (auto _ : state) {
		std::memcpy(copy.data(), frame.data(), frameBytes);
		benchmark::DoNotOptimize(copy.data());
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(state.iterations() * frameBytes);
}
BENCHMARK(Memcpy);

}  // namespace

BENCHMARK_MAIN();
