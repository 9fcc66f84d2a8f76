// The map page: the chosen level as the map edit will prepare it, drawn when the page is shown
// and again when the choice changes while it is.

#include "mapview/mapdrawing.h"
#include "ui/mainform.h"
#include "ui/options.h"

namespace zk {

namespace {

// The user map's file name without its folders.
std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void TForm1::RefreshMapPage() {
  if (!PageControl1->IsActivePage(TabSheet6)) return;
  const TMapChoice choice = ReadMapChoice(*this);
  const std::string title = choice.GameLevel ? ComboBox4->Text() : FileNameOf(choice.UserMapFile);
  const TBounds& page = PaintBox1->Bounds();
  TMapDrawing drawing = DrawMap(choice, title, GameDir, page.Width, page.Height);
  PaintBox1->SetDrawing(std::move(drawing));
}

}  // namespace zk
