// CHECK_GL() reports the OpenGL errors raised since the last check, in builds made with
// OpenGL checks (Debug and the test builds); elsewhere it costs nothing.
#pragma once

#ifdef KELVARA_GL_CHECKS
void reportGLErrors(const char* file, int line);
#define CHECK_GL() reportGLErrors(__FILE__, __LINE__)
#else
#define CHECK_GL() ((void)0)
#endif
