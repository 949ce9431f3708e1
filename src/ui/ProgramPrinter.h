#pragma once

class QPrinter;

// The printer of the program: its set-up stays from one print to the next.
QPrinter& ProgramPrinter();
