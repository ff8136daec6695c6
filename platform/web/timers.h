// The page's frame drives every timer of the program.
#pragma once

// Runs the ticks that came due in the elapsed milliseconds.
void AdvanceTimers(double elapsed_ms);
// How many times a timer's handler was called since the program started.
double TicksRun();
// The program has ended: no more ticks.
void StopTimers();
