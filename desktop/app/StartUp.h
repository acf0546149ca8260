#pragma once

class TApplication;

// What the program does between creating the application object and entering
// the event loop: the name window as main form, centred on the primary screen
// and shown; the lab window created hidden; the application icon set once
// the name window has been painted. main() and the start-up benchmarks share
// it, so the benchmarks time the program's own code.
void StartUp(TApplication& application);
