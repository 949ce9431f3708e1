#pragma once

class A_APPL;
class QPrinter;

// "Print...": the side view of the track in slot across one page, after the
// print dialog; a print to a file replaces it only once complete.
void PrintSideViewCommand(A_APPL& appl, int slot, QPrinter& printer);
