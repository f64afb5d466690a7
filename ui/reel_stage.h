#pragma once

#include "display/stage.h"
#include "ui/main_controls.h"

namespace pokomaru {

// Gives the banners and the 確変 announcement their pictures and stacks the
// reel window's images in drawing order.
void PrepareReelWindow(const MainControls& c);

// Brings the reel window in line with the display's Stage.
void ShowStage(const MainControls& c, const Stage& stage);

}  // namespace pokomaru
