#pragma once

#include <string>
#include <vector>

/// What the program asks of the operating system, in place of AmigaOS's exec, dos and icon libraries.
namespace Host {

/// "PROGDIR:": the folder that holds the executable, with its final separator.
std::string programDirectory();

/// Whether a program without arguments was started from its icon and not from a shell.
bool startedFromDesktop();
/// The tool types of the program's icon, each "NAME" or "NAME=value"; none when it has no icon.
std::vector<std::string> iconToolTypes();

/// From now on Ctrl-C raises the break signal instead of ending the process.
void watchBreakSignal();
/// Reads the break signal and clears it.
bool takeBreakSignal();

}  // namespace Host
