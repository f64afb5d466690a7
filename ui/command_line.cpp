#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "generated/project_info.h"

namespace pokomaru {

namespace {

void DeclareOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "ＣＲぽこ丸シミュレーション: plays a Japanese digital pachinko machine day after day\n"
      "under the premises of a parlour visit, with animated reels, sound, results,\n"
      "history and a balance graph. Its menus hold everything else; see pokomaru(1)."));
  parser.addHelpOption();
  parser.addVersionOption();
}

// Options the application object takes for Qt itself (QGuiApplication,
// QApplication and the X11 platform), so that they are not refused before it
// has seen them.
constexpr std::array<std::string_view, 24> kQtOptions = {"platform",      "platformpluginpath",
                                                         "platformtheme", "plugin",
                                                         "qmljsdebugger", "qwindowgeometry",
                                                         "qwindowicon",   "qwindowtitle",
                                                         "reverse",       "session",
                                                         "display",       "geometry",
                                                         "title",         "icon",
                                                         "name",          "style",
                                                         "stylesheet",    "widgetcount",
                                                         "nograb",        "dograb",
                                                         "sync",          "visual",
                                                         "testability",   "fontengine"};

// Refuses an option that is neither the program's nor Qt's, before a display
// is needed: without one, Qt would abort the program first.
void RefuseUnknownOptions(const QStringList& args) {
  QCommandLineParser parser;
  DeclareOptions(parser);
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.parse(args);
  for (const QString& name : parser.unknownOptionNames()) {
    if (std::find(kQtOptions.begin(), kQtOptions.end(), name.toStdString()) != kQtOptions.end()) {
      continue;
    }
    std::fprintf(stderr, "pokomaru: Unknown option '%s'.\n", qUtf8Printable(name));
    std::exit(1);
  }
}

// While the application object opens the display, Qt's messages are held
// back: a display it cannot open is a fatal error that would abort with a
// page of text, and becomes one line and status 1 instead.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage> held_messages;
QtMessageHandler previous_handler = nullptr;

void HoldWhileOpeningDisplay(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
  if (type != QtFatalMsg) {
    held_messages.push_back({type, context.category ? context.category : "", text});
    return;
  }
  // The platform's own warning says why, such as "could not connect to
  // display :1"; the fatal text only says that no platform could start.
  QString reason = text.section(QLatin1Char('\n'), 0, 0);
  for (const HeldMessage& held : held_messages) {
    if (held.type == QtWarningMsg || held.type == QtCriticalMsg) reason = held.text;
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    reason = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  std::fprintf(stderr, "pokomaru: cannot open the display: %s\n",
               qUtf8Printable(reason.simplified()));
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void DescribeApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("pokomaru"));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(kProjectVersion));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopId));
}

void AnswerWithoutDisplay(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  DeclareOptions(parser);
  // A line with Qt's own options fails here; it is read again once the
  // application has taken them.
  if (parser.parse(args) &&
      (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")))) {
    // A bare core application needs no display; process() prints and exits.
    QCoreApplication core(argc, argv);
    parser.process(core);
  }
  RefuseUnknownOptions(args);
  held_messages.clear();
  previous_handler = qInstallMessageHandler(HoldWhileOpeningDisplay);
}

void ReadCommandLine(const QCoreApplication& app) {
  qInstallMessageHandler(previous_handler);
  for (const HeldMessage& held : held_messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    if (previous_handler != nullptr) {
      previous_handler(held.type, context, held.text);
    } else {
      std::fprintf(stderr, "%s\n",
                   qUtf8Printable(qFormatLogMessage(held.type, context, held.text)));
    }
  }
  held_messages.clear();
  QCommandLineParser parser;
  DeclareOptions(parser);
  parser.process(app);
}

}  // namespace pokomaru
