#include "widgets/qt/qtform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "widgets/controls.h"
#include "widgets/qt/qtcontrols.h"

namespace zk {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QColor Colour(std::uint32_t rgb) {
  return QColor(QRgb(0xFF000000u | rgb));
}

bool operator!=(const TBounds& a, const TBounds& b) {
  return a.Left != b.Left || a.Top != b.Top || a.Width != b.Width || a.Height != b.Height;
}

bool operator!=(const TFontTraits& a, const TFontTraits& b) {
  return a.Bold != b.Bold || a.PixelSize != b.PixelSize || a.Color != b.Color;
}

// The family the layer chooses, else DejaVu Sans: one family that is installed, named outright,
// since a missing one would cost start-up a search for substitutes, and a TrueType face loads
// far faster than the last one's.
QFont FormFont(const TForm& form) {
  const QStringList installed = QFontDatabase::families();
  const std::string chosen = ChooseFontFamily(
      form.FontFamily, [&](const std::string& family) { return installed.contains(Q(family)); });
  QFont font(chosen.empty() ? QString("DejaVu Sans") : Q(chosen));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(form.FontPixelSize);
  return font;
}

}  // namespace

class TQtWindow;

struct TQtForm::TImpl {
  explicit TImpl(TForm& f) : form(f) {}
  ~TImpl();

  TForm& form;
  TQtWindow* window = nullptr;  // owns every widget
  std::vector<std::unique_ptr<IControlPeer>> peers;
  std::unordered_map<const TControl*, QWidget*> widgets;
  std::unordered_map<const QWidget*, TControl*> controls;
  std::vector<TControl*> realised;
  bool bound = true;  // false while the widgets are torn down: no event reaches the model

  // Runs a user's action on the model (which keeps its events' exceptions to itself).
  template <typename F>
  void User(IControlPeer* peer, F&& action) {
    if (!bound) return;
    std::forward<F>(action)();
    // The widget may have changed on its own (a radio button clicked off, a click on a model
    // that refused it): it shows the model again.
    if (bound) peer->Sync();
  }

  void Realise(TControl& control, QWidget* parent);
  void RealiseChildren(TControl& control, QWidget* widget);
  // The form's answer to a Tab key: the focus to another control, or another page.
  void Tab(bool shift, bool ctrl);
  // The control whose widget is or holds `widget` (a spin box's line edit, a page control's tabs).
  TControl* ControlOf(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget()) {
      const auto found = controls.find(widget);
      if (found != controls.end()) return found->second;
    }
    return nullptr;
  }
};

// The top-level window: its close asks the form first.
class TQtWindow : public QWidget {
 public:
  explicit TQtWindow(TForm& form)
      : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
        form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->setAccepted(form_.CloseQuery()); }

 private:
  TForm& form_;
};

void TQtForm::TImpl::Tab(bool shift, bool ctrl) {
  if (!bound) return;
  TControl* next = form.UserTab(ControlOf(window->focusWidget()), shift, ctrl);
  if (next) widgets[next]->setFocus(shift ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

namespace {

// What every kind shares: enabled and visible states, place, caption and font traits. Each
// kind adds its own state; Sync shows the model with the widget's signals blocked, and touches
// only what changed since the last time.
class TPeer : public IControlPeer {
 public:
  TPeer(TControl& control, QWidget* widget) : control_(control), widget_(widget) {}

  void Sync() override {
    const QSignalBlocker blocker(widget_);
    SyncCommon();
    SyncOwn();
  }

 protected:
  virtual void SyncOwn() {}
  virtual void Place(const TBounds& b) { widget_->setGeometry(b.Left, b.Top, b.Width, b.Height); }
  virtual void ShowCaption(const QString&) {}
  virtual bool HasVisibility() const { return true; }
  // The traits apply to the font and colour the control would inherit.
  virtual void ShowFont(const TFontTraits& traits, bool first) {
    if (traits.Bold || traits.PixelSize > 0) {
      QFont font = widget_->parentWidget()->font();
      font.setBold(traits.Bold);
      if (traits.PixelSize > 0) font.setPixelSize(traits.PixelSize);
      widget_->setFont(font);
    } else if (!first) {
      widget_->setFont(QFont());
    }
    if (traits.Color != kDefaultColor) {
      QPalette palette = widget_->palette();
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role :
             {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
          palette.setColor(group, role, Colour(traits.Color));
      widget_->setPalette(palette);
    } else if (!first) {
      widget_->setPalette(QPalette());
    }
  }

  TControl& control_;
  QWidget* widget_;

 private:
  void SyncCommon() {
    if (first_ || widget_->isEnabled() != control_.Enabled())
      widget_->setEnabled(control_.Enabled());
    if (HasVisibility() && (first_ || visible_ != control_.Visible())) {
      visible_ = control_.Visible();
      // Before the window is shown a visible child needs no call: it appears with its parent.
      if (!visible_ || !first_) widget_->setVisible(visible_);
    }
    if (first_ || caption_ != control_.Caption()) {
      caption_ = control_.Caption();
      ShowCaption(Q(caption_));
    }
    if (first_ || bounds_ != control_.Bounds()) {
      bounds_ = control_.Bounds();
      Place(bounds_);
    }
    if (first_ || font_ != control_.Font()) {
      font_ = control_.Font();
      ShowFont(font_, first_);
    }
    first_ = false;
  }

  bool first_ = true;
  bool visible_ = true;
  std::string caption_;
  TBounds bounds_;
  TFontTraits font_;
};

class TTrackBarPeer : public TPeer {
 public:
  TTrackBarPeer(TTrackBar& model, TQtTrackBar* widget) : TPeer(model, widget), model_(model) {}

 private:
  void SyncOwn() override {
    auto* slider = static_cast<QSlider*>(widget_);
    slider->setRange(model_.Min(), model_.Max());
    slider->setValue(model_.Position());
    slider->setTickPosition(model_.Ticks() ? QSlider::TicksBelow : QSlider::NoTicks);
  }
  TTrackBar& model_;
};

class TSpinEditPeer : public TPeer {
 public:
  TSpinEditPeer(TCSpinEdit& model, TQtSpinEdit* widget) : TPeer(model, widget), model_(model) {}

 private:
  void SyncOwn() override {
    auto* spin = static_cast<QSpinBox*>(widget_);
    if (model_.Bounded())
      spin->setRange(model_.MinValue(), model_.MaxValue());
    else
      spin->setRange(INT_MIN, INT_MAX);
    spin->setSingleStep(model_.Increment());
    spin->setValue(model_.Value());
  }
  TCSpinEdit& model_;
};

class TCheckBoxPeer : public TPeer {
 public:
  TCheckBoxPeer(TCheckBox& model, QCheckBox* widget) : TPeer(model, widget), model_(model) {}

 private:
  QCheckBox* Box() const { return static_cast<QCheckBox*>(widget_); }
  void SyncOwn() override { Box()->setChecked(model_.Checked()); }
  void ShowCaption(const QString& caption) override {
    Box()->setText(caption);
    Widen();
  }
  void Place(const TBounds& b) override {
    TPeer::Place(b);
    Widen();
  }
  void Widen() {
    Box()->resize(model_.WidthForCaption(Box()->sizeHint().width()), Box()->height());
  }
  TCheckBox& model_;
};

class TRadioButtonPeer : public TPeer {
 public:
  TRadioButtonPeer(TRadioButton& model, QRadioButton* widget)
      : TPeer(model, widget), model_(model) {}

 private:
  void SyncOwn() override { static_cast<QRadioButton*>(widget_)->setChecked(model_.Checked()); }
  void ShowCaption(const QString& caption) override {
    static_cast<QRadioButton*>(widget_)->setText(caption);
  }
  TRadioButton& model_;
};

class TComboBoxPeer : public TPeer {
 public:
  TComboBoxPeer(TComboBox& model, QComboBox* widget) : TPeer(model, widget), model_(model) {}

 private:
  void SyncOwn() override {
    auto* combo = static_cast<QComboBox*>(widget_);
    if (items_ != model_.Items()) {
      items_ = model_.Items();
      combo->clear();
      QStringList items;
      for (const std::string& item : items_) items << Q(item);
      combo->addItems(items);
    }
    combo->setCurrentIndex(model_.ItemIndex());
    combo->setMaxVisibleItems(model_.DropDownCount);
  }
  TComboBox& model_;
  std::vector<std::string> items_;
};

// A list shown open; items read later are appended to it, not the whole list made again.
class TListBoxPeer : public TPeer {
 public:
  TListBoxPeer(TListBox& model, QListWidget* widget) : TPeer(model, widget), model_(model) {}

 private:
  void SyncOwn() override {
    auto* list = static_cast<QListWidget*>(widget_);
    const std::vector<std::string>& items = model_.Items();
    const std::size_t kept = KeptItems(items_, items);
    if (kept == 0) list->clear();
    QStringList added;
    for (std::size_t i = kept; i < items.size(); ++i) added << Q(items[i]);
    list->addItems(added);
    items_ = items;
    list->setCurrentRow(model_.ItemIndex());
    if (QListWidgetItem* current = list->currentItem()) list->scrollToItem(current);
  }
  TListBox& model_;
  std::vector<std::string> items_;
};

class TEditPeer : public TPeer {
 public:
  TEditPeer(TEdit& model, QLineEdit* widget) : TPeer(model, widget), model_(model) {}

 private:
  void SyncOwn() override {
    auto* edit = static_cast<QLineEdit*>(widget_);
    if (edit->text() != Q(model_.Text())) edit->setText(Q(model_.Text()));
  }
  TEdit& model_;
};

// Its lines are fixed: the text is laid out once, when the memo is first visible (a hidden
// memo is only a list of data).
class TMemoPeer : public TPeer {
 public:
  TMemoPeer(TMemo& model, QPlainTextEdit* widget) : TPeer(model, widget), model_(model) {}

 private:
  void SyncOwn() override {
    auto* memo = static_cast<QPlainTextEdit*>(widget_);
    memo->setReadOnly(model_.ReadOnly);
    memo->setLineWrapMode(model_.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    if (model_.Visible() && !filled_) {
      filled_ = true;
      QStringList lines;
      for (const std::string& line : model_.Lines()) lines << Q(line);
      memo->setPlainText(lines.join('\n'));
    }
  }
  TMemo& model_;
  bool filled_ = false;
};

class TButtonPeer : public TPeer {
 public:
  using TPeer::TPeer;

 private:
  void ShowCaption(const QString& caption) override {
    static_cast<QPushButton*>(widget_)->setText(caption);
  }
};

// A label sizes itself to its caption: only its place is given.
class TLabelPeer : public TPeer {
 public:
  using TPeer::TPeer;

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget_); }
  void ShowCaption(const QString& caption) override {
    Label()->setText(caption);
    Label()->adjustSize();
  }
  void Place(const TBounds& b) override {
    Label()->move(b.Left, b.Top);
    Label()->adjustSize();
  }
};

// A group box's traits are its caption's; its controls keep the window's font and colour.
class TGroupBoxPeer : public TPeer {
 public:
  using TPeer::TPeer;

 private:
  void ShowFont(const TFontTraits& traits, bool) override {
    static_cast<TQtGroupBox*>(widget_)->SetCaptionStyle(
        traits.Bold, traits.PixelSize,
        traits.Color == kDefaultColor ? QColor() : Colour(traits.Color));
  }
  void ShowCaption(const QString& caption) override {
    static_cast<QGroupBox*>(widget_)->setTitle(caption);
  }
};

// A page: its place is the page control's, its caption the tab's.
class TTabSheetPeer : public TPeer {
 public:
  TTabSheetPeer(TControl& model, QWidget* page, QTabWidget* tabs)
      : TPeer(model, page), tabs_(tabs) {}

 private:
  void Place(const TBounds&) override {}
  bool HasVisibility() const override { return false; }
  void ShowCaption(const QString& caption) override {
    tabs_->setTabText(tabs_->indexOf(widget_), caption);
  }
  QTabWidget* tabs_;
};

class TPageControlPeer : public TPeer {
 public:
  TPageControlPeer(TPageControl& model, QTabWidget* widget) : TPeer(model, widget), model_(model) {}

 private:
  void SyncOwn() override {
    auto* tabs = static_cast<QTabWidget*>(widget_);
    if (model_.ActivePageIndex() < tabs->count()) tabs->setCurrentIndex(model_.ActivePageIndex());
  }
  TPageControl& model_;
};

// Paints its drawing again whenever the model's changes.
class TPaintBoxPeer : public TPeer {
 public:
  using TPeer::TPeer;

 private:
  void SyncOwn() override { widget_->update(); }
};

// One panel, no size grip: the grip would hide the panel's text on a fixed-size window.
class TStatusBarPeer : public TPeer {
 public:
  TStatusBarPeer(TStatusBar& model, QStatusBar* bar) : TPeer(model, bar), model_(model) {
    bar->setSizeGripEnabled(false);
    bar->addWidget(panel_ = new QLabel(bar), 1);
  }
  void Repaint() override {
    panel_->repaint();
    widget_->repaint();
  }

 private:
  void SyncOwn() override { panel_->setText(Q(model_.PanelText())); }
  TStatusBar& model_;
  QLabel* panel_;
};

// The window: a fixed client area, its caption the title.
class TFormPeer : public IFormPeer {
 public:
  TFormPeer(TForm& form, QWidget* window) : form_(form), window_(window) {
    idle_.setInterval(0);
    QObject::connect(&idle_, &QTimer::timeout, window, [this] { form_.RunIdleWork(); });
  }
  void Sync() override {
    window_->setWindowTitle(Q(form_.Caption()));
    window_->setFixedSize(form_.Bounds().Width, form_.Bounds().Height);
    window_->setEnabled(form_.Enabled());
  }
  void Close() override {
    QTimer::singleShot(0, window_, [window = window_] { window->close(); });
  }
  void ProcessMessages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
  void IdleWorkChanged() override {
    if (!form_.HasIdleWork())
      idle_.stop();
    else if (!idle_.isActive())
      idle_.start();
  }

 private:
  TForm& form_;
  QWidget* window_;
  // Of interval 0: it times out whenever no event waits, so the window answers between slices.
  QTimer idle_;
};

// Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab anywhere in the window go to `onTab`; Qt's own
// walk and the page control's keys never see them.
class TTabKeys : public QObject {
 public:
  TTabKeys(QWidget* window, std::function<void(bool shift, bool ctrl)> onTab)
      : QObject(window), window_(window), onTab_(std::move(onTab)) {}

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !target->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    if (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
    const auto* widget = static_cast<QWidget*>(target);
    if (widget != window_ && !window_->isAncestorOf(widget)) return false;
    onTab_(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier),
           (key->modifiers() & Qt::ControlModifier) != 0);
    return true;
  }

 private:
  QWidget* window_;
  std::function<void(bool, bool)> onTab_;
};

std::vector<TControl*> InDesignOrder(const TControl& parent) {
  std::vector<TControl*> children;
  for (const auto& child : parent.Children()) children.push_back(child.get());
  return children;
}

}  // namespace

void TQtForm::TImpl::Realise(TControl& control, QWidget* parent) {
  QWidget* widget = nullptr;
  IControlPeer* peer = nullptr;
  auto adopt = [&](QWidget* w, std::unique_ptr<IControlPeer> p) {
    widget = w;
    peer = p.get();
    peers.push_back(std::move(p));
  };
  switch (control.Kind()) {
    case TControlKind::Form:
      return;  // the window itself is made by the constructor
    case TControlKind::PageControl: {
      auto& model = static_cast<TPageControl&>(control);
      auto* tabs = new QTabWidget(parent);
      adopt(tabs, std::make_unique<TPageControlPeer>(model, tabs));
      QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this, &model, peer](int index) {
        User(peer, [&] { model.UserSelectPage(index); });
      });
      break;
    }
    case TControlKind::TabSheet: {
      auto* tabs = static_cast<QTabWidget*>(parent);
      auto* page = new QWidget;
      {
        const QSignalBlocker blocker(tabs);  // adding the first page is no user's choice
        tabs->addTab(page, Q(control.Caption()));
      }
      adopt(page, std::make_unique<TTabSheetPeer>(control, page, tabs));
      break;
    }
    case TControlKind::GroupBox: {
      auto* box = new TQtGroupBox(Q(control.Caption()), parent);
      adopt(box, std::make_unique<TGroupBoxPeer>(control, box));
      break;
    }
    case TControlKind::Label: {
      auto* label = new QLabel(parent);
      adopt(label, std::make_unique<TLabelPeer>(control, label));
      break;
    }
    case TControlKind::TrackBar: {
      auto& model = static_cast<TTrackBar&>(control);
      auto* slider = new TQtTrackBar(parent);
      adopt(slider, std::make_unique<TTrackBarPeer>(model, slider));
      QObject::connect(slider, &QSlider::valueChanged, slider, [this, &model, peer](int value) {
        User(peer, [&] { model.UserSetPosition(value); });
      });
      break;
    }
    case TControlKind::SpinEdit: {
      auto& model = static_cast<TCSpinEdit&>(control);
      auto* spin = new TQtSpinEdit(model, parent);
      adopt(spin, std::make_unique<TSpinEditPeer>(model, spin));
      break;
    }
    case TControlKind::CheckBox: {
      auto& model = static_cast<TCheckBox&>(control);
      auto* box = new QCheckBox(parent);
      adopt(box, std::make_unique<TCheckBoxPeer>(model, box));
      QObject::connect(box, &QCheckBox::clicked, box,
                       [this, &model, peer] { User(peer, [&] { model.UserClick(); }); });
      break;
    }
    case TControlKind::RadioButton: {
      auto& model = static_cast<TRadioButton&>(control);
      auto* button = new QRadioButton(parent);
      // The model keeps the buttons of a group exclusive; Qt's own rule would act on its own.
      button->setAutoExclusive(false);
      adopt(button, std::make_unique<TRadioButtonPeer>(model, button));
      QObject::connect(button, &QRadioButton::clicked, button,
                       [this, &model, peer] { User(peer, [&] { model.UserClick(); }); });
      break;
    }
    case TControlKind::ComboBox: {
      auto& model = static_cast<TComboBox&>(control);
      auto* combo = new QComboBox(parent);
      combo->setEditable(false);
      adopt(combo, std::make_unique<TComboBoxPeer>(model, combo));
      // activated: a user's pick only, never a change from code.
      QObject::connect(combo, &QComboBox::activated, combo, [this, &model, peer](int index) {
        User(peer, [&] { model.UserPick(index); });
      });
      break;
    }
    case TControlKind::Edit: {
      auto& model = static_cast<TEdit&>(control);
      auto* edit = new QLineEdit(parent);
      adopt(edit, std::make_unique<TEditPeer>(model, edit));
      QObject::connect(edit, &QLineEdit::textEdited, edit, [this, &model, peer](const QString& t) {
        User(peer, [&] { model.UserSetText(t.toStdString()); });
      });
      break;
    }
    case TControlKind::Memo: {
      auto& model = static_cast<TMemo&>(control);
      auto* memo = new QPlainTextEdit(parent);
      // The design's memos have no scroll bars.
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      adopt(memo, std::make_unique<TMemoPeer>(model, memo));
      break;
    }
    case TControlKind::Button: {
      auto& model = static_cast<TButton&>(control);
      auto* button = new QPushButton(parent);
      adopt(button, std::make_unique<TButtonPeer>(model, button));
      QObject::connect(button, &QPushButton::clicked, button,
                       [this, &model, peer] { User(peer, [&] { model.Click(); }); });
      break;
    }
    case TControlKind::PaintBox: {
      auto* box = new TQtPaintBox(static_cast<TPaintBox&>(control), parent);
      adopt(box, std::make_unique<TPaintBoxPeer>(control, box));
      break;
    }
    case TControlKind::ListBox: {
      auto& model = static_cast<TListBox&>(control);
      auto* list = new QListWidget(parent);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // As the common control's list: a line too long for it is cut, not scrolled to.
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      adopt(list, std::make_unique<TListBoxPeer>(model, list));
      // A click or an arrow key; a change from code comes while the peer blocks the signals.
      QObject::connect(list, &QListWidget::currentRowChanged, list,
                       [this, &model, peer](int row) { User(peer, [&] { model.UserPick(row); }); });
      break;
    }
    case TControlKind::StatusBar: {
      auto& model = static_cast<TStatusBar&>(control);
      auto* bar = new QStatusBar(parent);
      adopt(bar, std::make_unique<TStatusBarPeer>(model, bar));
      break;
    }
  }
  widgets[&control] = widget;
  controls[widget] = &control;
  realised.push_back(&control);
  control.SetPeer(peer);
  peer->Sync();
  RealiseChildren(control, widget);
}

// Qt's focus chain is the order in which widgets are made, and its stacking order can be
// changed afterwards: the children are made in their focus order (pages always in their own
// order), then raised in the stacking order. (Reordering the chain afterwards with setTabOrder
// tears it apart around compound widgets.) The Tab keys themselves ask the form (TTabKeys).
void TQtForm::TImpl::RealiseChildren(TControl& control, QWidget* widget) {
  const bool pages = control.Kind() == TControlKind::PageControl;
  for (TControl* child : pages ? InDesignOrder(control) : control.ChildrenInTabOrder())
    Realise(*child, widget);
  for (TControl* child : StackingOrder(control)) widgets[child]->raise();
}

TQtForm::TImpl::~TImpl() {
  bound = false;
  for (TControl* control : realised) control->SetPeer(nullptr);
  form.SetFormPeer(nullptr);
  delete window;
}

TQtForm::TQtForm(TForm& form) : impl_(std::make_unique<TImpl>(form)) {
  auto* window = new TQtWindow(form);
  impl_->window = window;
  // Qt lays out a line edit's text once in the application's font before it takes the widget's;
  // with the design's font as the application's, start-up loads one face instead of two.
  const QFont font = FormFont(form);
  QApplication::setFont(font);
  window->setFont(font);
  auto formPeer = std::make_unique<TFormPeer>(form, window);
  form.SetFormPeer(formPeer.get());
  formPeer->Sync();
  impl_->peers.push_back(std::move(formPeer));
  impl_->widgets[&form] = window;
  impl_->RealiseChildren(form, window);
  // Tab with or without Shift and Ctrl, wherever the focus is in the window.
  qApp->installEventFilter(new TTabKeys(
      window, [impl = impl_.get()](bool shift, bool ctrl) { impl->Tab(shift, ctrl); }));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
  }
}

TQtForm::~TQtForm() = default;

QWidget* TQtForm::Window() const {
  return impl_->window;
}

QWidget* TQtForm::WidgetOf(const TControl* control) const {
  const auto found = impl_->widgets.find(control);
  return found == impl_->widgets.end() ? nullptr : found->second;
}

}  // namespace zk
