// Replaces the global operator new and interposes malloc, calloc and realloc for the whole
// process (GLib, GStreamer and Mesa included) over glibc's own entry points. Only the thread
// that started counting is counted, so GStreamer's streaming threads stay out of the figures.
// Aligned allocations (memalign and friends) are not counted.
#include "allocation_count.h"

#include <cstddef>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
}

namespace {

// Plain thread-locals in the executable live in static TLS: reading them never allocates.
thread_local bool counting = false;
thread_local AllocationCount counted;

}  // namespace

void startCountingAllocations() {
	counted = {};
	counting = true;
}

AllocationCount stopCountingAllocations() {
	counting = false;
	return counted;
}

extern "C" void* malloc(size_t size) {
	if (counting) ++counted.heap;
	return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) {
	if (counting) ++counted.heap;
	return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, size_t size) {
	if (counting) ++counted.heap;
	return __libc_realloc(block, size);
}

void* operator new(std::size_t size) {
	if (counting) ++counted.cxxNew;
	if (void* block = std::malloc(size ? size : 1)) return block;
	throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
