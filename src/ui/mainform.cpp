/*
 * Builds the main window and runs its start-up. The design is built first and the handlers are
 * bound, then the slider table is filled, then the launcher's folder and the folder above it are
 * located. The game is checked for before any settings file is read. When the game is missing, a
 * stop message is shown, the terminate flag is set, and the constructor returns without filling
 * the named-settings list or restoring the last-used options.
 */
#include "ui/mainform.h"

#include "gamedata/mapscan.h"
#include "options/gamefiles.h"
#include "platform/gamestart.h"
#include "platform/sysutils.h"
#include "settings/settingsfiles.h"
#include "widgets/application.h"

namespace zk {

TForm1::TForm1(const std::string& exeFile, IDialogs& dialogs, IProcessRunner& runner)
    : TForm("Form1", 409, 385, "Zeb-Kin Setup"), dialogs_(dialogs), runner_(runner) {
  BuildDesign();
  BindEvents();
  // Filled after BuildDesign, since the trackbar pointers exist only from then on, and before
  // RestoreLastSettings, which reaches the sliders only through this table.
  SliderTable = {TrackBar1,  TrackBar2,  TrackBar3,  TrackBar4,  TrackBar5,  TrackBar6,  TrackBar7,
                 TrackBar8,  TrackBar9,  TrackBar10, TrackBar11, TrackBar12, TrackBar13, TrackBar14,
                 TrackBar15, TrackBar16, TrackBar17, TrackBar18, TrackBar19, TrackBar20, TrackBar21,
                 TrackBar22, TrackBar23, TrackBar24, TrackBar25, TrackBar26, TrackBar27, TrackBar28,
                 TrackBar29, TrackBar30, TrackBar31};
  LocateGame(exeFile);
  // The caller must check TerminateRequested: on this path ComboBox1 stays empty and no saved
  // options are applied.
  if (!GameFound()) {
    dialogs_.MessageBox("sorry, this stuff must be in a\nsubdirectory of your Duke Path",
                        "Duke Nukem 3D not found", TMsgIcon::Stop, TMsgButtons::Ok);
    terminateRequested_ = true;
    return;
  }
  ComboBox1->AddItems(ListSavedSettings(ProgramDir));
  ComboBox1->SetItemIndex(-1);  // the list starts with nothing picked
  // An unreadable last-settings file throws out of the constructor here, so RestoreLastMatch then
  // never runs.
  RestoreLastSettings();
  RestoreLastMatch();
}

TForm1::~TForm1() = default;

// Any of the game's programs will do; which one is started is settled at launch.
bool TForm1::GameFound() const {
  // An empty result from FindGameProgram means no program was found in GameDir.
  return !FindGameProgram(GameDir, kGameArchiveFile).empty();
}

void TForm1::LocateGame(const std::string& exeFile) {
  ProgramDir = ExtractFilePath(exeFile);
  std::string parent = ProgramDir;
  // Dropping the trailing delimiter makes ExtractFilePath give the parent folder: "C:\G\zk\"
  // becomes "C:\G\zk", which yields "C:\G\".
  if (!parent.empty() && parent.back() == PathDelim) parent.pop_back();
  GameDir = ExtractFilePath(parent);
}

// An error that escapes a handler is shown in the default report, and the window runs on.
void TForm1::BindEvents() {
  // TForm::RunEvent passes every exception that escapes a handler to this callback.
  OnException = [this](const std::exception_ptr& error) { ReportException(dialogs_, error); };
  // Turns a handler member into a control callback that is called with the sending control.
  const auto bind = [this](void (TForm1::*handler)(TControl*)) {
    return [this, handler](TControl* sender) { (this->*handler)(sender); };
  };
  Button1->OnClick = bind(&TForm1::Button1Click);
  Button5->OnClick = bind(&TForm1::Button5Click);
  Button2->OnClick = bind(&TForm1::Button2Click);
  Button3->OnClick = bind(&TForm1::Button3Click);
  Button4->OnClick = bind(&TForm1::Button4Click);
  CheckBox2->OnClick = bind(&TForm1::CheckBox2Click);
  ComboBox1->OnChange = bind(&TForm1::ComboBox1Change);
  ComboBox2->OnChange = bind(&TForm1::ComboBox2Change);
  ComboBox3->OnChange = bind(&TForm1::ComboBox3Change);
  ComboBox4->OnChange = bind(&TForm1::ComboBox4Change);
  PageControl1->OnChange = bind(&TForm1::PageControl1Change);
  RadioButton1->OnClick = bind(&TForm1::RadioButton1Click);
  RadioButton2->OnClick = bind(&TForm1::RadioButton2Click);
  CSpinEdit1->OnChange = bind(&TForm1::CSpinEdit1Change);
  ListBox1->OnChange = bind(&TForm1::ListBox1Change);
}

}  // namespace zk
