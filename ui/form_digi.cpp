/*
 * The main window. It builds the controls and the menus, wires each menu item to a command and
 * drives the simulation with three timers. Timer1 runs the draw step, Timer2 the reel animation
 * while the phase is kAnimate, and Timer3 the settle step. A fault inside a tick shows an error
 * box and ends the run as Reset would, and error_box_open_ makes ticks arriving meanwhile do
 * nothing. Start, Reset, Premise and the show/hide commands keep the menu items' enabled states
 * consistent, and the information windows are opened through windows_ when it is set.
 */
#include "ui/form_digi.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "engine/errors.h"
#include "engine/leading_number.h"
#include "ui/graph_canvas.h"
#include "ui/image_control.h"
#include "ui/picture_box.h"
#include "ui/qt_message_port.h"
#include "ui/reel_stage.h"
#include "ui/reel_window.h"

namespace pokomaru {

namespace {

// The window title is the caption of the machine type's rules.
QString Caption(MachineType type) {
  const std::string_view caption = RulesOf(type).caption;
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// An interval of 0 stops a timer; a QTimer would instead fire on every pass
// of the event loop.
void SetInterval(QTimer& timer, int ms) {
  if (ms == 0) {
    timer.stop();
  } else {
    // start() restarts a timer that is already running, so its interval begins anew.
    timer.start(ms);
  }
}

// A given layout wins; otherwise one is derived from the primary screen.
Layout ScreenLayout(const std::optional<Layout>& given) {
  if (given) return *given;
  return Layout::FromScreen(*QGuiApplication::primaryScreen());
}

}  // namespace

// view_ is built on controls_, sim_ on view_, and display_ on sim_, so each needs the one before
// it to exist. Attach then links the view back to sim_ and display_ once both are built.
FormDigi::FormDigi(Random& random, Sound& sound_device, MessagePort& messages,
                   std::optional<Layout> layout, QWidget* parent)
    : QMainWindow(parent),
      layout_(ScreenLayout(layout)),
      sound_(sound_device),
      messages_(messages),
      view_(controls_),
      sim_(random, view_),
      display_(sim_, sound_) {
  view_.Attach(sim_, display_);
  setObjectName(QStringLiteral("FormDigi"));
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  SetBackground(*client, QColor(0x00, 0xC0, 0xC0));
  setCentralWidget(client);
  // The menu actions must exist before ConnectMenus looks them up.
  menus_.Build(*menuBar());
  ConnectMenus();
  // Precise timers, since the run uses intervals of 1 and 10 ms.
  for (QTimer* timer : {&Timer1, &Timer2, &Timer3}) timer->setTimerType(Qt::PreciseTimer);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Tick(); });
  connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Tick(); });
  connect(&Timer3, &QTimer::timeout, this, [this] { Timer3Tick(); });
  // StartUp runs after the timers are connected and stops all three, so no tick fires before a
  // Start.
  StartUp();
}

// A stopped timer reports 0, matching SetInterval's meaning of 0; any number other than 1 or 2
// selects Timer3.
int FormDigi::TimerInterval(int timer) const {
  const QTimer& t = timer == 1 ? Timer1 : timer == 2 ? Timer2 : Timer3;
  return t.isActive() ? t.interval() : 0;
}

void FormDigi::StartUp() {
  try {
    // The window is sized before the controls are built into its client area.
    layout_.WinPosSet(*this, 632, 430);
    BuildMainControls(*client(), layout_, controls_);
    connect(controls_.Command_Disp, &QPushButton::clicked, this, [this] { CommandDispClick(); });
    for (const MenuEntry& entry : kMenuTree) menus_.Enable(entry.item, entry.enabled);
    controls_.picruikei->hide();
    controls_.PicRireki2->hide();
    controls_.picgraph2->hide();
    SetInterval(Timer1, 0);
    SetInterval(Timer2, 0);
    SetInterval(Timer3, 0);
    // Starts from the CR machine with its default premises, no premise change recorded, and a draw
    // due.
    sim_.yugi.phase = Phase::kDrawDue;
    sim_.genkinki = kCrVersion;
    sim_.zenteihenkou = 0;
    sim_.SetZentei(DefaultZentei(kCrVersion));
    for (ImageControl* tag : controls_.fuda) tag->hide();
    // The boxes are indexed 1 to 40; slot 0 is not touched here.
    for (int n = 1; n <= 40; ++n) controls_.imgdorubako[static_cast<std::size_t>(n)]->hide();
    controls_.picgraph1->Clear();
    setWindowTitle(Caption(kCrVersion));
    PrepareReelWindow(controls_);
    ShowReels();
    sim_.UpdateReachList(ReachListCommand::kClear);
  } catch (const RuntimeError& e) {
    // A fault at start-up leaves the window open with whatever was built so far.
    ShowError(ErrorTextFormA(e));
  }
}

void FormDigi::ConnectMenus() {
  // A generic lambda, so each command keeps its own closure type.
  const auto on = [this](MenuItem item, auto command) {
    connect(menus_.item(item), &QAction::triggered, this, command);
  };
  on(MenuItem::a2, [this] { PremiseCommand(); });
  on(MenuItem::a3, [this] { StartCommand(); });
  on(MenuItem::a4, [this] { ResetCommand(); });
  on(MenuItem::a5, [this] { QuitCommand(); });
  on(MenuItem::b2, [this] { ShowDigitalCommand(); });
  // One hide item per hiding mode, each capturing its mode by value.
  for (const DisplayMode m : kHidingModes) on(HideItem(m), [this, m] { HideDigitalCommand(m); });
  on(MenuItem::c2, [this] { ShowCumulativeCommand(); });
  on(MenuItem::c3, [this] { HideCumulativeCommand(); });
  on(MenuItem::e2, [this] { ShowHistoryCommand(); });
  on(MenuItem::e3, [this] { HideHistoryCommand(); });
  on(MenuItem::f2, [this] { SoundOnCommand(); });
  on(MenuItem::f3, [this] { SoundOffCommand(); });
  on(MenuItem::d2, [this] { OpenHelpFile(); });
  on(MenuItem::d3, [this] { OpenUsageWindow(); });
  for (const MachineType t : kMachineTypes) {
    on(MachineTypeItem(t), [this, t] { MachineTypeCommand(t); });
    // The description window is chosen by the type's index, which InfoWindows maps to 0 or 1.
    on(DescriptionItem(t), [this, t] { OpenMachineDescription(static_cast<int>(TypeIndex(t))); });
  }
  on(MenuItem::d7, [this] { OpenAuthorSoftwareWindow(); });
  on(MenuItem::d6, [this] { OpenVersionWindow(); });
}

// The flag is set only while the box is up; any tick that arrives meanwhile checks it and returns,
// so a repeating fault does not stack further boxes.
void FormDigi::ShowError(const std::string& text) {
  error_box_open_ = true;
  const MessageRaiser raiser(messages_, this);
  messages_.Show(ErrorBox(text));
  error_box_open_ = false;
}

// A fault in play would come back at the next tick, and its box with it; once
// the box is answered the run ends as Reset ends it, so that the premises, the
// machine type and Start are free again.
void FormDigi::EndRunAfterError() {
  StopRun();
  ended_by_error_ = true;
}

// Stops all three timers and the sound, frees the premise (a2), Start (a3) and a6 items, and
// disables Reset (a4).
void FormDigi::StopRun() {
  SetInterval(Timer1, 0);
  SetInterval(Timer2, 0);
  SetInterval(Timer3, 0);
  sound_.StopWave();
  menus_.Enable(MenuItem::a2, true);
  menus_.Enable(MenuItem::a3, true);
  menus_.Enable(MenuItem::a6, true);
  menus_.Enable(MenuItem::a4, false);
}

void FormDigi::ShowReels() {
  ShowStage(controls_, display_.stage);
}

void FormDigi::Timer1Tick() {
  // No work while an error box is up.
  if (error_box_open_) return;
  try {
    sim_.DrawTick();
  } catch (const RuntimeError& e) {
    ShowError(ErrorTextFormB(e));
    EndRunAfterError();
  }
}

void FormDigi::Timer2Tick() {
  // Animation advances only in the kAnimate phase; in any other phase the tick is a no-op.
  if (error_box_open_ || sim_.yugi.phase != Phase::kAnimate) return;
  try {
    display_.Tick();
    ShowReels();
  } catch (const RuntimeError& e) {
    ShowError(ErrorTextFormB(e));
    EndRunAfterError();
  }
}

void FormDigi::Timer3Tick() {
  if (error_box_open_) return;
  try {
    sim_.SettleTick();
  } catch (const RuntimeError& e) {
    ShowError(ErrorTextFormB(e));
    EndRunAfterError();
  }
}

// Example: choosing the cash type disables its own item and enables the CR type's, so the type in
// force cannot be chosen again.
void FormDigi::MachineTypeCommand(MachineType type) {
  sim_.SelectMachineType(type);
  setWindowTitle(Caption(type));
  // Every type's item but the one chosen.
  for (const MachineType t : kMachineTypes) menus_.Enable(MachineTypeItem(t), t != type);
}

// The dialog is modeless, so these lines run as soon as it opens, not after OK. zenteihenkou
// becomes 1 whether or not the premises are then accepted.
void FormDigi::PremiseCommand() {
  OpenPremiseDialog();
  menus_.Enable(MenuItem::a2, true);
  menus_.Enable(MenuItem::a3, true);
  menus_.Enable(MenuItem::a4, false);
  sim_.zenteihenkou = 1;
}

// The timers fire only once control returns to the event loop, so Start completes before the first
// tick.
void FormDigi::StartCommand() {
  try {
    SetInterval(Timer1, 1);
    SetInterval(Timer2, 10);
    SetInterval(Timer3, 1);
    menus_.Enable(MenuItem::a2, false);
    menus_.Enable(MenuItem::a3, false);
    menus_.Enable(MenuItem::a6, false);
    menus_.Enable(MenuItem::a4, true);
    // A run ended by a fault is reset fully before the new one starts, as if Reset had been
    // chosen.
    if (ended_by_error_) {
      ended_by_error_ = false;
      sim_.Reset();
      display_.Reset();
      ShowReels();
    }
    sim_.Start();
  } catch (const RuntimeError& e) {
    ShowError(ErrorTextFormB(e));
    EndRunAfterError();
  }
}

// Besides stopping the run, puts sound back on, hides the history view and empties its day choice
// before resetting the simulation and the display.
void FormDigi::ResetCommand() {
  try {
    StopRun();
    menus_.Enable(MenuItem::e2, true);
    menus_.Enable(MenuItem::e3, false);
    sound_.soundoff = 0;
    menus_.Enable(MenuItem::f2, false);
    menus_.Enable(MenuItem::f3, true);
    controls_.PicRireki2->hide();
    controls_.picgraph2->hide();
    controls_.ComboRireki->clear();
    controls_.ComboRireki->clearEditText();
    // The state, the panels, the tags and boxes, today's list and graph.
    ended_by_error_ = false;
    sim_.Reset();
    // The animation state, the presentation pictures and the reels at rest.
    display_.Reset();
    ShowReels();
  } catch (const RuntimeError& e) {
    ShowError(ErrorTextFormB(e));
  }
}

void FormDigi::QuitCommand() {
  try {
    const MessageRaiser raiser(messages_, this);
    // Any answer other than Yes keeps the program running.
    if (messages_.Show(QuitQuestion()) != MessageAnswer::kYes) return;
    sound_.StopWave();
    close();
  } catch (const RuntimeError& e) {
    ShowError(ErrorTextFormA(e));
  }
}

// Closes every other visible top-level window, which takes in any open information windows and
// boxes, before accepting.
void FormDigi::closeEvent(QCloseEvent* event) {
  sound_.StopWave();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->close();
  }
  event->accept();
}

void FormDigi::ShowDigitalCommand() {
  menus_.Enable(MenuItem::b2, false);
  menus_.Enable(MenuItem::b3, true);
  for (const DisplayMode m : kHidingModes) menus_.Enable(HideItem(m), true);
  display_.Show();
  ShowReels();
}

void FormDigi::HideDigitalCommand(DisplayMode mode) {
  menus_.Enable(MenuItem::b2, true);
  menus_.Enable(MenuItem::b3, true);
  for (const DisplayMode m : kHidingModes) menus_.Enable(HideItem(m), m != mode);
  display_.Hide(mode);
  ShowReels();
}

void FormDigi::ShowCumulativeCommand() {
  // The cumulative panel is recoloured before it is shown.
  view_.ColourJikyu();
  controls_.picruikei->show();
  menus_.Enable(MenuItem::c2, false);
  menus_.Enable(MenuItem::c3, true);
}

void FormDigi::HideCumulativeCommand() {
  controls_.picruikei->hide();
  menus_.Enable(MenuItem::c2, true);
  menus_.Enable(MenuItem::c3, false);
}

void FormDigi::ShowHistoryCommand() {
  controls_.PicRireki2->show();
  controls_.picgraph2->show();
  menus_.Enable(MenuItem::e2, false);
  menus_.Enable(MenuItem::e3, true);
  // The history graph is cleared before the day list is refilled.
  controls_.picgraph2->Clear();
  view_.RefreshDayList();
}

void FormDigi::HideHistoryCommand() {
  controls_.PicRireki2->hide();
  controls_.picgraph2->hide();
  menus_.Enable(MenuItem::e2, true);
  menus_.Enable(MenuItem::e3, false);
  controls_.ComboRireki->clear();
  controls_.ComboRireki->clearEditText();
  controls_.rireki2->clear();
}

void FormDigi::SoundOnCommand() {
  menus_.Enable(MenuItem::f2, false);
  menus_.Enable(MenuItem::f3, true);
  sound_.soundoff = 0;
}

void FormDigi::SoundOffCommand() {
  menus_.Enable(MenuItem::f2, true);
  menus_.Enable(MenuItem::f3, false);
  sound_.StopWave();
  sound_.soundoff = 1;
}

void FormDigi::CommandDispClick() {
  controls_.rireki2->clear();
  // The day is the number the combo text starts with; a text that reads as 0 shows the missing-day
  // box and leaves the list empty.
  const double day = ReadLeadingNumber(controls_.ComboRireki->currentText().toStdString());
  if (day == 0) {
    const MessageRaiser raiser(messages_, this);
    messages_.Show(MissingDayBox());
    return;
  }
  // The replayed day's lines fill the list in the order ReplayDay returns them.
  for (const std::string& line : sim_.ReplayDay(day)) {
    controls_.rireki2->addItem(QString::fromStdString(line));
  }
}

void FormDigi::OpenPremiseDialog() {
  // Until windows_ is set, this and the other Open commands do nothing.
  if (windows_) windows_->OpenPremiseDialog();
}

void FormDigi::OpenHelpFile() {
  if (windows_) windows_->OpenHelp();
}

void FormDigi::OpenUsageWindow() {
  if (windows_) windows_->OpenUsage();
}

void FormDigi::OpenMachineDescription(int k) {
  if (windows_) windows_->OpenMachine(k);
}

void FormDigi::OpenAuthorSoftwareWindow() {
  if (windows_) windows_->OpenSales();
}

void FormDigi::OpenVersionWindow() {
  if (windows_) windows_->OpenVersion();
}

}  // namespace pokomaru
