// The backends' table of checks (support/backend_checks.h) against the Qt window, offscreen: the
// driver reads the real widgets and works them with QTest's mouse and keys.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <unordered_map>

#include "qt/realised_window.h"
#include "support/backend_checks.h"

namespace zk::test {
namespace {

// Lets the shared backend checks read and work the Qt widgets realised for a form: every control's
// widget is mapped back to its control, so that focus and hit tests answer in model terms.
class TQtDriver : public IBackendDriver {
 public:
  // The map is filled before the window is shown, so Focused and ControlAt can resolve any widget
  // from the first check on.
  explicit TQtDriver(TForm& form) : window_(form) {
    Map(form);
    window_.Show();
  }

  // Gives the text a check compares: "checked" or "unchecked" for check and radio buttons,
  // otherwise the current text, value, index or caption; any kind not listed falls back to the
  // widget's window title. Each cast relies on the widget class the backend makes for that kind.
  std::string Shown(const TControl& c) override {
    QWidget* w = window_.qt.WidgetOf(&c);
    switch (c.Kind()) {
      case TControlKind::CheckBox:
      case TControlKind::RadioButton:
        return static_cast<QAbstractButton*>(w)->isChecked() ? "checked" : "unchecked";
      case TControlKind::ComboBox:
        return static_cast<QComboBox*>(w)->currentText().toStdString();
      case TControlKind::ListBox: {
        const QListWidgetItem* item = static_cast<QListWidget*>(w)->currentItem();
        // A list box with no current item reads as an empty string.
        return item ? item->text().toStdString() : std::string();
      }
      case TControlKind::TrackBar:
        return std::to_string(static_cast<QSlider*>(w)->value());
      case TControlKind::SpinEdit:
        return static_cast<QSpinBox*>(w)->text().toStdString();
      case TControlKind::PageControl:
        return std::to_string(static_cast<QTabWidget*>(w)->currentIndex());
      case TControlKind::TabSheet: {
        // A tab sheet's caption sits on its parent page control's tab bar, so it is read there at
        // the sheet widget's index.
        auto* tabs = static_cast<QTabWidget*>(window_.qt.WidgetOf(c.Parent()));
        return tabs->tabText(tabs->indexOf(w)).toStdString();
      }
      case TControlKind::Memo:
        return static_cast<QPlainTextEdit*>(w)->toPlainText().toStdString();
      case TControlKind::StatusBar:
        // The panel text lives in a child label of the status bar; the first label found is read.
        return w->findChild<QLabel*>()->text().toStdString();
      case TControlKind::Label:
        return static_cast<QLabel*>(w)->text().toStdString();
      case TControlKind::Edit:
        return static_cast<QLineEdit*>(w)->text().toStdString();
      case TControlKind::GroupBox:
        return static_cast<QGroupBox*>(w)->title().toStdString();
      case TControlKind::Button:
        return static_cast<QAbstractButton*>(w)->text().toStdString();
      default:
        return w->windowTitle().toStdString();
    }
  }
  bool Enabled(const TControl& c) override { return window_.qt.WidgetOf(&c)->isEnabled(); }

  // On the caption's first letters, where Qt takes a click on any of these.
  void Click(const TControl& c) override {
    QTest::mouseClick(window_.qt.WidgetOf(&c), Qt::LeftButton, {}, QPoint(6, 8));
  }
  // Only Up, Down and Right are mapped, and keys.at throws std::out_of_range for any other key.
  // The widget takes focus first, as it would before a user's key reached it.
  void PressKey(const TControl& c, TKey key) override {
    static const std::unordered_map<TKey, Qt::Key> keys = {
        {TKey::Up, Qt::Key_Up}, {TKey::Down, Qt::Key_Down}, {TKey::Right, Qt::Key_Right}};
    QWidget* w = window_.qt.WidgetOf(&c);
    w->setFocus();
    QTest::keyClick(w, keys.at(key));
  }
  void ClickArrow(const TCSpinEdit& spin, bool up) override {
    // The qualified name reaches the free helper; unqualified, the call would find this member
    // again.
    zk::test::ClickArrow(static_cast<QSpinBox*>(window_.qt.WidgetOf(&spin)),
                         up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
  }
  void Type(const TEdit& edit, const std::string& text) override {
    auto* line = static_cast<QLineEdit*>(window_.qt.WidgetOf(&edit));
    line->setFocus();
    // The whole text is selected first so the typed text replaces it instead of being inserted.
    line->selectAll();
    QTest::keyClicks(line, QString::fromStdString(text));
  }
  void ClickTab(const TPageControl& pages, int index) override {
    QTabBar* bar = static_cast<QTabWidget*>(window_.qt.WidgetOf(&pages))->tabBar();
    // The click lands on the centre of the tab's own rectangle on the tab bar.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  void PressTab(bool shift, bool ctrl) override {
    QWidget* focus = window_.window->focusWidget();
    Qt::KeyboardModifiers modifiers;
    if (shift) modifiers |= Qt::ShiftModifier;
    if (ctrl) modifiers |= Qt::ControlModifier;
    // With Shift, Qt reports the key as Backtab, so that key is sent with the modifiers. With no
    // focus widget, the window takes it.
    QTest::keyClick(focus ? focus : window_.window, shift ? Qt::Key_Backtab : Qt::Key_Tab,
                    modifiers);
  }
  void Focus(const TControl& c) override { window_.qt.WidgetOf(&c)->setFocus(); }
  // Null when nothing in the window has focus, since ControlOf stops at once on a null widget.
  const TControl* Focused() override { return ControlOf(window_.window->focusWidget()); }

  const TControl* ControlAt(const TControl& container, int x, int y) override {
    QWidget* in = window_.qt.WidgetOf(&container);
    // childAt takes coordinates inside the container; when no child is there, the container itself
    // is the answer.
    QWidget* hit = in->childAt(x, y);
    return ControlOf(hit ? hit : in);
  }
  std::uint32_t PixelAt(const TPaintBox& box, int x, int y) override {
    const QImage image = window_.qt.WidgetOf(&box)->grab().toImage();
    // The mask drops the alpha byte, so 0xFF101418 reads as 0x101418.
    return image.pixel(x, y) & 0xFFFFFFu;
  }

 private:
  void Map(const TControl& c) {
    controls_[window_.qt.WidgetOf(&c)] = &c;
    for (const auto& child : c.Children()) Map(*child);
  }
  // The control whose widget is or holds `w` (a spin box's line edit, a page control's tabs).
  const TControl* ControlOf(const QWidget* w) const {
    // Walks up the parents until one is mapped, so inner parts of a compound widget resolve to
    // their control.
    for (; w; w = w->parentWidget())
      if (const auto found = controls_.find(w); found != controls_.end()) return found->second;
    return nullptr;
  }

  TRealisedWindow window_;
  std::unordered_map<const QWidget*, const TControl*> controls_;
};

using QtBackend = TBackendChecks<TQtDriver>;

TEST_P(QtBackend, Passes) {
  RunCheck();
}

// One test runs per entry of the checks table, each named by CheckName.
INSTANTIATE_TEST_SUITE_P(Checks, QtBackend, ::testing::ValuesIn(BackendChecks()), CheckName);

}  // namespace
}  // namespace zk::test
