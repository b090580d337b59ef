// OpenGL as the framework sees it: GLEW's loader first, then GLU.
// OF_CHECK_GL reports a GL error after a call in builds made with OpenGL checks.
#pragma once

#include <GL/glew.h>
#include <GL/glu.h>

#ifdef KELVARA_GL_CHECKS
void ofReportGLError(const char* file, int line);
#define OF_CHECK_GL() ofReportGLError(__FILE__, __LINE__)
#else
#define OF_CHECK_GL() ((void)0)
#endif
