// Holds user input back while a synchronous wait runs and replays it, in order, once the outermost wait has
// ended; otherwise a release could overtake its press in the middle of a call into the page.
#pragma once

namespace input {

void InstallHold();  // once; later calls do nothing
void RemoveHold();

}  // namespace input
