#pragma once

#include <array>

#include <QWidget>

#include "engine/simulation.h"
#include "engine/zentei_check.h"
#include "ui/layout.h"
#include "ui/message_port.h"

class QComboBox;
class QPushButton;

namespace pokomaru {

// The premise dialog: eleven editable entries that open on the defaults of
// the machine type in force and, after a clean check, become the premises.
// Modeless; it keeps nothing but its controls and is destroyed when closed.
class Zenteif final : public QWidget {
 public:
  Zenteif(Simulation& sim, MessagePort& messages, const Layout& layout, QWidget* owner = nullptr);

  QComboBox* entry(ZenteiEntry e) const { return ent_[e]; }
  QPushButton* okbutton() const { return okbutton_; }

 protected:
  // Enter in an entry is the OK button, as in any dialog; Escape is the close
  // box (window_frame.h).
  void keyPressEvent(QKeyEvent* event) override;
  // Escape in an entry's open list closes that list alone.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OkClick();

  Simulation& sim_;
  MessagePort& messages_;
  std::array<QComboBox*, kZenteiEntryCount> ent_{};
  QPushButton* okbutton_ = nullptr;
};

}  // namespace pokomaru
