#pragma once
// The data folder: the folder question, why a folder is refused, and the
// folder the program uses when it starts in its own installation folder.
#include <QString>

namespace quorvel {

class Prompts;

inline constexpr const char* folderInstruction =
    QT_TRANSLATE_NOOP("DataFolder", "Please, select a directory to store downloaded tracks");
inline constexpr const char* folderRefused =
    QT_TRANSLATE_NOOP("DataFolder", "Sorry, you can't use that directory. Select a different one");

// Why the current directory cannot be the data folder, one cause a line;
// empty when it can. A list file that is missing is created empty on the
// way, as the folder question always did. programFolder (empty: none) is
// the program's own folder, never a data folder.
QString DataFolderProblem(const QString& programFolder);

// Empty when a new file can be written in the current directory: the
// download copies and the saves need that even where both lists exist.
QString WritableProblem();

// Asks until the chosen folder is usable and makes it the current
// directory. `start` is preselected in the first pass. False when the
// operator cancels: there is no data folder then, and the program ends.
bool ChooseDataFolder(Prompts& prompts, const QString& start, const QString& programFolder);

// True when folder is programFolder or lies inside it (programFolder empty:
// never).
bool InsideFolder(const QString& folder, const QString& programFolder);

// The user's own folder for the data: the one used last while it exists,
// else Documents/Quorvel.
QString UserDataFolder();

// Makes folder the current directory, creating it when missing.
bool EnterFolder(const QString& folder);

}  // namespace quorvel
