#pragma once

class QCoreApplication;

namespace pokomaru {

// The program's name, version and desktop entry, before the application
// object exists: the data folders, --version and a Wayland shell's window
// icon all depend on them.
void DescribeApplication();

// Answers --help and --version on standard output and ends the program, so
// that they work without a display. Any other command line is left alone.
void AnswerWithoutDisplay(int argc, char** argv);

// Reads the command line once the application has taken Qt's own options:
// refuses an option it does not know (exit status 1) and answers --help-all.
void ReadCommandLine(const QCoreApplication& app);

}  // namespace pokomaru
