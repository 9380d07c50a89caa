// The page script, built from page/*.js: one function run at document start in our script world.
#pragma once

extern const char* const kPageScript;
// The pure helpers alone (page/helpers.js), for tests in a bare JavaScript context.
extern const char* const kPageHelpersScript;
