// Counts the heap allocations that the calling thread makes between start and stop:
// calls of the global operator new (C++ code) and of malloc, calloc and realloc
// (everything on the thread, operator new included, since it allocates through malloc).
#pragma once

struct AllocationCount {
	long cxxNew = 0;
	long heap = 0;

	AllocationCount& operator+=(const AllocationCount& other) {
		cxxNew += other.cxxNew;
		heap += other.heap;
		return *this;
	}
};

void startCountingAllocations();
AllocationCount stopCountingAllocations();
