// The photographic negative of a picture buffer: every byte v becomes 255 - v.
#pragma once

void writeNegative(const unsigned char* picture, unsigned char* negative, int byteCount);
