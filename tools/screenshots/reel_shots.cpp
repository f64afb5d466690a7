// Renders the reel panel at chosen frames of scripted spins, for the docs:
// pokomaru_reel_shots <outdir>. Each spin's outcome is set after its draw,
// so that every presentation can be shown without waiting for it to come.
#include <cstdio>
#include <functional>
#include <string>

#include <QApplication>
#include <QPixmap>

#include "display/sound.h"
#include "engine/random.h"
#include "ui/form_digi.h"
#include "ui/main_controls.h"
#include "ui/picture_box.h"

namespace {

using pokomaru::DigitalDisplay;

class NoMessages final : public pokomaru::MessagePort {
 public:
  pokomaru::MessageAnswer Show(const pokomaru::MessageBox& /*box*/) override {
    return pokomaru::MessageAnswer::kNo;
  }
};

struct Shot {
  const char* file;
  int16_t atari, egara, reach, suberi;
  // The frame to take, from the display's stage bounds.
  std::function<int(const DigitalDisplay&)> frame;
};

int Bound(const DigitalDisplay& d, int k) {
  return d.digi.kugiri[static_cast<std::size_t>(k)];
}

bool Take(const Shot& shot, const std::string& outdir) {
  pokomaru::SeededRandom random(7);
  pokomaru::SilentSound sound;
  NoMessages messages;
  pokomaru::FormDigi form(random, sound, messages, pokomaru::Layout{15, 15});
  form.show();
  // The run's state without its timers: the frames are stepped here alone, so
  // that the event loop run before the grab adds none and the frame taken is
  // the frame asked for.
  form.simulation().Start();
  auto& y = form.simulation().yugi;
  for (int tick = 0; tick < 20000; ++tick) {
    form.Timer1Tick();
    if (y.phase == pokomaru::Phase::kAnimate && form.display().digi.frame == 0) {
      y.atari = shot.atari;
      y.egara = shot.egara;
      y.reach = shot.reach;
      y.suberi = shot.suberi;
    }
    form.Timer2Tick();
    const DigitalDisplay& d = form.display();
    if (d.digi.frame != 0 && d.digi.frame == shot.frame(d)) {
      QApplication::processEvents();
      const QPixmap panel = form.controls().PictureDigi->grab();
      return panel.scaled(panel.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)
          .save(QString::fromStdString(outdir + "/" + shot.file));
    }
    form.Timer3Tick();
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pokomaru_reel_shots <outdir>\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string outdir = argv[1];
  const Shot shots[] = {
      {"reels-spinning.png", 0, 0, 0, 0, [](const DigitalDisplay&) { return 120; }},
      {"reels-reach-banners.png", 0, 0, 1, 0,
       [](const DigitalDisplay& d) { return Bound(d, 3) + 30; }},
      {"reels-kakuhen.png", 1, 3, 1, 1, [](const DigitalDisplay& d) { return Bound(d, 8) + 20; }},
      {"reach-tobi.png", 0, 0, 2, 0, [](const DigitalDisplay& d) { return Bound(d, 5) + 230; }},
      {"reach-tobi2.png", 1, 5, 3, 0, [](const DigitalDisplay& d) { return Bound(d, 6) + 70; }},
      {"reach-kama.png", 0, 0, 4, 0, [](const DigitalDisplay& d) { return Bound(d, 5) + 230; }},
      {"reach-kama2.png", 1, 7, 5, 0, [](const DigitalDisplay& d) { return Bound(d, 6) + 360; }},
      {"reach-hei.png", 0, 0, 6, 0, [](const DigitalDisplay& d) { return Bound(d, 5) + 100; }},
      {"reach-hei-shot.png", 1, 4, 7, 0, [](const DigitalDisplay& d) { return Bound(d, 6) + 10; }},
      {"reach-hei-line.png", 0, 0, 8, 0, [](const DigitalDisplay& d) { return Bound(d, 6) + 250; }},
      {"reach-tonmaru-ride.png", 1, 12, 9, 0,
       [](const DigitalDisplay& d) { return Bound(d, 5) + 60; }},
      {"reach-tonmaru-line.png", 1, 12, 9, 0,
       [](const DigitalDisplay& d) { return Bound(d, 5) + 900; }},
  };
  int failed = 0;
  for (const Shot& shot : shots) {
    if (!Take(shot, outdir)) {
      std::fprintf(stderr, "no picture: %s\n", shot.file);
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
