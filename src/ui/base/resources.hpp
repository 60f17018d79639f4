#pragma once
// The style sheet and the help page are compiled into the program.

namespace orvane::ui {

// Makes them readable under ":/"; safe to call more than once.
void LoadProgramResources();

}  // namespace orvane::ui
