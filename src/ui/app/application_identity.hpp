#pragma once
// The program's name for Qt (settings, message boxes, the taskbar).

namespace orvane::ui {

// Names the application "Orvane". No display name is set: Qt would append it
// to the caption of every window ("買い目の詳細 — Orvane"), and the captions
// are exactly the windows' own.
void IdentifyApplication();

}  // namespace orvane::ui
