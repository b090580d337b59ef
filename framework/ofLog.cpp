/*
 * Builds each console line in three writes, prefix, formatted text and newline, so the caller's
 * format carries no newline of its own.
 */
#include "ofLog.h"

#include <cstdarg>
#include <cstdio>

namespace {

const char* levelName(ofLogLevel level) {
	switch (level) {
	case OF_LOG_VERBOSE: return "OF_VERBOSE";
	case OF_LOG_NOTICE: return "OF_LOG_NOTICE";
	case OF_LOG_WARNING: return "OF_LOG_WARNING";
	case OF_LOG_ERROR: return "OF_LOG_ERROR";
	case OF_LOG_FATAL_ERROR: return "OF_LOG_FATAL_ERROR";
	}
	return "";
}

}  // namespace

void ofLog(ofLogLevel level, const char* format, ...) {
	// Both comparisons rely on the levels being declared from least to most severe; reordering
	// them would change what is printed and where.
	if (level < OF_LOG_WARNING) return;
	FILE* stream = level >= OF_LOG_ERROR ? stderr : stdout;
	std::fprintf(stream, "OF: %s: ", levelName(level));
	va_list args;
	va_start(args, format);
	std::vfprintf(stream, format, args);
	va_end(args);
	std::fputc('\n', stream);
	// Whoever reads a pipe from us sees each line as it happens.
	std::fflush(stream);
}
