/*
 * Turns the display's Stage into the reel window's widgets: reel tops and strips, banners, two
 * character sprites, the speech label and the 確変 announcement. PrepareReelWindow runs once to give
 * the fixed pictures and stacking order. ShowStage runs for each stage and touches only what
 * differs from what a widget already shows, so unchanged widgets are not repainted. Character
 * pictures come from one cache shared by every call.
 */
#include "ui/reel_stage.h"

#include <map>

#include <QLabel>

#include "ui/image_control.h"
#include "ui/pictures.h"
#include "ui/reel_window.h"

namespace pokomaru {

namespace {

// Characters are designed at 32 x 32 and shown at up to 70 x 70: render them
// larger once and let the slot scale them down.
constexpr int kCharacterRender = 140;

// Each (character, index) pair is rendered once and kept, and callers may hold the reference
// because std::map never moves its elements. Character 1 with index 3 gives
// "characters/jyubei3.svg".
const QPixmap& CharacterPicture(Character character, int index) {
  static std::map<std::pair<Character, int>, QPixmap> cache;
  const auto key = std::pair{character, index};
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  static constexpr const char* kNames[] = {"hanzo", "jyubei", "tonmaru"};
  const QString name = QStringLiteral("characters/%1%2.svg")
                           .arg(QLatin1String(kNames[static_cast<int>(character)]))
                           .arg(index);
  return cache.emplace(key, CarriedPicture(name, QSize(kCharacterRender, kCharacterRender)))
      .first->second;
}

// Compares the widget's own shown state, ignoring whether the parent is shown, and calls
// setVisible only on a real change.
void SetVisible(QWidget& w, bool visible) {
  if (w.isVisibleTo(w.parentWidget()) != visible) w.setVisible(visible);
}

void ShowSprite(ImageControl& image, const Sprite& sprite) {
  const QRect place(sprite.left, sprite.top, sprite.width, sprite.height);
  if (image.geometry() != place) image.setGeometry(place);
  const QPixmap& picture = CharacterPicture(sprite.character, sprite.picture);
  // The cache hands back the same QPixmap for the same frame, so equal cache keys mean the picture
  // is already set.
  if (image.picture().cacheKey() != picture.cacheKey()) image.SetPicture(picture);
  SetVisible(image, sprite.visible);
}

}  // namespace

void PrepareReelWindow(const MainControls& c) {
  for (std::size_t i = 0; i < c.ImageLucky.size(); ++i) {
    c.ImageLucky[i]->SetPicture(CarriedPicture(kBannerPictures[i], QSize(64, 20)));
  }
  c.ImageKakuhen->SetPicture(CarriedPicture(kKakuhenPicture, QSize(115, 96)));
  // From the bottom: banners, ImageSuper(1), the speech label, ImageSuper(0)
  // and the announcement over everything.
  c.ImageSuper[1]->raise();
  c.LabelSerifu->raise();
  c.ImageSuper[0]->raise();
  c.ImageKakuhen->raise();
}

void ShowStage(const MainControls& c, const Stage& stage) {
  ReelWindow& reels = *c.PictureWaku;
  // All six reels take their top. Reels 0..2 also take a strip, 1 for 確変 and 0 otherwise. Reels
  // 3..5 take only visibility, from second_visible[reel - 3].
  for (int reel = 0; reel < 6; ++reel) {
    const auto r = static_cast<std::size_t>(reel);
    if (reels.top(reel) != stage.top[r]) reels.SetTop(reel, stage.top[r]);
    if (reel < 3) {
      const int strip = stage.strip[r] == Strip::kKakuhen ? 1 : 0;
      if (reels.strip(reel) != strip) reels.SetStrip(reel, strip);
    } else {
      const bool visible = stage.second_visible[r - 3];
      if (reels.reel_visible(reel) != visible) reels.SetReelVisible(reel, visible);
    }
  }
  for (std::size_t i = 0; i < c.ImageLucky.size(); ++i) {
    SetVisible(*c.ImageLucky[i], stage.lucky_visible[i]);
  }
  for (std::size_t i = 0; i < c.ImageSuper.size(); ++i)
    ShowSprite(*c.ImageSuper[i], stage.super[i]);
  const QString serifu = QString::fromStdString(stage.serifu);
  // An empty serifu keeps the previous text; only the label's visibility follows the stage.
  if (c.LabelSerifu->text() != serifu && !serifu.isEmpty()) c.LabelSerifu->setText(serifu);
  SetVisible(*c.LabelSerifu, stage.serifu_visible);
  SetVisible(*c.ImageKakuhen, stage.kakuhen_visible);
}

}  // namespace pokomaru
