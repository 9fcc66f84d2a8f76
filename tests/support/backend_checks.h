#pragma once
// One table of checks that every window backend passes, run against its real window (Qt
// offscreen, Win32 under wine): for each control kind, a value set from the model shows in the
// real control, and a user's change comes back as the model's value and event; and the window's
// rules: the focus order, Ctrl+Tab, the stacking order, a page shown late, a drawing painted.
//
// A backend's test supplies a driver that reads and works the real controls as a player would.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "widgets/controls.h"

namespace zk::test {

// A form with one control of each kind on two pages, and a strip like LAUNCH!'s: the wide
// button lies over the narrow one (added later) and takes the focus before it (tab order).
struct TCheckForm : TForm {
  TCheckForm();
  TPageControl* Pages;
  TTabSheet* Page1;
  TTabSheet* Page2;
  TCheckBox* Check;
  TRadioButton* Radio1;
  TRadioButton* Radio2;
  TComboBox* Combo;  // over the end of Radio2's caption
  TCSpinEdit* Spin;
  TEdit* Edit;
  TLabel* Caption;
  TGroupBox* Group;
  // The second page's: a backend may make them only once the page shows.
  TTrackBar* Bar;
  TMemo* Notes;
  TPaintBox* Box;
  TListBox* List;
  TButton* Narrow;
  TButton* Wide;  // over Narrow
  TStatusBar* Status;
  // The senders of the design's events, in order.
  std::vector<std::string> events;
};

enum class TKey { Up, Down, Right };

class IBackendDriver {
 public:
  virtual ~IBackendDriver() = default;
  // What the real control shows: "checked" or "unchecked" for a check box or radio button, the
  // picked item for a list, the number for a track bar, a spin edit or a page control (its
  // page's index), the lines joined by "\n" for a memo, its tab's text for a page, the title for
  // the window, the text for every other kind.
  virtual std::string Shown(const TControl& control) = 0;
  virtual bool Enabled(const TControl& control) = 0;
  // A player's actions on the real controls.
  virtual void Click(const TControl& button) = 0;  // a button, check box or radio button
  virtual void PressKey(const TControl& control, TKey key) = 0;
  virtual void ClickArrow(const TCSpinEdit& spin, bool up) = 0;
  virtual void Type(const TEdit& edit, const std::string& text) = 0;  // in place of its text
  virtual void ClickTab(const TPageControl& pages, int index) = 0;
  virtual void PressTab(bool shift, bool ctrl) = 0;  // wherever the focus is
  virtual void Focus(const TControl& control) = 0;
  virtual const TControl* Focused() = 0;
  // The control the mouse hits at a point of `container`'s client area, in design pixels: the
  // deepest one, or the container itself.
  virtual const TControl* ControlAt(const TControl& container, int x, int y) = 0;
  // The colour (0xRRGGBB) on the screen at a point of a paint box, in the drawing's pixels.
  virtual std::uint32_t PixelAt(const TPaintBox& box, int x, int y) = 0;
};

struct TBackendCheck {
  const char* Name;
  void (*Run)(TCheckForm& form, IBackendDriver& driver);
};

// The table; each backend's test runs every row on a new form and window.
const std::vector<TBackendCheck>& BackendChecks();

// Runs a row on a new form and a new window of the backend's driver.
template <typename TDriver>
class TBackendChecks : public ::testing::TestWithParam<TBackendCheck> {
 protected:
  void RunCheck() {
    TCheckForm form;
    TDriver driver(form);
    GetParam().Run(form, driver);
  }
};

// A row shows as its name in gtest's messages.
inline void PrintTo(const TBackendCheck& check, std::ostream* out) {
  *out << check.Name;
}

inline std::string CheckName(const ::testing::TestParamInfo<TBackendCheck>& info) {
  return info.param.Name;
}

}  // namespace zk::test
