#pragma once

#include "ui/layout.h"

class QWidget;

namespace pokomaru {

// The version window (versionf): title, version, platform and the notice
// panel. Built afresh at every opening; its OK button or close box destroys
// it. The caller shows it.
QWidget* NewVersionf(const Layout& layout, QWidget* owner = nullptr);

}  // namespace pokomaru
