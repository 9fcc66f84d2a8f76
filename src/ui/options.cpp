#include "ui/options.h"

#include "ui/levels.h"
#include "ui/mainform.h"

namespace zk {

namespace {

// Reading copies a control's state into its value, applying copies the value into the control.
struct TReading {
  void operator()(const TCSpinEdit* c, int& v) const { v = c->Value(); }
  void operator()(const TTrackBar* c, int& v) const { v = c->Position(); }
  void operator()(const TCheckBox* c, bool& v) const { v = c->Checked(); }
};
struct TApplying {
  void operator()(TCSpinEdit* c, int v) const { c->SetValue(v); }
  void operator()(TTrackBar* c, int v) const { c->SetPosition(v); }
  void operator()(TCheckBox* c, bool v) const { c->SetChecked(v); }
};

// Every bot setting beside the control that shows it: one list for both ways. The sliders go by
// the window's slider table, in the order of SliderEntries().
template <typename Form, typename Visit>
void ForEachBotSetting(Form& f, TBotSettings& s, Visit visit) {
  visit(f.CSpinEdit3, s.RespawnTime);
  visit(f.CSpinEdit4, s.MaxHealth);
  visit(f.CheckBox1, s.RespawnBots);
  visit(f.CheckBox2, s.UseExpander);
  visit(f.CheckBox3, s.UseJetpack);
  visit(f.CheckBox4, s.Dodge);
  visit(f.CheckBox5, s.UseMedikit);
  visit(f.CheckBox6, s.UsePipebombs);
  for (int i = 0; i < kSliderCount; ++i)
    visit(f.SliderTable[static_cast<std::size_t>(i)], SliderEntries()[i].Field(s));
}

}  // namespace

TBotSettings ReadBotSettings(const TForm1& form) {
  TBotSettings settings;
  ForEachBotSetting(form, settings, TReading{});
  return settings;
}

void ApplyBotSettings(TForm1& form, const TBotSettings& settings) {
  TBotSettings values = settings;  // the sliders' fields are reached by reference
  ForEachBotSetting(form, values, TApplying{});
  form.FollowExpanderChoice();
}

TMapChoice ReadMapChoice(const TForm1& form) {
  TMapChoice choice;
  choice.GameLevel = form.RadioButton2->Checked();
  choice.Episode = form.ComboBox3->ItemIndex();
  choice.Level = form.ComboBox4->ItemIndex();
  choice.UserMapFile = form.Edit1->Text();
  choice.BotCount = form.CSpinEdit1->Value();
  // Item 0 is "No monsters"; no pick counts the same.
  choice.RemoveMonsters = form.ComboBox2->ItemIndex() <= 0;
  return choice;
}

void ApplyMapChoice(TForm1& form, const TMapChoice& choice) {
  form.RadioButton1->SetChecked(!choice.GameLevel);
  form.RadioButton2->SetChecked(choice.GameLevel);
  form.ComboBox3->SetItemIndex(choice.Episode);
  form.ComboBox4->ClearItems();
  form.ComboBox4->AddItems(LevelNames(choice.Episode));
  form.ComboBox4->SetItemIndex(choice.Level);
  form.Edit1->SetText(choice.UserMapFile);
  form.CSpinEdit1->SetValue(choice.BotCount);
  // RemoveMonsters follows the monster difficulty, a game option.
}

TGameOptions ReadGameOptions(const TForm1& form) {
  TGameOptions options;
  options.Skill = form.ComboBox2->ItemIndex();
  options.RecordDemo = form.CheckBox11->Checked();
  options.PlayerBots = form.CSpinEdit2->Value();
  options.Reincarnation = form.CheckBox12->Checked();
  options.RespawnMonsters = form.CheckBox7->Checked();
  options.RespawnItems = form.CheckBox8->Checked();
  options.AllWeapons = form.CheckBox9->Checked();
  options.AllItems = form.CheckBox10->Checked();
  return options;
}

void ApplyGameOptions(TForm1& form, const TGameOptions& options) {
  form.ComboBox2->SetItemIndex(options.Skill);
  form.CheckBox11->SetChecked(options.RecordDemo);
  form.CSpinEdit2->SetValue(options.PlayerBots);
  form.CheckBox12->SetChecked(options.Reincarnation);
  form.CheckBox7->SetChecked(options.RespawnMonsters);
  form.CheckBox8->SetChecked(options.RespawnItems);
  form.CheckBox9->SetChecked(options.AllWeapons);
  form.CheckBox10->SetChecked(options.AllItems);
}

TLastMatch ReadLastMatch(const TForm1& form) {
  return {ReadMapChoice(form), ReadGameOptions(form), form.CheckBox7->Tag != 0};
}

void ApplyLastMatch(TForm1& form, const TLastMatch& match) {
  const auto within = [](int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
  };
  TMapChoice map = match.Map;
  // A level counts within its episode: without the episode it says nothing.
  if (!within(map.Episode, EpisodeNames().size())) map.Episode = map.Level = 0;
  if (!within(map.Level, LevelNames(map.Episode).size())) map.Level = 0;
  ApplyMapChoice(form, map);

  TGameOptions game = match.Game;
  if (!within(game.Skill, form.ComboBox2->Items().size())) game.Skill = 0;
  ApplyGameOptions(form, game);
  // "respawn monsters" only counts while there are monsters; otherwise it keeps its state aside.
  TCheckBox& respawn = *form.CheckBox7;
  respawn.Tag = match.RespawnMonstersKept ? 1 : 0;
  respawn.SetEnabled(game.Skill != 0);
  if (game.Skill == 0) respawn.SetChecked(false);
}

TRunOptions ReadRunOptions(const TForm1& form) {
  return {ReadMapChoice(form), ReadGameOptions(form), ReadBotSettings(form)};
}

}  // namespace zk
