// What a child needs to run under AddressSanitizer when the tests are built with it:
// preloads that may come before the sanitizer's runtime, and OpenGL without a JIT.
// In other builds these change nothing the child notices.
#pragma once

#include "support/child_process.h"

#include <string>

namespace testsupport {

// Adds a library to the child's LD_PRELOAD.
void preload(EnvOverrides& env, const std::string& library);

// For children that draw. With full allocation stacks, llvmpipe's JIT deadlocks under
// AddressSanitizer (libgcc's unwinder allocates while holding the lock the JIT's frame
// registration took), so sanitizer builds draw with softpipe and no LLVM. The driver is
// preloaded to stay mapped until the leak check, which then still sees what it points to.
void drawWithoutJit(EnvOverrides& env);

}  // namespace testsupport
