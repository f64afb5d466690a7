#pragma once

#include <array>

#include <QPointer>
#include <QWidget>

#include "engine/random.h"
#include "engine/simulation.h"
#include "ui/dialogs/author_software_window.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/premise_dialog.h"
#include "ui/layout.h"
#include "ui/message_port.h"
#include "ui/window_commands.h"

namespace pokomaru {

// Opens the premise dialog, the help viewer and the information windows for
// the main window's menus, without blocking it. There is at most one window
// of each kind: opening an open one only brings it to the front as it is.
// The windows belong to `owner`, so they close and go with it.
class InfoWindows final : public WindowCommands {
 public:
  InfoWindows(Simulation& sim, Random& random, MessagePort& messages, const Layout& layout,
              QWidget* owner);

  void OpenPremiseDialog() override;
  void OpenHelp() override;
  void OpenUsage() override;
  void OpenMachine(int index) override;
  void OpenSales() override;
  void OpenVersion() override;

  // The windows that are open; null for a closed one.
  Zenteif* zenteif() const { return zenteif_; }
  HelpViewer* help() const { return help_; }
  QWidget* siyouf() const { return siyouf_; }
  QWidget* setumeif(int index) const { return setumeif_[index == 1 ? 1 : 0]; }
  QWidget* versionf() const { return versionf_; }
  Salesf* salesf() const { return salesf_; }

 private:
  Simulation& sim_;
  Random& random_;
  MessagePort& messages_;
  Layout layout_;
  QPointer<QWidget> owner_;
  QPointer<Zenteif> zenteif_;
  QPointer<HelpViewer> help_;
  QPointer<QWidget> siyouf_;
  std::array<QPointer<QWidget>, 2> setumeif_;
  QPointer<QWidget> versionf_;
  QPointer<Salesf> salesf_;
};

}  // namespace pokomaru
