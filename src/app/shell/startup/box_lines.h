#pragma once

#include <string>

// The text broken into lines of at most `columns` columns (a character
// outside ASCII takes two), for a message box that does not wrap: a line
// breaks after its last space, "/" or ":" within the width, else at the
// width. Nothing but line breaks is added; the line breaks the text has stay.
std::string breakIntoBoxLines(const std::string& text, std::size_t columns);
