/*
 * Passes each sound callback from its five-argument form through the three-argument one to
 * audioReceived or audioRequested, dropping device and tick count, so an override at one level
 * suffices.
 */
#include "ofBaseApp.h"

void ofBaseSoundInput::audioIn(float* input, int bufferSize, int nChannels, int, unsigned long long) {
	audioIn(input, bufferSize, nChannels);
}

void ofBaseSoundInput::audioIn(float* input, int bufferSize, int nChannels) {
	audioReceived(input, bufferSize, nChannels);
}

void ofBaseSoundOutput::audioOut(float* output, int bufferSize, int nChannels, int, unsigned long long) {
	audioOut(output, bufferSize, nChannels);
}

void ofBaseSoundOutput::audioOut(float* output, int bufferSize, int nChannels) {
	audioRequested(output, bufferSize, nChannels);
}
