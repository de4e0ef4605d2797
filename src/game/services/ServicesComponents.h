// The service component classes (advertising and its test panel), registered
// by name for scene files, buttons and the headless runner. Called once at
// program start, after the engine's own classes.
#pragma once

void RegisterServicesComponents();
