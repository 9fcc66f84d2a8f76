#pragma once
// The single main window, as a plain model. Its controls hold the options; ui/options reads
// them into plain values (and shows values back), and the subsystems work from those values
// alone. The handlers call the window's named operations. A backend (widgets/qt, widgets/win32)
// shows the window and binds its controls; the logic needs none.

#include <array>
#include <exception>
#include <memory>
#include <string>

#include "launch/launchsequence.h"
#include "options/runoptions.h"
#include "platform/process.h"
#include "ui/runprotocol.h"
#include "widgets/controls.h"
#include "widgets/dialogs.h"

namespace zk {

class TMapScan;

// The most computer-driven players ("number of PP bots", CSpinEdit2): the game's 16 players
// less the player.
inline constexpr int kMaxPlayerBots = 15;

class TForm1 : public TForm {
 public:
  // Builds the window's design for a launcher whose executable is exeFile, then runs start-up:
  // the slider table, ProgramDir and GameDir, the game check, and the settings steps. When the
  // game is missing it reports that and TerminateRequested() is true: the window must not be
  // shown. An error of the settings steps leaves the constructor.
  TForm1(const std::string& exeFile, IDialogs& dialogs, IProcessRunner& runner);
  ~TForm1() override;

  IDialogs& Dialogs() const { return dialogs_; }
  IProcessRunner& Runner() const { return runner_; }
  bool TerminateRequested() const { return terminateRequested_; }

  // Set once at start-up; both end in the path delimiter (GameDir only normally).
  std::string ProgramDir;
  std::string GameDir;
  TGamePaths Paths() const { return {ProgramDir, GameDir}; }
  // Entry i is TrackBar(i + 1), in the order of SliderEntries().
  std::array<TTrackBar*, 31> SliderTable{};

  // Whether LAUNCH or "generate map" is under way (waiting for the game, say).
  bool Running() const { return runs_.Running(); }
  // The window's close: held during a run (the window closes once the run has cleaned up),
  // otherwise FormClose (its error reported once) and the window closes.
  bool CloseQuery() override;

  // --- Operations, named; the handlers below call them. ---
  // Prepares the files and starts the game, or only prepares them and keeps the map. One run
  // at a time: while one waits for the game, another is not started.
  void Launch();
  void GenerateMap();
  // The last-used bot settings, saved at close and restored at start-up.
  void SaveLastSettings();
  void RestoreLastSettings();
  // The rest of the "game settings" page, saved beside them and restored after them. A file
  // that start-up could not read is left as it is.
  void SaveLastMatch();
  void RestoreLastMatch();
  // The named sets: save the options under a name asked for, load the picked one, delete it.
  void SaveSettingsAs();
  void LoadPickedSettings();
  void DeletePickedSettings();
  // The rows of the shrinker or of the expander, whichever CheckBox2 chooses, can be edited.
  void FollowExpanderChoice();
  // While the map page is shown, it draws the chosen level as the map edit will prepare it.
  void RefreshMapPage();
  // While the map page is shown, its list holds the maps to choose from, read when the page is
  // first shown and again after the game folder changed; the map choice is its pick.
  void ShowMapList();

  // --- Handlers, as the design binds them. ---
  void CheckBox2Click(TControl* Sender);
  void Button2Click(TControl* Sender);
  void ComboBox3Change(TControl* Sender);
  void ComboBox4Change(TControl* Sender);
  void ComboBox2Change(TControl* Sender);
  void Button3Click(TControl* Sender);
  void Button4Click(TControl* Sender);
  void ComboBox1Change(TControl* Sender);
  void FormClose(TControl* Sender);
  void Button1Click(TControl* Sender);
  void Button5Click(TControl* Sender);
  void PageControl1Change(TControl* Sender);
  void RadioButton1Click(TControl* Sender);
  void RadioButton2Click(TControl* Sender);
  void CSpinEdit1Change(TControl* Sender);
  void ListBox1Change(TControl* Sender);

  // --- Controls, by their component names. ---
  TButton* Button5;
  TButton* Button1;
  TStatusBar* StatusBar1;
  TPageControl* PageControl1;
  TTabSheet* TabSheet2;  // "game settings"
  TTabSheet* TabSheet1;  // "bot options"
  TTabSheet* TabSheet5;  // "weapons"
  TTabSheet* TabSheet4;  // "don't read me"
  TTabSheet* TabSheet6;  // "map"
  TOpenDialogSpec OpenDialog1;

  // Page "game settings".
  TGroupBox* GroupBox2;
  TRadioButton* RadioButton1;
  TEdit* Edit1;
  TButton* Button2;
  TRadioButton* RadioButton2;
  TComboBox* ComboBox3;
  TComboBox* ComboBox4;
  TCheckBox* CheckBox11;
  TCheckBox* CheckBox12;
  TGroupBox* GroupBox5;
  TLabel* Label1;
  TCSpinEdit* CSpinEdit1;
  TLabel* Label3;
  TCSpinEdit* CSpinEdit2;
  TLabel* Label2;
  TComboBox* ComboBox1;
  TButton* Button3;
  TButton* Button4;
  TGroupBox* GroupBox3;
  TLabel* Label6;
  TComboBox* ComboBox2;
  TCheckBox* CheckBox7;
  TGroupBox* GroupBox6;
  TCheckBox* CheckBox8;
  TCheckBox* CheckBox9;
  TCheckBox* CheckBox10;

  // Page "bot options".
  TGroupBox* GroupBox4;
  TLabel* Label16;
  TLabel* Label17;
  TLabel* Label20;
  TLabel* Label18;
  TLabel* Label19;
  TLabel* Label21;
  TLabel* Label22;
  TLabel* Label23;
  TLabel* Label30;
  TTrackBar* TrackBar6;
  TTrackBar* TrackBar7;
  TTrackBar* TrackBar8;
  TTrackBar* TrackBar9;
  TTrackBar* TrackBar10;
  TTrackBar* TrackBar11;
  TTrackBar* TrackBar27;
  TGroupBox* GroupBox1;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label12;
  TLabel* Label32;
  TTrackBar* TrackBar1;
  TTrackBar* TrackBar2;
  TTrackBar* TrackBar3;
  TTrackBar* TrackBar4;
  TTrackBar* TrackBar5;
  TCheckBox* CheckBox6;
  TGroupBox* GroupBox7;
  TLabel* Label5;
  TCSpinEdit* CSpinEdit4;
  TLabel* Label7;
  TCheckBox* CheckBox5;
  TCheckBox* CheckBox4;
  TCheckBox* CheckBox3;
  TCheckBox* CheckBox1;
  TLabel* Label4;
  TCSpinEdit* CSpinEdit3;

  // Page "weapons".
  TLabel* Label13;
  TLabel* Label14;
  TLabel* Label15;
  TLabel* Label31;
  TLabel* Label24;
  TLabel* Label25;
  TLabel* Label26;
  TLabel* Label28;
  TLabel* Label29;
  TLabel* Label33;
  TTrackBar* TrackBar28;
  TTrackBar* TrackBar12;
  TTrackBar* TrackBar13;
  TTrackBar* TrackBar14;
  TTrackBar* TrackBar15;
  TTrackBar* TrackBar16;
  TTrackBar* TrackBar17;
  TTrackBar* TrackBar18;
  TTrackBar* TrackBar19;
  TTrackBar* TrackBar20;
  TTrackBar* TrackBar21;
  TTrackBar* TrackBar22;
  TTrackBar* TrackBar23;
  TTrackBar* TrackBar24;
  TTrackBar* TrackBar25;
  TTrackBar* TrackBar26;
  TTrackBar* TrackBar29;
  TTrackBar* TrackBar30;
  TTrackBar* TrackBar31;
  TCheckBox* CheckBox2;

  // Page "don't read me".
  TMemo* Memo1;

  // Page "map".
  TListBox* ListBox1;
  TPaintBox* PaintBox1;

 private:
  // The design (ui/design.cpp): every control with its parent, place, caption and default.
  void BuildDesign();
  void BuildGameSettingsPage();
  void BuildBotOptionsPage();
  void BuildWeaponsPage();
  void BuildNotesPage();
  void BuildMapPage();
  void BindEvents();
  void LocateGame(const std::string& exeFile);
  bool GameFound() const;
  void Run(TRunMode mode);
  std::exception_ptr SaveLastFiles();

  IDialogs& dialogs_;
  IProcessRunner& runner_;
  bool terminateRequested_ = false;
  bool keepLastMatchFile_ = false;
  // The map list: what is read of the game folder, while the map page has been shown.
  std::unique_ptr<TMapScan> mapScan_;
  bool ReadMapListOn();
  void PickListedChoice();
  TRunProtocol runs_;
};

}  // namespace zk
