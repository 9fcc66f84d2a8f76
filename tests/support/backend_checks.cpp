#include "support/backend_checks.h"

#include <chrono>
#include <thread>

namespace zk::test {

TCheckForm::TCheckForm() : TForm("Checks", 409, 385, "Backend checks") {
  Pages = Add<TPageControl>("Pages", TBounds{0, 0, 410, 328});
  Page1 = Pages->Add<TTabSheet>("Page1", "first");
  Page2 = Pages->Add<TTabSheet>("Page2", "second");
  Check = Page1->Add<TCheckBox>("Check", TBounds{8, 8, 100, 17}, "check", false);
  Radio1 = Page1->Add<TRadioButton>("Radio1", TBounds{8, 32, 100, 17}, "one", true);
  Radio2 = Page1->Add<TRadioButton>("Radio2", TBounds{8, 56, 140, 17}, "two", false);
  Combo = Page1->Add<TComboBox>("Combo", TBounds{96, 54, 137, 21},
                                std::vector<std::string>{"a", "b", "c"}, 0);
  Spin = Page1->Add<TCSpinEdit>("Spin", TBounds{250, 8, 89, 22}, 0, 10, 2, 4);
  Edit = Page1->Add<TEdit>("Edit", TBounds{8, 88, 257, 21});
  Caption = Page1->Add<TLabel>("Caption", 8, 120, "caption");
  Group = Page1->Add<TGroupBox>("Group", TBounds{8, 140, 385, 60}, "group");
  Bar = Page2->Add<TTrackBar>("Bar", TBounds{8, 8, 150, 25}, 0, 20, 5, false);
  Notes = Page2->Add<TMemo>("Notes", TBounds{8, 40, 200, 60},
                            std::vector<std::string>{"first line", "second line"});
  Box = Page2->Add<TPaintBox>("Box", TBounds{220, 40, 100, 100});
  List = Page2->Add<TListBox>("List", TBounds{8, 110, 200, 60});
  Narrow = Add<TButton>("Narrow", TBounds{216, 328, 193, 38}, "narrow");
  Wide = Add<TButton>("Wide", TBounds{0, 328, 409, 38}, "WIDE");
  Status = Add<TStatusBar>("Status", TBounds{0, 366, 409, 19});
  Pages->TabOrder = 0;
  Wide->TabOrder = 1;
  Narrow->TabOrder = 2;
  Status->TabOrder = 3;

  const auto record = [this](TControl* sender) { events.push_back(sender->Name()); };
  Check->OnClick = Radio1->OnClick = Radio2->OnClick = record;
  Combo->OnChange = Spin->OnChange = Pages->OnChange = List->OnChange = record;
  Wide->OnClick = Narrow->OnClick = record;
}

namespace {

using TEvents = std::vector<std::string>;

// A control's name in a failure's message (an address would say nothing).
std::string NameOf(const TControl* control) {
  return control ? control->Name() : "none";
}

void CheckBox(TCheckForm& f, IBackendDriver& d) {
  EXPECT_EQ(d.Shown(*f.Check), "unchecked");
  f.Check->SetChecked(true);
  EXPECT_EQ(d.Shown(*f.Check), "checked");
  EXPECT_TRUE(f.events.empty());
  d.Click(*f.Check);
  EXPECT_FALSE(f.Check->Checked());
  EXPECT_EQ(d.Shown(*f.Check), "unchecked");
  EXPECT_EQ(f.events, TEvents{"Check"});
  f.Check->SetEnabled(false);
  EXPECT_FALSE(d.Enabled(*f.Check));
  d.Click(*f.Check);
  EXPECT_EQ(d.Shown(*f.Check), "unchecked");
  EXPECT_EQ(f.events.size(), 1u);
}

// The model keeps the buttons of a parent exclusive, whatever the toolkit would do.
void RadioButton(TCheckForm& f, IBackendDriver& d) {
  EXPECT_EQ(d.Shown(*f.Radio1), "checked");
  d.Click(*f.Radio2);
  EXPECT_TRUE(f.Radio2->Checked());
  EXPECT_FALSE(f.Radio1->Checked());
  EXPECT_EQ(d.Shown(*f.Radio2), "checked");
  EXPECT_EQ(d.Shown(*f.Radio1), "unchecked");
  d.Click(*f.Radio2);  // the checked one stays checked
  EXPECT_EQ(d.Shown(*f.Radio2), "checked");
  EXPECT_EQ(f.events, (TEvents{"Radio2", "Radio2"}));
  f.Radio1->SetChecked(true);
  EXPECT_EQ(d.Shown(*f.Radio1), "checked");
  EXPECT_EQ(d.Shown(*f.Radio2), "unchecked");
}

// The list's change event is a user's pick only, never a change from code.
void ComboBox(TCheckForm& f, IBackendDriver& d) {
  EXPECT_EQ(d.Shown(*f.Combo), "a");
  f.Combo->ClearItems();
  f.Combo->AddItems({"p", "q", "r"});
  f.Combo->SetItemIndex(2);
  EXPECT_EQ(d.Shown(*f.Combo), "r");
  EXPECT_TRUE(f.events.empty());
  d.PressKey(*f.Combo, TKey::Up);
  EXPECT_EQ(f.Combo->ItemIndex(), 1);
  EXPECT_EQ(d.Shown(*f.Combo), "q");
  EXPECT_EQ(f.events, TEvents{"Combo"});
}

// Steps of the model's increment, clamped; no change, no event.
void SpinEdit(TCheckForm& f, IBackendDriver& d) {
  EXPECT_EQ(d.Shown(*f.Spin), "4");
  f.Spin->SetValue(7);
  EXPECT_EQ(d.Shown(*f.Spin), "7");
  d.PressKey(*f.Spin, TKey::Up);
  EXPECT_EQ(f.Spin->Value(), 9);
  d.PressKey(*f.Spin, TKey::Up);
  d.PressKey(*f.Spin, TKey::Up);
  EXPECT_EQ(f.Spin->Value(), 10);
  EXPECT_EQ(d.Shown(*f.Spin), "10");
  d.PressKey(*f.Spin, TKey::Down);
  EXPECT_EQ(d.Shown(*f.Spin), "8");
  d.ClickArrow(*f.Spin, false);
  EXPECT_EQ(f.Spin->Value(), 6);
  d.ClickArrow(*f.Spin, true);
  EXPECT_EQ(d.Shown(*f.Spin), "8");
  EXPECT_EQ(f.events, TEvents(5, "Spin"));
}

void Edit(TCheckForm& f, IBackendDriver& d) {
  f.Edit->SetText("/maps/a.map");
  EXPECT_EQ(d.Shown(*f.Edit), "/maps/a.map");
  d.Type(*f.Edit, "dm.map");
  EXPECT_EQ(f.Edit->Text(), "dm.map");
  EXPECT_EQ(d.Shown(*f.Edit), "dm.map");
}

// A button's click runs its event; a disabled one's does not.
void Button(TCheckForm& f, IBackendDriver& d) {
  EXPECT_EQ(d.Shown(*f.Wide), "WIDE");
  d.Click(*f.Wide);
  f.Wide->SetCaption("LAUNCH!");
  EXPECT_EQ(d.Shown(*f.Wide), "LAUNCH!");
  f.Narrow->SetEnabled(false);
  EXPECT_FALSE(d.Enabled(*f.Narrow));
  d.Click(*f.Narrow);
  EXPECT_EQ(f.events, TEvents{"Wide"});
  f.SetEnabled(false);  // the whole window
  EXPECT_FALSE(d.Enabled(f));
}

void Texts(TCheckForm& f, IBackendDriver& d) {
  EXPECT_EQ(d.Shown(*f.Caption), "caption");
  f.Caption->SetCaption("a much longer caption");
  EXPECT_EQ(d.Shown(*f.Caption), "a much longer caption");
  EXPECT_EQ(NameOf(d.ControlAt(*f.Page1, 8 + 100, 120 + 5)), "Caption") << "the label grew";
  EXPECT_EQ(d.Shown(*f.Group), "group");
  f.Page2->SetCaption("map");
  EXPECT_EQ(d.Shown(*f.Page2), "map") << "its tab";
  f.Status->SetPanelText("Editing map");
  EXPECT_EQ(d.Shown(*f.Status), "Editing map");
  EXPECT_EQ(d.Shown(f), "Backend checks");
  f.SetCaption("Zeb-Kin Setup");
  EXPECT_EQ(d.Shown(f), "Zeb-Kin Setup");
}

// A page pick by the user fires the event; one from code shows without it.
void PageControl(TCheckForm& f, IBackendDriver& d) {
  EXPECT_EQ(d.Shown(*f.Pages), "0");
  d.ClickTab(*f.Pages, 1);
  EXPECT_EQ(f.Pages->ActivePageIndex(), 1);
  EXPECT_EQ(f.events, TEvents{"Pages"});
  f.Pages->SetActivePageIndex(0);
  EXPECT_EQ(d.Shown(*f.Pages), "0");
  EXPECT_EQ(f.events.size(), 1u);
}

// The second page's controls show what the model was given before the page was first shown.
void PageShownLate(TCheckForm& f, IBackendDriver& d) {
  f.Bar->SetPosition(12);
  f.Pages->SetActivePageIndex(1);
  EXPECT_EQ(d.Shown(*f.Bar), "12");
  EXPECT_EQ(d.Shown(*f.Notes), "first line\nsecond line");
  d.PressKey(*f.Bar, TKey::Right);
  EXPECT_EQ(f.Bar->Position(), 13);
  EXPECT_EQ(d.Shown(*f.Bar), "13");
  f.Bar->SetPosition(99);  // clamped
  EXPECT_EQ(d.Shown(*f.Bar), "20");
}

// Tab walks the layer's focus chain round its end, Shift+Tab back; a disabled control is
// passed by.
void FocusOrder(TCheckForm& f, IBackendDriver& d) {
  f.Radio1->SetEnabled(false);
  const std::vector<const TControl*> chain = {f.Pages, f.Check, f.Radio2, f.Combo,
                                              f.Spin,  f.Edit,  f.Wide,   f.Narrow};
  d.Focus(*f.Pages);
  std::vector<std::string> walked;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    walked.push_back(NameOf(d.Focused()));
    d.PressTab(false, false);
  }
  std::vector<std::string> expected;
  for (const TControl* c : chain) expected.push_back(c->Name());
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(NameOf(d.Focused()), "Pages") << "round the end";
  d.PressTab(true, false);
  EXPECT_EQ(NameOf(d.Focused()), "Narrow");
  d.PressTab(true, false);
  EXPECT_EQ(NameOf(d.Focused()), "Wide");
}

// Ctrl+Tab and Ctrl+Shift+Tab change the page wherever the focus is, round the ends.
void CtrlTab(TCheckForm& f, IBackendDriver& d) {
  d.Focus(*f.Wide);
  d.PressTab(false, true);
  EXPECT_EQ(f.Pages->ActivePageIndex(), 1);
  EXPECT_EQ(d.Shown(*f.Pages), "1");
  d.PressTab(true, true);
  d.PressTab(true, true);
  EXPECT_EQ(f.Pages->ActivePageIndex(), 1);
  EXPECT_EQ(d.Shown(*f.Pages), "1");
  EXPECT_EQ(f.events, (TEvents{"Pages", "Pages", "Pages"}));
  EXPECT_EQ(NameOf(d.Focused()), "Wide") << "the focus stays";
}

// A later sibling lies above an earlier one: the mouse hits the wide button over the narrow
// one, and the list over the end of the radio button's caption.
void Stacking(TCheckForm& f, IBackendDriver& d) {
  for (const int x : {4, 220, 300, 404}) EXPECT_EQ(NameOf(d.ControlAt(f, x, 347)), "Wide") << x;
  EXPECT_EQ(NameOf(d.ControlAt(*f.Page1, 120, 64)), "Combo");
  EXPECT_EQ(NameOf(d.ControlAt(*f.Page1, 20, 64)), "Radio2");
  d.Click(*f.Wide);
  EXPECT_EQ(f.events, TEvents{"Wide"});
}

// Ground, dots, lines, texts, each over the one before.
void Drawing(TCheckForm& f, IBackendDriver& d) {
  TDrawing drawing;
  drawing.Ground = 0x102030;
  drawing.Dots.push_back({{30, 30}, 10, 0x00FF00});
  drawing.Lines.push_back({{10, 30}, {90, 30}, 0xFF0000, 3});
  f.Box->SetDrawing(drawing);
  f.Pages->SetActivePageIndex(1);
  EXPECT_EQ(d.PixelAt(*f.Box, 80, 80), 0x102030u) << "the ground";
  EXPECT_EQ(d.PixelAt(*f.Box, 30, 23), 0x00FF00u) << "the dot";
  EXPECT_EQ(d.PixelAt(*f.Box, 30, 30), 0xFF0000u) << "the line over the dot";
  EXPECT_EQ(d.PixelAt(*f.Box, 70, 30), 0xFF0000u) << "the line";

  drawing.Ground = 0x000000;
  f.Box->SetDrawing(drawing);
  EXPECT_EQ(d.PixelAt(*f.Box, 80, 80), 0x000000u) << "painted again";
}

// Items added later keep the pick; Up and Down step it as the user's pick, each with its event,
// and stop at the ends; a pick from code fires nothing.
void ListBox(TCheckForm& f, IBackendDriver& d) {
  f.Pages->SetActivePageIndex(1);
  f.List->AddItems({"E1L1", "dm.map"});
  f.List->SetItemIndex(0);
  EXPECT_EQ(d.Shown(*f.List), "E1L1");
  f.List->AddItems({"ctf.map"});
  EXPECT_EQ(d.Shown(*f.List), "E1L1");
  EXPECT_TRUE(f.events.empty());
  d.PressKey(*f.List, TKey::Down);
  EXPECT_EQ(f.List->ItemIndex(), 1);
  d.PressKey(*f.List, TKey::Down);
  d.PressKey(*f.List, TKey::Down);
  EXPECT_EQ(f.List->ItemIndex(), 2);
  EXPECT_EQ(d.Shown(*f.List), "ctf.map");
  d.PressKey(*f.List, TKey::Up);
  EXPECT_EQ(d.Shown(*f.List), "dm.map");
  EXPECT_EQ(f.events, TEvents(3, "List"));
  f.List->ClearItems();
  f.List->AddItems({"other.map"});
  EXPECT_EQ(d.Shown(*f.List), "");
}

// Lets the window handle its events for up to two seconds, until done says so.
template <typename Done>
void HandleEventsUntil(TForm& form, Done done) {
  for (int i = 0; i < 400 && !done(); ++i) {
    form.ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Work between events runs a slice at a time, to its end, and the window's events are handled
// between the slices.
void WorkBetweenEvents(TCheckForm& f, IBackendDriver& d) {
  int slices = 0;
  f.SetIdleWork([&] { return ++slices < 5; });
  HandleEventsUntil(f, [&] { return !f.HasIdleWork(); });
  EXPECT_EQ(slices, 5);
  EXPECT_FALSE(f.HasIdleWork());

  f.SetIdleWork([&] { return ++slices > 0; });  // without an end
  d.Click(*f.Wide);
  HandleEventsUntil(f, [&] { return slices > 10; });
  EXPECT_EQ(f.events, TEvents{"Wide"});
  EXPECT_GT(slices, 10);
  f.SetIdleWork(nullptr);
  const int stopped = slices;
  HandleEventsUntil(f, [] { return false; });
  EXPECT_EQ(slices, stopped);
}

}  // namespace

const std::vector<TBackendCheck>& BackendChecks() {
  static const std::vector<TBackendCheck> checks = {
      {"CheckBox", CheckBox},
      {"RadioButton", RadioButton},
      {"ComboBox", ComboBox},
      {"SpinEdit", SpinEdit},
      {"Edit", Edit},
      {"Button", Button},
      {"Texts", Texts},
      {"PageControl", PageControl},
      {"PageShownLate", PageShownLate},
      {"FocusOrder", FocusOrder},
      {"CtrlTab", CtrlTab},
      {"Stacking", Stacking},
      {"Drawing", Drawing},
      {"ListBox", ListBox},
      {"WorkBetweenEvents", WorkBetweenEvents},
  };
  return checks;
}

}  // namespace zk::test
