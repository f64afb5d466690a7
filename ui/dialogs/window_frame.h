#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QWidget;

namespace pokomaru {

// The pictures the small windows carry, under their paths in assets/.
inline constexpr const char* kCharacterIcon = "windows/icon_dialog.svg";
inline constexpr const char* kUsageIcon = "windows/icon_usage.svg";
inline constexpr const char* kMachineIcon = "windows/icon_machine.svg";
inline constexpr const char* kVersionIcon = "windows/icon_version.svg";
inline constexpr const char* kLogo = "windows/logo.svg";
inline constexpr const char* kCyclists[4] = {"windows/cyclist0.svg", "windows/cyclist1.svg",
                                             "windows/cyclist2.svg", "windows/cyclist3.svg"};

// #00C0C0, the background of every small window.
QColor WindowColour();

// A 32 x 32 picture of the windows (a window icon or an Image1).
QPixmap IconPicture(const char* name);

// A window of its own (also when it has an owner) with a fixed dialog frame
// (no minimise or maximise), destroyed when it closes, with its name,
// caption, icon and background; Escape closes it.
void SetUpWindow(QWidget& window, const char* name, const QString& caption, const char* icon);

// Keeps the client size the window has now. Called after WinPosSet.
void FixSize(QWidget& window);

}  // namespace pokomaru
