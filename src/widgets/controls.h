#pragma once
// The window's control kinds as plain models: what the launcher's logic reads and writes, and
// the behaviour it relies on (clamping, exclusive radio buttons, a change event only on a
// user's pick). No toolkit here: a backend realises each model as a native widget and keeps
// both in step through the control's peer.
//
// Two ways in, as with a real toolkit:
// - from code (Set...): the model changes, the peer shows it, no event fires;
// - from the user (User...): what a backend calls when the player acts on the widget; the model
//   changes and the control's event fires, as the design binds it.
//
// The rules that are the same on every platform live here, so that a backend only realises
// the controls and binds them: the focus order and what Tab and Ctrl+Tab do, the stacking order
// (a later sibling lies above an earlier one), which page is shown, the window's font family,
// how far a check box widens for its caption, the slider's thumb, the guard that keeps an
// event's exception out of the toolkit's loop, and when a close asked for from code is carried
// out. (The order in which a drawing is painted is in drawing.h.)

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/drawing.h"

namespace zk {

class TControl;

// A backend's side of one control.
class IControlPeer {
 public:
  virtual ~IControlPeer() = default;
  // The model was changed from code: show its state now, without firing any event.
  virtual void Sync() = 0;
  // Paint at once, without waiting for the event loop (progress texts during a long step).
  virtual void Repaint() {}
};

// The events bound in the design: the control that raised it is the sender.
using TNotifyEvent = std::function<void(TControl* Sender)>;

struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// 0xRRGGBB, or the platform's default colour.
inline constexpr std::uint32_t kDefaultColor = 0xFFFFFFFFu;
inline constexpr std::uint32_t kRed = 0xFF0000u;

// How a control's text differs from its parent's font: bold, a pixel height of its own
// (0 keeps the parent's), a colour of its own.
struct TFontTraits {
  bool Bold = false;
  int PixelSize = 0;
  std::uint32_t Color = kDefaultColor;
};

enum class TControlKind {
  Form,
  PageControl,
  TabSheet,
  GroupBox,
  Label,
  TrackBar,
  SpinEdit,
  CheckBox,
  RadioButton,
  ComboBox,
  Edit,
  Memo,
  Button,
  StatusBar,
  PaintBox,
  ListBox,
};

// A control: its kind, its component name, its parent (which owns it), its place in the
// parent's client area, its caption and its states. Children are kept in design order.
class TControl {
 public:
  TControl(TControlKind kind, std::string name, TControl* parent, TBounds bounds,
           std::string caption = {});
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  TControl* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<TControl>>& Children() const { return children_; }

  const TBounds& Bounds() const { return bounds_; }
  void SetBounds(const TBounds& bounds);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  const TFontTraits& Font() const { return font_; }
  void SetFont(const TFontTraits& font);
  // The place among its siblings in the keyboard's focus order; equal values keep design order.
  int TabOrder = 0;
  // Whether the keyboard's focus can rest on the control itself: labels, groups, pages, the
  // status bar and the window pass it on to what they hold.
  bool TakesFocus() const;
  // The children in the keyboard's focus order.
  std::vector<TControl*> ChildrenInTabOrder() const;
  // Whether the user can see the control: it and every parent visible, and on the page shown.
  bool Showing() const;

  // Creates a child of this control, owned by it, and returns it.
  template <typename T, typename... Args>
  T* Add(Args&&... args) {
    auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
    T* raw = child.get();
    children_.push_back(std::move(child));
    return raw;
  }

  // The backend's peer; null while the control is not realised (tests of the logic).
  IControlPeer* Peer() const { return peer_; }
  void SetPeer(IControlPeer* peer) { peer_ = peer; }

 protected:
  // Tells the peer that the model changed from code.
  void Changed();
  // Runs a user's event under the window's guard (TForm::RunEvent).
  void Fire(const TNotifyEvent& event);

 private:
  const TControlKind kind_;
  const std::string name_;
  TControl* const parent_;
  std::vector<std::unique_ptr<TControl>> children_;
  TBounds bounds_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  TFontTraits font_;
  IControlPeer* peer_ = nullptr;
};

// The controls the keyboard's focus walks through, in order: depth first, siblings in their tab
// order, only those the user can reach (showing and enabled, the parents too).
std::vector<TControl*> FocusChain(const TControl& root);

// The parent's children from the bottom of the stack to the top: a later sibling in design order
// lies above an earlier one, as the design's overlaps assume (LAUNCH! over "generate map").
std::vector<TControl*> StackingOrder(const TControl& parent);

// The family the window's text is shown in: the design's where the system has it, else a sans
// serif of the same widths that it has; empty when it has none of them, and the backend takes a
// font of its own.
std::string ChooseFontFamily(const std::string& design,
                             const std::function<bool(const std::string&)>& installed);

// A horizontal slider. A position set from code or by the user is clamped to Min..Max.
class TTrackBar : public TControl {
 public:
  TTrackBar(TControl* parent, std::string name, TBounds bounds, int min, int max, int position,
            bool ticks);
  int Position() const { return position_; }
  void SetPosition(int position);
  int Min() const { return min_; }
  int Max() const { return max_; }
  bool Ticks() const { return ticks_; }  // one mark per step
  static constexpr int ThumbLength = 10;
  int Tag = 0;

  void UserSetPosition(int position) { SetPosition(position); }

 private:
  int min_;
  int max_;
  int position_;
  bool ticks_;
};

// A number field that cannot be typed into: the arrows and the Up and Down keys change it by
// Increment. A value outside MinValue..MaxValue is clamped, except that equal bounds mean no
// bounds at all.
class TCSpinEdit : public TControl {
 public:
  TCSpinEdit(TControl* parent, std::string name, TBounds bounds, int minValue, int maxValue,
             int increment, int value);
  int Value() const { return value_; }
  void SetValue(int value);
  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }
  int Increment() const { return increment_; }
  bool Bounded() const { return minValue_ != maxValue_; }

  // One step up (+1) or down (-1) by Increment; an unbounded field stops at the int range. The
  // change event runs when the value changed.
  void UserStep(int direction);
  TNotifyEvent OnChange;

 private:
  int Clamp(long long value) const;
  int minValue_;
  int maxValue_;
  int increment_;
  int value_;
};

class TCheckBox : public TControl {
 public:
  TCheckBox(TControl* parent, std::string name, TBounds bounds, std::string caption, bool checked);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  int Tag = 0;
  TNotifyEvent OnClick;

  // The width that shows the caption, when the box, its gap and the caption's text take needed
  // pixels in the backend's font: the design's width where that is enough, else as wide as
  // needed and the parent leaves room for (the design's widths were made for a narrower font).
  int WidthForCaption(int needed) const;

  // A click toggles the box, then its click event runs. Ignored while disabled.
  void UserClick();

 private:
  bool checked_;
};

// Radio buttons that share a parent exclude each other: checking one unchecks the others.
class TRadioButton : public TControl {
 public:
  TRadioButton(TControl* parent, std::string name, TBounds bounds, std::string caption,
               bool checked);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  TNotifyEvent OnClick;

  // Checks the button and runs its click event. Ignored while disabled.
  void UserClick();

 private:
  bool checked_;
};

// What the two lists share: their items and the one picked. Their change event runs on a
// user's pick, never when code changes the items or the pick.
class TItemList : public TControl {
 public:
  const std::vector<std::string>& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }           // -1 when nothing is picked
  void SetItemIndex(int index);                          // out of range: nothing picked
  std::string Text() const;                              // the picked item's text, or empty
  void ClearItems();                                     // nothing picked afterwards
  void AddItems(const std::vector<std::string>& items);  // the pick stays on its item
  TNotifyEvent OnChange;

 protected:
  TItemList(TControlKind kind, TControl* parent, std::string name, TBounds bounds,
            std::vector<std::string> items, int itemIndex);
  // Whether index is an item a user's pick may take now.
  bool Pickable(int index) const;

  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

// How many of the items a backend's list shows (`shown`) stay when the model holds `items`: all
// of them when the list only grew, so that only the new ones are added; none otherwise.
std::size_t KeptItems(const std::vector<std::string>& shown, const std::vector<std::string>& items);

// A pick-only drop-down list.
class TComboBox : public TItemList {
 public:
  TComboBox(TControl* parent, std::string name, TBounds bounds, std::vector<std::string> items,
            int itemIndex);
  void InsertItem(int index, const std::string& item);  // the pick stays on its item
  void DeleteItem(int index);                           // a deleted pick leaves none
  int DropDownCount = 8;

  void UserPick(int index);
};

// A list shown open, to pick from; it grows by appending, as its items are read. Up and Down
// step the pick (the backend's list does it, and reports each step as a pick).
class TListBox : public TItemList {
 public:
  TListBox(TControl* parent, std::string name, TBounds bounds);

  // A user's pick: a click on an item, or Up and Down from the pick. The change event runs when
  // the pick changed.
  void UserPick(int index);
};

class TEdit : public TControl {
 public:
  TEdit(TControl* parent, std::string name, TBounds bounds);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);

  void UserSetText(const std::string& text) { SetText(text); }

 private:
  std::string text_;
};

// Multi-line text. Invisible memos serve as fixed lists; a visible one is read-only text.
class TMemo : public TControl {
 public:
  TMemo(TControl* parent, std::string name, TBounds bounds, std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const { return lines_; }
  bool ReadOnly = true;
  bool WordWrap = true;

 private:
  std::vector<std::string> lines_;
};

class TButton : public TControl {
 public:
  TButton(TControl* parent, std::string name, TBounds bounds, std::string caption);
  TNotifyEvent OnClick;
  // Runs the click event, as a click by the user does. Ignored while disabled.
  void Click();
};

class TLabel : public TControl {
 public:
  // A label sizes itself to its caption: only its place is given.
  TLabel(TControl* parent, std::string name, int left, int top, std::string caption);
};

class TGroupBox : public TControl {
 public:
  TGroupBox(TControl* parent, std::string name, TBounds bounds, std::string caption);
};

class TTabSheet : public TControl {
 public:
  TTabSheet(TControl* parent, std::string name, std::string caption);
};

// Pages are the page control's children, in order.
class TPageControl : public TControl {
 public:
  TPageControl(TControl* parent, std::string name, TBounds bounds);
  int ActivePageIndex() const { return activePage_; }
  void SetActivePageIndex(int index);
  // The page's index among the pages, or -1.
  int IndexOf(const TControl* page) const;
  bool IsActivePage(const TControl* page) const { return IndexOf(page) == activePage_; }
  // Runs when the user picks another page.
  TNotifyEvent OnChange;

  void UserSelectPage(int index);
  // Ctrl+Tab (+1) and Ctrl+Shift+Tab (-1): the next or the previous page, round the end.
  void UserStepPage(int direction);

 private:
  int activePage_ = 0;
};

// A surface that shows a drawing, scaled with the window.
class TPaintBox : public TControl {
 public:
  TPaintBox(TControl* parent, std::string name, TBounds bounds);
  const TDrawing& Drawing() const { return drawing_; }
  void SetDrawing(TDrawing drawing);

 private:
  TDrawing drawing_;
};

// A status bar with one panel.
class TStatusBar : public TControl {
 public:
  TStatusBar(TControl* parent, std::string name, TBounds bounds);
  const std::string& PanelText() const { return panelText_; }
  // Shows at the next repaint.
  void SetPanelText(const std::string& text);
  // Paints the panel at once, without waiting for the event loop.
  void Repaint();

 private:
  std::string panelText_;
};

// The backend's side of the window itself.
class IFormPeer : public IControlPeer {
 public:
  // Closes the window as its close box does, once the event under way has been handled (it may
  // be the click of a control that goes with the window): the backend posts the request, then
  // asks the form's CloseQuery.
  virtual void Close() = 0;
  // Lets the window process its pending events (paint, input, timers).
  virtual void ProcessMessages() = 0;
  // The form has work to do between events (RunIdleWork), or has none any more.
  virtual void IdleWorkChanged() {}
};

// The window: a fixed client area, centred on the desktop at start, with close and minimise
// but no maximise; its font and colour are the ones every control starts from.
class TForm : public TControl {
 public:
  TForm(std::string name, int clientWidth, int clientHeight, std::string caption);
  std::string FontFamily = "MS Sans Serif";
  int FontPixelSize = 11;

  // Whether the window may close now; a false answer keeps it open. The backend asks it when
  // the user closes the window, and Close asks it too. It reports its own errors: it never throws.
  virtual bool CloseQuery() { return true; }
  // Closes the window through CloseQuery, once the event under way has been handled. Without a
  // backend only CloseQuery runs, at once.
  void Close();
  // Processes pending window events; nothing without a backend.
  void ProcessMessages();
  // Ctrl+Tab and Ctrl+Shift+Tab anywhere in the window: the window's page control shows the
  // next or the previous page.
  void UserStepPage(int direction);
  // Tab pressed while `focused` has the focus (null: none), with Shift (back) and Ctrl (a page
  // instead) as held. Tab and Shift+Tab answer the control of the focus chain to take the focus,
  // round the ends; with Ctrl the page changes and the answer is null, as it is when no control
  // can take the focus.
  TControl* UserTab(const TControl* focused, bool shift, bool ctrl);

  // Runs an event of the window's controls. No exception may cross the toolkit's event loop: one
  // that escapes goes to OnException (the window's default report) and the window runs on;
  // without OnException it is dropped.
  void RunEvent(const std::function<void()>& event);
  std::function<void(const std::exception_ptr&)> OnException;

  // Work done a slice at a time while the window waits for the user: the backend runs the work
  // again and again, with the window's events handled between, until it answers false. Setting
  // other work replaces it; an empty function stops it.
  void SetIdleWork(std::function<bool()> work);
  bool HasIdleWork() const { return static_cast<bool>(idleWork_); }
  // One slice (the backend calls it; tests do too). Its exception goes where an event's goes,
  // and ends the work.
  void RunIdleWork();

  IFormPeer* FormPeer() const { return formPeer_; }
  void SetFormPeer(IFormPeer* peer);

 private:
  IFormPeer* formPeer_ = nullptr;
  std::function<bool()> idleWork_;
  unsigned idleGeneration_ = 0;
};

}  // namespace zk
