#pragma once

// The program's look: the platform's own style, with one change that every
// window shares.
namespace ProgramStyle {

// Makes the application's style the one every window of the program uses.
void Apply();

} // namespace ProgramStyle
