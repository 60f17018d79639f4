#pragma once
// The style sheet, the help page and the pictures drawn ahead (resources/art)
// are compiled into the program.

namespace orvane::ui {

// Makes them readable under ":/"; safe to call more than once.
void LoadProgramResources();

}  // namespace orvane::ui
