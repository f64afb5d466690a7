// Renders parts of the main window after a hidden run, for the docs:
// pokomaru_window_shots <outdir>. The run goes on until today's history has
// a two-digit jackpot number on a two-character symbol and a scroll bar, then
// the history panel, the premise panel and the graph frame are taken, each
// at twice its size, on the platform the program runs on (Xvfb, say).
#include <cstdio>
#include <string>

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>

#include "display/sound.h"
#include "engine/random.h"
#include "ui/form_digi.h"
#include "ui/main_controls.h"
#include "ui/picture_box.h"

namespace {

class NoMessages final : public pokomaru::MessagePort {
 public:
  pokomaru::MessageAnswer Show(const pokomaru::MessageBox& /*box*/) override {
    return pokomaru::MessageAnswer::kNo;
  }
};

bool LongLineWithTwoCharacterSymbol(const QListWidget& list) {
  if (list.count() < 12) return false;
  for (int i = 9; i < list.count(); ++i) {
    const QString line = list.item(i)->text();
    for (const char* symbol : {"印篭", "達磨", "殿丸"}) {
      if (line.contains(QString::fromUtf8(symbol))) return true;
    }
  }
  return false;
}

bool Save(QWidget& widget, const std::string& path) {
  const QPixmap shot = widget.grab();
  return shot.scaled(shot.size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation)
      .save(QString::fromStdString(path));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pokomaru_window_shots <outdir>\n");
    return 2;
  }
  QApplication app(argc, argv);
  const std::string outdir = argv[1];
  pokomaru::SeededRandom random(2);
  pokomaru::SilentSound sound;
  NoMessages messages;
  pokomaru::FormDigi form(random, sound, messages);
  form.show();
  form.menuItem(pokomaru::MenuItem::b4_0)->trigger();
  // The run's state without its timers: the spins are stepped here alone.
  form.simulation().Start();
  const pokomaru::MainControls& c = form.controls();
  bool found = false;
  for (long tick = 0; tick < 20'000'000 && !found; ++tick) {
    form.Timer1Tick();
    form.Timer2Tick();
    form.Timer3Tick();
    found = LongLineWithTwoCharacterSymbol(*c.rireki);
  }
  if (!found) {
    std::fprintf(stderr, "no such day\n");
    return 1;
  }
  QApplication::processEvents();
  bool saved = Save(form, outdir + "/screenshot-history.png");
  saved = Save(*c.picrireki, outdir + "/screenshot-history-panel.png") && saved;
  saved = Save(*c.piczentei, outdir + "/screenshot-premise-panel.png") && saved;
  saved = Save(*c.picgraph0, outdir + "/screenshot-graph-frame.png") && saved;
  return saved ? 0 : 1;
}
