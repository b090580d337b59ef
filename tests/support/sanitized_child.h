// What a child needs to run under AddressSanitizer when the tests are built with it:
// sanitizer options beside the test's own, preloads that may come before the sanitizer's
// runtime, and OpenGL without a JIT. In other builds these change nothing the child notices.
#pragma once

#include "support/child_process.h"

#include <string>

namespace testsupport {

// Adds an option to a sanitizer's options as the child would have them, e.g.
// "LSAN_OPTIONS", "print_suppressions=0" -> "<the test's own>:print_suppressions=0".
void appendSanitizerOption(EnvOverrides& env, const std::string& variable, const std::string& option);

// Adds a library to the child's LD_PRELOAD.
void preload(EnvOverrides& env, const std::string& library);

// For children that draw. With full allocation stacks, llvmpipe's JIT deadlocks under
// AddressSanitizer (libgcc's unwinder allocates while holding the lock the JIT's frame
// registration took), so sanitizer builds draw with softpipe and no LLVM. The driver is
// preloaded to stay mapped until the leak check, which then still sees what it points to.
void drawWithoutJit(EnvOverrides& env);

// The same for this process's own drawing, before it first opens a GL context; the driver
// is opened so that it stays mapped once Mesa lets go of it.
void drawWithoutJitInThisProcess();

}  // namespace testsupport
