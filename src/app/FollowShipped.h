#pragma once

class A_APPL;

inline const char* const PREVIOUS_DEFINITIONS_FILE_NAME = "Vireldo30-before-upgrade.df3";

// Brings the user's copy of the definitions up to the installed version's:
// systems the user left alone follow it, new ones are added, and for each one
// the user edited that the version changed, they are asked once whether to
// keep theirs. The copy as it was is kept beside it before it is replaced.
void FollowShippedDefinitions(A_APPL& appl);
