/*
 * Holds each control's state as a plain model that a backend can mirror. Every setter calls
 * Changed, which asks an attached peer to Sync. The User* methods act only on an enabled control,
 * change its state, then raise its handler through Fire. Fire runs the handler inside the owning
 * form's RunEvent, so exceptions go to OnException. The programmatic setters never raise a
 * handler. Free functions build the keyboard focus chain and the stacking order from the control
 * tree, and the form runs idle work one slice at a time.
 */
#include "widgets/controls.h"

#include <algorithm>
#include <climits>

namespace zk {

TControl::TControl(TControlKind kind, std::string name, TControl* parent, TBounds bounds,
                   std::string caption)
    : kind_(kind),
      name_(std::move(name)),
      parent_(parent),
      bounds_(bounds),
      caption_(std::move(caption)) {}

TControl::~TControl() = default;

void TControl::Changed() {
  // Without a peer, as when no backend is attached, only the model's state changes.
  if (peer_) peer_->Sync();
}

void TControl::Fire(const TNotifyEvent& event) {
  if (!event) return;
  // Climbs to the root control. Only a form root catches the handler's exceptions; a control with
  // no form above it calls its handler directly, so anything the handler throws reaches the
  // caller.
  const TControl* root = this;
  while (root->Parent()) root = root->Parent();
  if (root->Kind() == TControlKind::Form)
    const_cast<TForm*>(static_cast<const TForm*>(root))->RunEvent([&] { event(this); });
  else
    event(this);
}

bool TControl::TakesFocus() const {
  // Frames, labels, the status bar and the paint box are skipped by Tab; every other kind can take
  // focus.
  switch (kind_) {
    case TControlKind::Form:
    case TControlKind::TabSheet:
    case TControlKind::GroupBox:
    case TControlKind::Label:
    case TControlKind::StatusBar:
    case TControlKind::PaintBox:
      return false;
    default:
      return true;
  }
}

std::vector<TControl*> TControl::ChildrenInTabOrder() const {
  std::vector<TControl*> children;
  for (const auto& child : children_) children.push_back(child.get());
  // A stable sort keeps the order the children were added in among equal TabOrder values.
  std::stable_sort(children.begin(), children.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder < b->TabOrder; });
  return children;
}

bool TControl::Showing() const {
  // A control shows only if every control up to the root is visible, and each tab sheet on that
  // path is the active page of its parent.
  for (const TControl* c = this; c; c = c->Parent()) {
    if (!c->Visible()) return false;
    if (c->Kind() == TControlKind::TabSheet && c->Parent() &&
        !static_cast<const TPageControl*>(c->Parent())->IsActivePage(c))
      return false;
  }
  return true;
}

namespace {

void CollectFocusable(const TControl& control, std::vector<TControl*>& chain) {
  // A hidden or disabled control drops its whole subtree. Parents come before their children,
  // giving a depth-first tab chain.
  if (!control.Visible() || !control.Enabled()) return;
  if (control.Kind() == TControlKind::TabSheet && !control.Showing()) return;
  if (control.TakesFocus()) chain.push_back(const_cast<TControl*>(&control));
  for (const TControl* child : control.ChildrenInTabOrder()) CollectFocusable(*child, chain);
}

}  // namespace

std::vector<TControl*> FocusChain(const TControl& root) {
  std::vector<TControl*> chain;
  CollectFocusable(root, chain);
  return chain;
}

std::vector<TControl*> StackingOrder(const TControl& parent) {
  std::vector<TControl*> order;
  // Unlike the focus chain, this keeps the order the children were created in, with no filtering.
  for (const auto& child : parent.Children()) order.push_back(child.get());
  return order;
}

std::string ChooseFontFamily(const std::string& design,
                             const std::function<bool(const std::string&)>& installed) {
  // Metric-compatible stand-ins keep the design's captions within their boxes.
  for (const std::string& family :
       {design, std::string("Liberation Sans"), std::string("Nimbus Sans")})
    if (installed(family)) return family;
  // An empty result means neither the design's family nor either fallback is installed.
  return {};
}

void TControl::SetBounds(const TBounds& bounds) {
  bounds_ = bounds;
  Changed();
}

void TControl::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Changed();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  Changed();
}

void TControl::SetFont(const TFontTraits& font) {
  font_ = font;
  Changed();
}

TTrackBar::TTrackBar(TControl* parent, std::string name, TBounds bounds, int min, int max,
                     int position, bool ticks)
    : TControl(TControlKind::TrackBar, std::move(name), parent, bounds),
      min_(min),
      max_(max),
      position_(std::clamp(position, min, max)),
      ticks_(ticks) {}

void TTrackBar::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  Changed();
}

TCSpinEdit::TCSpinEdit(TControl* parent, std::string name, TBounds bounds, int minValue,
                       int maxValue, int increment, int value)
    : TControl(TControlKind::SpinEdit, std::move(name), parent, bounds),
      minValue_(minValue),
      maxValue_(maxValue),
      increment_(increment),
      value_(Clamp(value)) {}

int TCSpinEdit::Clamp(long long value) const {
  // Takes a long long so that UserStep's sum cannot overflow an int: for a value of INT_MAX and an
  // increment of 1, the sum INT_MAX + 1 is clamped back to INT_MAX.
  if (Bounded()) return static_cast<int>(std::clamp<long long>(value, minValue_, maxValue_));
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void TCSpinEdit::SetValue(int value) {
  value_ = Clamp(value);
  Changed();
}

void TCSpinEdit::UserStep(int direction) {
  if (!Enabled()) return;
  const int before = value_;
  SetValue(Clamp(static_cast<long long>(value_) + static_cast<long long>(direction) * increment_));
  // The handler fires only when the value moved: a step of +1 at a maximum of 15 leaves 15 and
  // fires nothing.
  if (value_ != before) Fire(OnChange);
}

TCheckBox::TCheckBox(TControl* parent, std::string name, TBounds bounds, std::string caption,
                     bool checked)
    : TControl(TControlKind::CheckBox, std::move(name), parent, bounds, std::move(caption)),
      checked_(checked) {}

void TCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  Changed();
}

int TCheckBox::WidthForCaption(int needed) const {
  const int width = Bounds().Width;
  if (needed <= width || !Parent()) return width;
  // The box grows toward the needed width but stops 4 pixels short of the parent's right edge, and
  // it never shrinks. For a width of 100, a need of 150, a parent 200 wide and a left edge of 80,
  // the room is 116, so the result is 116.
  const int room = Parent()->Bounds().Width - Bounds().Left - 4;
  return std::max(width, std::min(needed, room));
}

void TCheckBox::UserClick() {
  if (!Enabled()) return;
  // The box toggles and the handler fires on every enabled click.
  SetChecked(!checked_);
  Fire(OnClick);
}

TRadioButton::TRadioButton(TControl* parent, std::string name, TBounds bounds, std::string caption,
                           bool checked)
    : TControl(TControlKind::RadioButton, std::move(name), parent, bounds, std::move(caption)),
      checked_(checked) {}

void TRadioButton::SetChecked(bool checked) {
  checked_ = checked;
  Changed();
  // Checking one button clears any other checked radio button with the same parent, without
  // raising its handler. Unchecking affects only this button.
  if (!checked || !Parent()) return;
  for (const auto& sibling : Parent()->Children()) {
    if (sibling.get() == this || sibling->Kind() != TControlKind::RadioButton) continue;
    auto* other = static_cast<TRadioButton*>(sibling.get());
    if (other->checked_) {
      other->checked_ = false;
      other->Changed();
    }
  }
}

void TRadioButton::UserClick() {
  if (!Enabled()) return;
  SetChecked(true);
  Fire(OnClick);
}

TItemList::TItemList(TControlKind kind, TControl* parent, std::string name, TBounds bounds,
                     std::vector<std::string> items, int itemIndex)
    : TControl(kind, std::move(name), parent, bounds), items_(std::move(items)) {
  // An initial index outside the items leaves the pick at its default.
  if (itemIndex >= 0 && itemIndex < static_cast<int>(items_.size())) itemIndex_ = itemIndex;
}

void TItemList::SetItemIndex(int index) {
  // Any index outside the list, such as a restored level beyond the episode, becomes -1, meaning
  // no pick.
  itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  Changed();
}

std::string TItemList::Text() const {
  return itemIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(itemIndex_)];
}

void TItemList::ClearItems() {
  items_.clear();
  itemIndex_ = -1;
  Changed();
}

void TItemList::AddItems(const std::vector<std::string>& items) {
  // Appending leaves the existing items' indexes, and so the pick, unchanged.
  items_.insert(items_.end(), items.begin(), items.end());
  Changed();
}

bool TItemList::Pickable(int index) const {
  return Enabled() && index >= 0 && index < static_cast<int>(items_.size());
}

std::size_t KeptItems(const std::vector<std::string>& shown,
                      const std::vector<std::string>& items) {
  // Lets a backend keep the rows it already shows when the list only grew at its end. For shown
  // [a,b] and items [a,b,c] the result is 2; for items [a,x] it is 0.
  const bool grown =
      shown.size() <= items.size() && std::equal(shown.begin(), shown.end(), items.begin());
  return grown ? shown.size() : 0;
}

TComboBox::TComboBox(TControl* parent, std::string name, TBounds bounds,
                     std::vector<std::string> items, int itemIndex)
    : TItemList(TControlKind::ComboBox, parent, std::move(name), bounds, std::move(items),
                itemIndex) {}

void TComboBox::InsertItem(int index, const std::string& item) {
  // An index outside the list inserts at the nearest end. The pick shifts to stay on the same
  // item: with the pick at 2, inserting at 1 or 2 moves it to 3.
  index = std::clamp(index, 0, static_cast<int>(items_.size()));
  items_.insert(items_.begin() + index, item);
  if (itemIndex_ >= index) ++itemIndex_;
  Changed();
}

void TComboBox::DeleteItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  items_.erase(items_.begin() + index);
  // Deleting the picked item leaves no pick; deleting one before the pick moves it down by one.
  if (itemIndex_ == index)
    itemIndex_ = -1;
  else if (itemIndex_ > index)
    --itemIndex_;
  Changed();
}

void TComboBox::UserPick(int index) {
  if (!Pickable(index)) return;
  SetItemIndex(index);
  // The combo box raises OnChange even when the same item is picked again; the list box below does
  // not.
  Fire(OnChange);
}

TListBox::TListBox(TControl* parent, std::string name, TBounds bounds)
    : TItemList(TControlKind::ListBox, parent, std::move(name), bounds, {}, -1) {}

void TListBox::UserPick(int index) {
  if (!Pickable(index) || index == itemIndex_) return;
  SetItemIndex(index);
  Fire(OnChange);
}

TEdit::TEdit(TControl* parent, std::string name, TBounds bounds)
    : TControl(TControlKind::Edit, std::move(name), parent, bounds) {}

void TEdit::SetText(const std::string& text) {
  text_ = text;
  Changed();
}

TMemo::TMemo(TControl* parent, std::string name, TBounds bounds, std::vector<std::string> lines)
    : TControl(TControlKind::Memo, std::move(name), parent, bounds), lines_(std::move(lines)) {}

TButton::TButton(TControl* parent, std::string name, TBounds bounds, std::string caption)
    : TControl(TControlKind::Button, std::move(name), parent, bounds, std::move(caption)) {}

void TButton::Click() {
  if (Enabled()) Fire(OnClick);
}

TLabel::TLabel(TControl* parent, std::string name, int left, int top, std::string caption)
    : TControl(TControlKind::Label, std::move(name), parent, {left, top, 0, 0},
               std::move(caption)) {}

TGroupBox::TGroupBox(TControl* parent, std::string name, TBounds bounds, std::string caption)
    : TControl(TControlKind::GroupBox, std::move(name), parent, bounds, std::move(caption)) {}

TTabSheet::TTabSheet(TControl* parent, std::string name, std::string caption)
    : TControl(TControlKind::TabSheet, std::move(name), parent, {}, std::move(caption)) {}

TPageControl::TPageControl(TControl* parent, std::string name, TBounds bounds)
    : TControl(TControlKind::PageControl, std::move(name), parent, bounds) {}

int TPageControl::IndexOf(const TControl* page) const {
  const auto& pages = Children();
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i].get() == page) return static_cast<int>(i);
  return -1;
}

void TPageControl::UserSelectPage(int index) {
  // Re-selecting the current page raises nothing, and SetActivePageIndex changes the page without
  // raising OnChange.
  if (index == activePage_ || index < 0 || index >= static_cast<int>(Children().size())) return;
  SetActivePageIndex(index);
  Fire(OnChange);
}

void TPageControl::UserStepPage(int direction) {
  const int count = static_cast<int>(Children().size());
  if (count < 2 || !Enabled()) return;
  // Adding count again wraps negative steps, because % can be negative in C++. With 5 pages, page
  // 0 and a step of -1: (-1 % 5 + 5) % 5 = 4.
  UserSelectPage(((activePage_ + direction) % count + count) % count);
}

void TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= static_cast<int>(Children().size())) return;
  activePage_ = index;
  Changed();
}

TPaintBox::TPaintBox(TControl* parent, std::string name, TBounds bounds)
    : TControl(TControlKind::PaintBox, std::move(name), parent, bounds) {}

void TPaintBox::SetDrawing(TDrawing drawing) {
  drawing_ = std::move(drawing);
  Changed();
}

TStatusBar::TStatusBar(TControl* parent, std::string name, TBounds bounds)
    : TControl(TControlKind::StatusBar, std::move(name), parent, bounds) {}

void TStatusBar::SetPanelText(const std::string& text) {
  panelText_ = text;
  Changed();
}

void TStatusBar::Repaint() {
  if (Peer()) Peer()->Repaint();
}

TForm::TForm(std::string name, int clientWidth, int clientHeight, std::string caption)
    : TControl(TControlKind::Form, std::move(name), nullptr, {0, 0, clientWidth, clientHeight},
               std::move(caption)) {}

void TForm::SetFormPeer(IFormPeer* peer) {
  // Kept apart for Close, ProcessMessages and idle work, and also registered as the ordinary peer
  // so that Sync reaches it.
  formPeer_ = peer;
  SetPeer(peer);
}

void TForm::Close() {
  // With no backend, Close only asks CloseQuery and ignores its answer.
  if (formPeer_)
    formPeer_->Close();
  else
    CloseQuery();
}

void TForm::ProcessMessages() {
  if (formPeer_) formPeer_->ProcessMessages();
}

void TForm::SetIdleWork(std::function<bool()> work) {
  idleWork_ = std::move(work);
  // The generation count lets RunIdleWork tell whether the work was replaced while it ran.
  ++idleGeneration_;
  if (formPeer_) formPeer_->IdleWorkChanged();
}

void TForm::RunIdleWork() {
  if (!idleWork_) return;
  // A copy runs: the work may set other work, which replaces the function under way.
  const std::function<bool()> work = idleWork_;
  const unsigned generation = idleGeneration_;
  bool more = false;
  RunEvent([&] { more = work(); });
  // The work is cleared only when it reports it is done and nothing replaced it during the run. If
  // it threw, more stays false and the work is also cleared.
  if (!more && generation == idleGeneration_) SetIdleWork(nullptr);
}

void TForm::UserStepPage(int direction) {
  // A breadth-first search steps the page control nearest the form, then stops.
  std::vector<const TControl*> pending = {this};
  while (!pending.empty()) {
    const TControl* c = pending.front();
    pending.erase(pending.begin());
    if (c->Kind() == TControlKind::PageControl) {
      const_cast<TPageControl*>(static_cast<const TPageControl*>(c))->UserStepPage(direction);
      return;
    }
    for (const auto& child : c->Children()) pending.push_back(child.get());
  }
}

TControl* TForm::UserTab(const TControl* focused, bool shift, bool ctrl) {
  if (ctrl) {
    // Ctrl+Tab switches pages and moves no focus, so the result is null.
    UserStepPage(shift ? -1 : 1);
    return nullptr;
  }
  const std::vector<TControl*> chain = FocusChain(*this);
  if (chain.empty()) return nullptr;
  const auto at = std::find(chain.begin(), chain.end(), focused);
  const std::size_t count = chain.size();
  // An unknown focused control gives the first control in the chain, or the last with Shift.
  if (at == chain.end()) return shift ? chain.back() : chain.front();
  const auto index = static_cast<std::size_t>(at - chain.begin());
  // The index wraps at both ends: in a chain of 3, Shift from index 0 goes to index 2.
  return chain[shift ? (index + count - 1) % count : (index + 1) % count];
}

void TForm::RunEvent(const std::function<void()>& event) {
  try {
    event();
  } catch (...) {
    // With no OnException set, the exception is dropped.
    if (OnException) OnException(std::current_exception());
  }
}

}  // namespace zk
