// The framework's console log: one line a message, "OF: <level>: <text>".
// Only warnings and above are printed; errors and fatal errors go to standard error.
#pragma once

enum ofLogLevel {
	OF_LOG_VERBOSE,
	OF_LOG_NOTICE,
	OF_LOG_WARNING,
	OF_LOG_ERROR,
	OF_LOG_FATAL_ERROR,
};

void ofLog(ofLogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
