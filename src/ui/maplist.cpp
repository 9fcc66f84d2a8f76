// The map page's list of maps: the game's levels and the player's own maps, each with the starts
// that take a bot. Nothing of it runs at start-up: the list is read when the page is first shown,
// and again when it is shown after the game folder changed, a slice at a time between the
// window's events. A pick makes the map choice as the level pickers or Browse would.

#include "ui/maplist.h"

#include "ui/levels.h"
#include "ui/mainform.h"
#include "ui/options.h"

namespace zk {

namespace {

// The longest the window waits for a slice of the list: well within the time it must answer in.
constexpr auto kSlice = std::chrono::milliseconds(20);

std::vector<std::vector<std::string>> AllLevelNames() {
  std::vector<std::vector<std::string>> names;
  names.reserve(EpisodeNames().size());
  for (int episode = 0; episode < static_cast<int>(EpisodeNames().size()); ++episode)
    names.push_back(LevelNames(episode));
  return names;
}

}  // namespace

std::string MapListText(const TMapListEntry& entry) {
  const std::string text = entry.Name + ": ";
  if (!entry.Readable()) return text + entry.Reason();
  if (entry.RefusedByGame())
    return text + entry.Reason() + " (" + std::to_string(entry.Starts) + ")";
  if (entry.BotStarts == 0) return text + "no starts for bots";
  return text + std::to_string(entry.BotStarts) + (entry.BotStarts == 1 ? " start" : " starts") +
         " for bots";
}

void TForm1::ShowMapList() {
  if (!PageControl1->IsActivePage(TabSheet6)) return;
  if (!mapScan_ || (mapScan_->Done() && mapScan_->Changed())) {
    mapScan_ = std::make_unique<TMapScan>(GameDir, AllLevelNames());
    ListBox1->ClearItems();
    SetIdleWork([this] { return ReadMapListOn(); });
  }
  PickListedChoice();
}

bool TForm1::ReadMapListOn() {
  if (!mapScan_) return false;
  const std::size_t before = mapScan_->Entries().size();
  const bool more = mapScan_->Step(TMapScan::TClock::now() + kSlice);
  const std::vector<TMapListEntry>& entries = mapScan_->Entries();
  std::vector<std::string> added;
  for (std::size_t i = before; i < entries.size(); ++i) added.push_back(MapListText(entries[i]));
  if (!added.empty()) ListBox1->AddItems(added);
  if (ListBox1->ItemIndex() < 0) PickListedChoice();
  return more;
}

// The entry of the map choice, when it is listed.
void TForm1::PickListedChoice() {
  if (!mapScan_) return;
  const TMapChoice choice = ReadMapChoice(*this);
  const std::string identity = choice.GameLevel ? std::string() : MapIdentity(choice.UserMapFile);
  const std::vector<TMapListEntry>& entries = mapScan_->Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TMapListEntry& e = entries[i];
    const bool chosen = choice.GameLevel
                            ? e.GameLevel && e.Episode == choice.Episode && e.Level == choice.Level
                            : !e.GameLevel && !choice.UserMapFile.empty() && e.Identity == identity;
    if (chosen) {
      ListBox1->SetItemIndex(static_cast<int>(i));
      return;
    }
  }
  ListBox1->SetItemIndex(-1);
}

void TForm1::ListBox1Change(TControl*) {
  const int index = ListBox1->ItemIndex();
  if (!mapScan_ || index < 0 || index >= static_cast<int>(mapScan_->Entries().size())) return;
  const TMapListEntry& entry = mapScan_->Entries()[static_cast<std::size_t>(index)];
  // As the level pickers leave the path and Browse leaves the picks.
  TMapChoice choice = ReadMapChoice(*this);
  choice.GameLevel = entry.GameLevel;
  if (entry.GameLevel) {
    choice.Episode = entry.Episode;
    choice.Level = entry.Level;
  } else {
    choice.UserMapFile = entry.Path;
  }
  ApplyMapChoice(*this, choice);
  RefreshMapPage();
}

}  // namespace zk
