// Whether the window's OpenGL context is still current: at process exit the window system
// may already have destroyed it, and with it every texture. The window layer answers.
#pragma once

bool glContextIsCurrent();
