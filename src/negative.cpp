#include "negative.h"

// Fixed 64-byte blocks let the compiler vectorise the loop from -O2 on, where a loop over a
// length known only at run time stays byte by byte; the AVX2 clone keeps pace with memcpy.
__attribute__((target_clones("avx2", "default"))) void
writeNegative(const unsigned char* __restrict picture, unsigned char* __restrict negative, int byteCount) {
	constexpr int block = 64;
	int i = 0;
	for (; i + block <= byteCount; i += block) {
		for (int j = 0; j < block; ++j) negative[i + j] = static_cast<unsigned char>(~picture[i + j]);
	}
	for (; i < byteCount; ++i) negative[i] = static_cast<unsigned char>(~picture[i]);
}
