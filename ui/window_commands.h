#pragma once

namespace pokomaru {

// The windows the main window's menus open. The main window holds one of
// these without knowing (or linking) the windows behind it.
class WindowCommands {
 public:
  virtual ~WindowCommands() = default;

  virtual void OpenPremiseDialog() = 0;     // a2
  virtual void OpenHelp() = 0;              // d2
  virtual void OpenUsage() = 0;             // d3
  virtual void OpenMachine(int index) = 0;  // d8(0), d8(1)
  virtual void OpenSales() = 0;             // d7
  virtual void OpenVersion() = 0;           // d6
};

}  // namespace pokomaru
