#pragma once
// The program's command line as text. On Windows it is read from the
// system's wide-character command line: the narrow argv there has already
// been through the 8-bit code page, which changes every character it lacks
// ("Łódź" arrives as "Lódz") without a word.
#include <QStringList>
#include <string>

namespace quorvel {

// The arguments, program first. Elsewhere than on Windows argv's bytes are
// read in the locale's encoding.
QStringList CommandLineArguments(int argc, char** argv);

// The same for a program that hands names on to the core as bytes:
// ArgumentBytes gives each argument's bytes back. On Windows those are the
// argument's UTF-8, which the core's paths and names read as such; elsewhere
// argv's own bytes, whatever their encoding, as a name on disk is.
QStringList ByteArguments(int argc, char** argv);
std::string ArgumentBytes(const QString& argument);

}  // namespace quorvel
