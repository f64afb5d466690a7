#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include <QMenu>
#include <QString>

class QAction;
class QMenuBar;

namespace pokomaru {

// One item of the menu bar. Captions carry two access keys, label(&L&K): the
// Latin letter L and the half-width kana K that the same key types in kana
// input mode. A caption "-" is a separator.
struct MenuEntry {
  const char* name;
  const char* under;  // nullptr for the menu bar
  const char* caption;
  bool enabled;  // at start-up
};

inline constexpr std::array<MenuEntry, 34> kMenuTree = {{
    {"a1", nullptr, "実行(&G&ｷ)", true},
    {"a6", "a1", "ﾀｲﾌﾟ(&T&ｶ)", true},
    {"a7(0)", "a6", "CR機版(&C&ｿ)", false},
    {"a7(1)", "a6", "現金機版(&G&ｷ)", true},
    {"a2", "a1", "前提(&Z&ﾂ)", true},
    {"a3", "a1", "ｽﾀｰﾄ(&S&ﾄ)", true},
    {"a4", "a1", "ﾘｾｯﾄ(&R&ｽ)", false},
    {"aline1", "a1", "-", true},
    {"a5", "a1", "終了(&Q&ﾀ)", true},
    {"b1", nullptr, "ﾃﾞｼﾞﾀﾙ(&D&ｼ)", true},
    {"b2", "b1", "表示(&O&ﾗ)", false},
    {"b3", "b1", "非表示(&C&ｿ)", true},
    {"b4(0)", "b3", "全て(&A&ﾁ)", true},
    {"b4(1)", "b3", "ﾘｰﾁ以外(&R&ｽ)", true},
    {"b4(2)", "b3", "当り以外(&H&ｸ)", true},
    {"c1", nullptr, "累計(&K&ﾉ)", true},
    {"c2", "c1", "表示(&O&ﾗ)", true},
    {"c3", "c1", "非表示(&C&ｿ)", false},
    {"e1", nullptr, "履歴(&R&ｽ)", true},
    {"e2", "e1", "表示(&O&ﾗ)", true},
    {"e3", "e1", "非表示(&C&ｿ)", false},
    {"f1", nullptr, "ｻｳﾝﾄﾞ(&S&ﾄ)", true},
    {"f2", "f1", "あり(&O&ﾗ)", false},
    {"f3", "f1", "なし(&C&ｿ)", true},
    {"d1", nullptr, "ﾍﾙﾌﾟ(&H&ｸ)", true},
    {"d2", "d1", "ﾍﾙﾌﾟ(&H&ｸ)", true},
    {"d3", "d1", "使い方(&T&ｶ)", true},
    {"d4", "d1", "ぽこ丸について(&P&ｾ)", true},
    {"d8(0)", "d4", "CR機版(&C&ｿ)", true},
    {"d8(1)", "d4", "現金機版(&G&ｷ)", true},
    {"dline1", "d1", "-", true},
    {"d7", "d1", "作者ｿﾌﾄ紹介(&E&ｲ)", true},
    {"dline3", "d1", "-", true},
    {"d6", "d1", "ﾊﾞｰｼﾞｮﾝ情報(&A&ﾁ)", true},
}};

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

// The menu items by name; submenus and bar items by their menu's action.
class MenuTree {
 public:
  void Build(QMenuBar& bar);
  QAction* item(std::string_view name) const;
  void Enable(std::string_view name, bool enabled) const;

 private:
  std::map<std::string, QAction*, std::less<>> items_;
};

}  // namespace pokomaru
