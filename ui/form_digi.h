#pragma once

#include <optional>
#include <string_view>

#include <QMainWindow>
#include <QTimer>

#include "display/digital_display.h"
#include "display/sound.h"
#include "engine/random.h"
#include "engine/simulation.h"
#include "ui/layout.h"
#include "ui/main_controls.h"
#include "ui/menu_tree.h"
#include "ui/message_port.h"
#include "ui/window_commands.h"
#include "ui/window_view.h"

namespace pokomaru {

// The main window: the menus, the three spin timers and the panels of one
// player's run. Without a given layout it measures its screen.
class FormDigi : public QMainWindow {
 public:
  FormDigi(Random& random, Sound& sound_device, MessagePort& messages,
           std::optional<Layout> layout = std::nullopt, QWidget* parent = nullptr);

  Simulation& simulation() { return sim_; }
  DigitalDisplay& display() { return display_; }
  const MainControls& controls() const { return controls_; }
  const Layout& layout() const { return layout_; }
  SoundSwitch& sound() { return sound_; }
  // The windows of the premise and help commands; none until given.
  void SetWindowCommands(WindowCommands* windows) { windows_ = windows; }
  QWidget* client() const { return centralWidget(); }
  // A menu item, a submenu or a bar item.
  QAction* menuItem(MenuItem item) const { return menus_.item(item); }
  // 0 while the timer is stopped.
  int TimerInterval(int timer) const;

  // The three stages of a spin, as their timers call them.
  void Timer1Tick();
  void Timer2Tick();
  void Timer3Tick();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void StartUp();
  void ConnectMenus();
  void ShowError(const std::string& text);
  // The timers and the sound stopped, the premises, the type and Start free.
  void StopRun();
  void EndRunAfterError();
  void ShowReels();

  // Menu commands.
  void MachineTypeCommand(MachineType type);
  void PremiseCommand();
  void StartCommand();
  void ResetCommand();
  void QuitCommand();
  void ShowDigitalCommand();
  void HideDigitalCommand(DisplayMode mode);
  void ShowCumulativeCommand();
  void HideCumulativeCommand();
  void ShowHistoryCommand();
  void HideHistoryCommand();
  void SoundOnCommand();
  void SoundOffCommand();
  void CommandDispClick();

  // Windows of their own, opened through the window commands.
  void OpenPremiseDialog();
  void OpenHelpFile();
  void OpenUsageWindow();
  void OpenMachineDescription(int k);
  void OpenAuthorSoftwareWindow();
  void OpenVersionWindow();

  Layout layout_;
  SoundSwitch sound_;
  MessagePort& messages_;
  MainControls controls_;
  WindowView view_;
  Simulation sim_;
  DigitalDisplay display_;
  MenuTree menus_;
  QTimer Timer1;
  QTimer Timer2;
  QTimer Timer3;
  // A modal error box runs its own event loop while the timers go on ticking;
  // they wait until it is answered instead of stacking up more boxes.
  bool error_box_open_ = false;
  // A run ended by a fault leaves its figures in view; the next Start clears
  // them as Reset would have.
  bool ended_by_error_ = false;
  WindowCommands* windows_ = nullptr;
};

}  // namespace pokomaru
