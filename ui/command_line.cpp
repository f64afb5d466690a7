#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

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
  if (!parser.parse(args)) return;
  if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version"))) return;
  // A bare core application needs no display; process() prints and exits.
  QCoreApplication core(argc, argv);
  parser.process(core);
}

void ReadCommandLine(const QCoreApplication& app) {
  QCommandLineParser parser;
  DeclareOptions(parser);
  parser.process(app);
}

}  // namespace pokomaru
