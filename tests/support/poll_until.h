// Bounded waiting on a condition the test can observe (a window, a picture, a connection).
// Checks every few milliseconds; gives up at the deadline instead of hanging the suite.
#pragma once

#include <chrono>
#include <thread>

namespace testsupport {

template <class Condition>
bool pollUntil(Condition done, std::chrono::milliseconds timeout) {
	const auto deadline = std::chrono::steady_clock::now() + timeout;
	for (;;) {
		if (done()) return true;
		if (std::chrono::steady_clock::now() >= deadline) return false;
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
}

}  // namespace testsupport
