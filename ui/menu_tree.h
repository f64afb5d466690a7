#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <QMenu>
#include <QString>

#include "engine/machine_type.h"
#include "engine/yugi.h"

class QAction;
class QMenuBar;

namespace pokomaru {

// The items of the menu bar, submenus and separators included, in menu
// order; a command reaches its item by one of these, never by its name.
enum class MenuItem : uint8_t {
  a1,
  a6,
  a7_0,
  a7_1,
  a2,
  a3,
  a4,
  aline1,
  a5,
  b1,
  b2,
  b3,
  b4_0,
  b4_1,
  b4_2,
  c1,
  c2,
  c3,
  e1,
  e2,
  e3,
  f1,
  f2,
  f3,
  d1,
  d2,
  d3,
  d4,
  d8_0,
  d8_1,
  dline1,
  d7,
  dline3,
  d6,
};

// One item of the menu bar. Captions carry two access keys, label(&L&K): the
// Latin letter L and the half-width kana K that the same key types in kana
// input mode. A caption "-" is a separator.
struct MenuEntry {
  MenuItem item;
  const char* name;               // the item's object name, as "a7(0)"
  std::optional<MenuItem> under;  // none for the menu bar
  const char* caption;
  bool enabled;  // at start-up
};

inline constexpr std::array<MenuEntry, 34> kMenuTree = {{
    {MenuItem::a1, "a1", std::nullopt, "実行(&G&ｷ)", true},
    {MenuItem::a6, "a6", MenuItem::a1, "ﾀｲﾌﾟ(&T&ｶ)", true},
    {MenuItem::a7_0, "a7(0)", MenuItem::a6, "CR機版(&C&ｿ)", false},
    {MenuItem::a7_1, "a7(1)", MenuItem::a6, "現金機版(&G&ｷ)", true},
    {MenuItem::a2, "a2", MenuItem::a1, "前提(&Z&ﾂ)", true},
    {MenuItem::a3, "a3", MenuItem::a1, "ｽﾀｰﾄ(&S&ﾄ)", true},
    {MenuItem::a4, "a4", MenuItem::a1, "ﾘｾｯﾄ(&R&ｽ)", false},
    {MenuItem::aline1, "aline1", MenuItem::a1, "-", true},
    {MenuItem::a5, "a5", MenuItem::a1, "終了(&Q&ﾀ)", true},
    {MenuItem::b1, "b1", std::nullopt, "ﾃﾞｼﾞﾀﾙ(&D&ｼ)", true},
    {MenuItem::b2, "b2", MenuItem::b1, "表示(&O&ﾗ)", false},
    {MenuItem::b3, "b3", MenuItem::b1, "非表示(&C&ｿ)", true},
    {MenuItem::b4_0, "b4(0)", MenuItem::b3, "全て(&A&ﾁ)", true},
    {MenuItem::b4_1, "b4(1)", MenuItem::b3, "ﾘｰﾁ以外(&R&ｽ)", true},
    {MenuItem::b4_2, "b4(2)", MenuItem::b3, "当り以外(&H&ｸ)", true},
    {MenuItem::c1, "c1", std::nullopt, "累計(&K&ﾉ)", true},
    {MenuItem::c2, "c2", MenuItem::c1, "表示(&O&ﾗ)", true},
    {MenuItem::c3, "c3", MenuItem::c1, "非表示(&C&ｿ)", false},
    {MenuItem::e1, "e1", std::nullopt, "履歴(&R&ｽ)", true},
    {MenuItem::e2, "e2", MenuItem::e1, "表示(&O&ﾗ)", true},
    {MenuItem::e3, "e3", MenuItem::e1, "非表示(&C&ｿ)", false},
    {MenuItem::f1, "f1", std::nullopt, "ｻｳﾝﾄﾞ(&S&ﾄ)", true},
    {MenuItem::f2, "f2", MenuItem::f1, "あり(&O&ﾗ)", false},
    {MenuItem::f3, "f3", MenuItem::f1, "なし(&C&ｿ)", true},
    {MenuItem::d1, "d1", std::nullopt, "ﾍﾙﾌﾟ(&H&ｸ)", true},
    {MenuItem::d2, "d2", MenuItem::d1, "ﾍﾙﾌﾟ(&H&ｸ)", true},
    {MenuItem::d3, "d3", MenuItem::d1, "使い方(&T&ｶ)", true},
    {MenuItem::d4, "d4", MenuItem::d1, "ぽこ丸について(&P&ｾ)", true},
    {MenuItem::d8_0, "d8(0)", MenuItem::d4, "CR機版(&C&ｿ)", true},
    {MenuItem::d8_1, "d8(1)", MenuItem::d4, "現金機版(&G&ｷ)", true},
    {MenuItem::dline1, "dline1", MenuItem::d1, "-", true},
    {MenuItem::d7, "d7", MenuItem::d1, "作者ｿﾌﾄ紹介(&E&ｲ)", true},
    {MenuItem::dline3, "dline3", MenuItem::d1, "-", true},
    {MenuItem::d6, "d6", MenuItem::d1, "ﾊﾞｰｼﾞｮﾝ情報(&A&ﾁ)", true},
}};

constexpr std::size_t MenuIndex(MenuItem item) {
  return static_cast<std::size_t>(item);
}

// Each entry sits at its item's place.
static_assert([] {
  for (std::size_t i = 0; i < kMenuTree.size(); ++i) {
    if (MenuIndex(kMenuTree[i].item) != i) return false;
  }
  return true;
}());

constexpr const char* MenuName(MenuItem item) {
  return kMenuTree[MenuIndex(item)].name;
}

// The items that choose a machine type, a display mode that hides spins and
// a machine description, one per type or mode in code order.
static_assert(MenuIndex(MenuItem::a7_1) == MenuIndex(MenuItem::a7_0) + 1 &&
              MenuIndex(MenuItem::d8_1) == MenuIndex(MenuItem::d8_0) + 1 &&
              MenuIndex(MenuItem::b4_2) == MenuIndex(MenuItem::b4_0) + 2 &&
              kMachineTypes.size() == 2);
constexpr MenuItem MachineTypeItem(MachineType type) {
  return static_cast<MenuItem>(MenuIndex(MenuItem::a7_0) + TypeIndex(type));
}
constexpr MenuItem DescriptionItem(MachineType type) {
  return static_cast<MenuItem>(MenuIndex(MenuItem::d8_0) + TypeIndex(type));
}
inline constexpr std::array<DisplayMode, 3> kHidingModes = {
    DisplayMode::kHideAll, DisplayMode::kHideExceptReach, DisplayMode::kHideExceptHit};
constexpr MenuItem HideItem(DisplayMode mode) {
  return static_cast<MenuItem>(MenuIndex(MenuItem::b4_0) + static_cast<std::size_t>(mode) -
                               static_cast<std::size_t>(DisplayMode::kHideAll));
}

struct MenuCaption {
  std::string label;
  char latin = 0;
  std::string kana;
};

// Splits label(&L&K) into its parts; a caption without keys is all label.
MenuCaption ParseMenuCaption(std::string_view caption);
// What the menu shows: label(L), with L the access key.
QString ShownCaption(const MenuCaption& caption);

// A menu that also takes the kana of its items' access keys: a key typed in
// kana input mode chooses the item whose Latin key it shares.
class KanaMenu : public QMenu {
 public:
  using QMenu::QMenu;
  void AddKana(const std::string& kana, char latin);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::map<QString, QChar> latin_of_kana_;
};

// The menu items; submenus and bar items by their menu's action.
class MenuTree {
 public:
  void Build(QMenuBar& bar);
  QAction* item(MenuItem item) const { return items_[MenuIndex(item)]; }
  void Enable(MenuItem item, bool enabled) const { items_[MenuIndex(item)]->setEnabled(enabled); }

 private:
  std::array<QAction*, kMenuTree.size()> items_{};
};

}  // namespace pokomaru
