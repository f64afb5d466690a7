/*
 * Turns the menu table into Qt menus and keeps each entry's action, separators and submenus
 * included, at its MenuItem index. Each submenu is a KanaMenu that is told the kana keys of its
 * items, so a key typed in kana input mode still picks an item. item() and Enable() need Build to
 * have run, since items_ holds null until then.
 */
#include "ui/menu_tree.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <algorithm>

namespace pokomaru {

MenuCaption ParseMenuCaption(std::string_view caption) {
  MenuCaption parsed;
  // Searching from the end finds the keys after the label: "ｽﾀｰﾄ(&S&ﾄ)" gives label "ｽﾀｰﾄ", latin
  // 'S' and kana "ﾄ", while "-" stays all label with latin 0.
  const auto open = caption.rfind("(&");
  const auto close = caption.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open + 3 ||
      caption[open + 3] != '&') {
    parsed.label = std::string(caption);
    return parsed;
  }
  parsed.label = std::string(caption.substr(0, open));
  parsed.latin = caption[open + 2];
  parsed.kana = std::string(caption.substr(open + 4, close - open - 4));
  return parsed;
}

QString ShownCaption(const MenuCaption& caption) {
  QString shown = QString::fromStdString(caption.label);
  if (caption.latin != 0) {
    shown += QStringLiteral("(&") + QLatin1Char(caption.latin) + QLatin1Char(')');
  }
  return shown;
}

void KanaMenu::AddKana(const std::string& kana, char latin) {
  if (!kana.empty()) latin_of_kana_[QString::fromStdString(kana)] = QLatin1Char(latin);
}

void KanaMenu::keyPressEvent(QKeyEvent* event) {
  const auto found = latin_of_kana_.find(event->text());
  if (found == latin_of_kana_.end() || event->modifiers() != Qt::NoModifier) {
    QMenu::keyPressEvent(event);
    return;
  }
  const QChar latin = found->second;
  // The kana is swapped for an unmodified press of the Latin letter, with that letter as key code
  // and text, which QMenu then matches against its items' access keys.
  QKeyEvent as_latin(QEvent::KeyPress, latin.unicode(), Qt::NoModifier, QString(latin));
  QMenu::keyPressEvent(&as_latin);
}

void MenuTree::Build(QMenuBar& bar) {
  std::array<KanaMenu*, kMenuTree.size()> menus{};
  const auto has_children = [](MenuItem item) {
    return std::ranges::any_of(kMenuTree,
                               [item](const MenuEntry& entry) { return entry.under == item; });
  };
  for (const MenuEntry& entry : kMenuTree) {
    const MenuCaption caption = ParseMenuCaption(entry.caption);
    // The tree lists every menu before its items.
    KanaMenu* parent = entry.under ? menus[MenuIndex(*entry.under)] : nullptr;
    QAction* action = nullptr;
    if (caption.label == "-") {
      action = parent->addSeparator();
    } else if (has_children(entry.item)) {
      auto* menu =
          new KanaMenu(ShownCaption(caption), parent == nullptr ? static_cast<QWidget*>(&bar)
                                                                : static_cast<QWidget*>(parent));
      menus[MenuIndex(entry.item)] = menu;
      action = parent == nullptr ? bar.addMenu(menu) : parent->addMenu(menu);
    } else {
      action = parent->addAction(ShownCaption(caption));
    }
    // The kana goes to the menu holding the item; bar items get none, as the bar is no KanaMenu.
    if (parent != nullptr) parent->AddKana(caption.kana, caption.latin);
    action->setObjectName(QString::fromUtf8(entry.name));
    action->setEnabled(entry.enabled);
    items_[MenuIndex(entry.item)] = action;
  }
}

}  // namespace pokomaru
