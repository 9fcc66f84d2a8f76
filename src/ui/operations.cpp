// The window's named operations: the runs of LAUNCH and "generate map", and the bot settings
// files. Each reads the options it needs into plain values and hands them on.

#include <exception>

#include "settings/lastmatch.h"
#include "settings/settingsfiles.h"
#include "ui/mainform.h"
#include "ui/options.h"
#include "widgets/application.h"

namespace zk {

namespace {

// The status bar as a run's progress: each step's text painted at once, and the text from
// before the run put back.
class TStatusBarProgress : public IRunProgress {
 public:
  explicit TStatusBarProgress(TForm1& form) : form_(form), saved_(form.StatusBar1->PanelText()) {}
  void Show(const std::string& text) override {
    form_.StatusBar1->SetPanelText(text);
    form_.StatusBar1->Repaint();
  }
  void Restore() override { form_.StatusBar1->SetPanelText(saved_); }
  void KeepResponsive() override { form_.ProcessMessages(); }

 private:
  TForm1& form_;
  const std::string saved_;
};

}  // namespace

void TForm1::Run(TRunMode mode) {
  runs_.Run(
      [&] {
        // Read once: nothing the player does while the game runs changes this run.
        const TRunOptions options = ReadRunOptions(*this);
        // The game may take the machine down with it: what the player chose is on the disk
        // before it starts. A file that cannot be written stops no run; the close reports it.
        SaveLastFiles();
        TStatusBarProgress progress(*this);
        RunLaunchSequence({Paths(), Dialogs(), Runner(), progress}, options, mode);
      },
      [this] { Close(); });
}

void TForm1::Launch() {
  Run(TRunMode::Launch);
}

void TForm1::GenerateMap() {
  Run(TRunMode::GenerateMap);
}

bool TForm1::CloseQuery() {
  if (!runs_.MayClose()) return false;
  // A failed save of the last-used settings is reported once; the window closes all the same.
  RunGuarded(Dialogs(), [this] { FormClose(this); });
  return true;
}

void TForm1::SaveLastSettings() {
  zk::SaveLastSettings(ProgramDir, ReadBotSettings(*this));
}

void TForm1::SaveLastMatch() {
  if (!keepLastMatchFile_) zk::SaveLastMatch(ProgramDir, ReadLastMatch(*this));
}

// Both files are tried; the first failure is given back.
std::exception_ptr TForm1::SaveLastFiles() {
  std::exception_ptr failed;
  for (void (TForm1::*save)() : {&TForm1::SaveLastSettings, &TForm1::SaveLastMatch}) {
    try {
      (this->*save)();
    } catch (...) {
      if (!failed) failed = std::current_exception();
    }
  }
  return failed;
}

// An existing but unreadable file ends start-up with its error: running on with the defaults
// would write them over the player's set at close.
void TForm1::RestoreLastSettings() {
  if (const auto settings = LoadLastSettings(ProgramDir)) ApplyBotSettings(*this, *settings);
}

// Whatever the file holds, start-up goes on: a value it cannot give keeps the designed default.
void TForm1::RestoreLastMatch() {
  const TLastMatchFile file = LoadLastMatch(ProgramDir);
  keepLastMatchFile_ = file.Unreadable;
  if (file.Match) ApplyLastMatch(*this, *file.Match);
}

void TForm1::SaveSettingsAs() {
  const auto saved = SaveNamedSettings(Dialogs(), ProgramDir, ReadBotSettings(*this));
  // Listed only once its file exists, so a failed write leaves no name without a file.
  if (saved && saved->IsNew)
    ComboBox1->InsertItem(SettingsNameInsertIndex(ComboBox1->Items(), saved->Name), saved->Name);
}

void TForm1::LoadPickedSettings() {
  if (ComboBox1->ItemIndex() < 0) return;
  if (const auto settings = LoadNamedSettings(Dialogs(), ProgramDir, ComboBox1->Text()))
    ApplyBotSettings(*this, *settings);
}

void TForm1::DeletePickedSettings() {
  const int index = ComboBox1->ItemIndex();
  if (index < 0) return;
  if (!DeleteNamedSettings(Dialogs(), ProgramDir, ComboBox1->Text())) return;
  ComboBox1->DeleteItem(index);
  ComboBox1->SetItemIndex(-1);
}

void TForm1::Button1Click(TControl*) {
  Launch();
}

void TForm1::Button5Click(TControl*) {
  GenerateMap();
}

void TForm1::Button3Click(TControl*) {
  SaveSettingsAs();
}

void TForm1::ComboBox1Change(TControl*) {
  LoadPickedSettings();
}

void TForm1::Button4Click(TControl*) {
  DeletePickedSettings();
}

void TForm1::FormClose(TControl*) {
  if (const std::exception_ptr failed = SaveLastFiles()) std::rethrow_exception(failed);
}

}  // namespace zk
