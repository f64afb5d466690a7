#pragma once

class QCoreApplication;

namespace pokomaru {

// The program's name, version and desktop entry, before the application
// object exists: the data folders, --version and a Wayland shell's window
// icon all depend on them.
void DescribeApplication();

// Answers --help and --version on standard output and ends the program, so
// that they work without a display, and refuses an option that is neither
// the program's nor Qt's (one line, exit status 1). Call it just before the
// application object is made: from here to ReadCommandLine, a display that
// Qt cannot open ends the program with one line and status 1, not an abort.
void AnswerWithoutDisplay(int argc, char** argv);

// Reads the command line once the application has taken Qt's own options:
// refuses an option it does not know (exit status 1) and answers --help-all.
// Qt's messages held back while the display opened are passed on here.
void ReadCommandLine(const QCoreApplication& app);

}  // namespace pokomaru
