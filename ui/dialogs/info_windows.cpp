#include "ui/dialogs/info_windows.h"

#include "ui/dialogs/usage_windows.h"
#include "ui/dialogs/version_window.h"

namespace pokomaru {

namespace {

// Builds the window of a kind unless one is open, then shows it on top.
template <typename Window, typename Build>
void Bring(QPointer<Window>& window, Build build) {
  if (window.isNull()) window = build();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

InfoWindows::InfoWindows(Simulation& sim, Random& random, MessagePort& messages,
                         const Layout& layout, QWidget* owner)
    : sim_(sim), random_(random), messages_(messages), layout_(layout), owner_(owner) {}

void InfoWindows::OpenPremiseDialog() {
  Bring(zenteif_, [this] { return new Zenteif(sim_, messages_, layout_, owner_); });
}

void InfoWindows::OpenHelp() {
  Bring(help_, [this] { return new HelpViewer(HelpFolders(), owner_); });
  // Asked again, the viewer goes back to the contents, found afresh.
  help_->OpenContents(QString::fromLatin1(kHelpFileName));
}

void InfoWindows::OpenUsage() {
  Bring(siyouf_, [this] { return NewSiyouf(layout_, owner_); });
}

void InfoWindows::OpenMachine(int index) {
  const int k = index == 1 ? 1 : 0;
  Bring(setumeif_[static_cast<std::size_t>(k)],
        [this, k] { return NewSetumeif(k, layout_, owner_); });
}

void InfoWindows::OpenSales() {
  Bring(salesf_, [this] { return new Salesf(random_, messages_, layout_, owner_); });
}

void InfoWindows::OpenVersion() {
  Bring(versionf_, [this] { return NewVersionf(layout_, owner_); });
}

}  // namespace pokomaru
