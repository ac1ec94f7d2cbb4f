#pragma once
// Pilot names as the scoring programs match them: plain ASCII in a file
// name. Their readers split a name into runs of letters and of digits and
// compare the letters with the pilots they know, so an accented letter is
// its base letter ("Šiljeg" is "Siljeg"), and anything else is '_'.
#include <string>
#include <string_view>

namespace quorvel {

// The ASCII form of a name given as UTF-8: ASCII letters, digits and '-'
// stay; a Latin letter with a mark becomes its base letter (ß "ss", Æ "AE",
// Ł "L", ...); a combining mark after a letter is dropped; every other
// character, blanks and dots included, becomes '_'. Blanks around the name
// are dropped, and so are leading '_' and '-': a reader that skips names
// beginning with '_' or '.' would never see the file. "" when nothing is
// left. Bytes that are not UTF-8 are each one other character.
std::string AsciiName(std::string_view utf8);

}  // namespace quorvel
