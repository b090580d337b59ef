// What the in-process tests share: one real window with its OpenGL context on the
// harness's X server, the tests' cameras registered in this process beside a few system
// plugins, and a fresh configuration folder for stored camera settings.
#pragma once

#include "ofTexture.h"

#include <string>
#include <vector>

// Opens the window once per process; later calls do nothing.
void openLiveWindow();

// Where this process reads the application's preferences from.
std::string preferencesPath();
void writePreferences(const std::string& text);
void removePreferences();

// The texels of a texture, rows from the first uploaded one.
std::vector<unsigned char> readTexture(const ofTexture& texture);
