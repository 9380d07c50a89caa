// The events the page scripts send to a page's media objects, named once here: every script that sends
// them gets the names from this header as its last argument, so the engine and the scripts never disagree.
#pragma once

namespace pageevents {

constexpr char kStop[] = "STOP";  // stop and rewind
constexpr char kPlay[] = "PLAY";  // play, or pause with the value false
constexpr char kMute[] = "MUTE";  // toggle the sound, or set it with a value

}  // namespace pageevents
