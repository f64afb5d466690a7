#pragma once

#include "ui/layout.h"

class QWidget;

namespace pokomaru {

// The three read-only text windows of the Help menu: how to use the program
// (siyouf) and the CR (setumeif) and cash-machine (setumeif2) machines. Each
// is built afresh, shown by the caller, and destroyed by its OK button or its
// close box. Their texts are fixed whatever the premises and machine type.
QWidget* NewSiyouf(const Layout& layout, QWidget* owner = nullptr);
// index 0: setumeif, 1: setumeif2.
QWidget* NewSetumeif(int index, const Layout& layout, QWidget* owner = nullptr);

}  // namespace pokomaru
