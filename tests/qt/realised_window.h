#pragma once
// What the Qt backend's tests share: a form's model realised as a real window, the widget that
// shows each control, and showing the window as a player would see it.

#include <gtest/gtest.h>

#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWidget>

#include "widgets/controls.h"
#include "widgets/qt/qtform.h"

namespace zk::test {

// Clicks one of a spin box's arrows with the mouse, where its style draws it.
inline void ClickArrow(QSpinBox* spin, QStyle::SubControl arrow) {
  QStyleOptionSpinBox option;
  option.initFrom(spin);
  option.subControls = arrow;
  const QRect at = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
  QTest::mouseClick(spin, Qt::LeftButton, {}, at.center());
}

inline void ClickUpArrow(QSpinBox* spin) {
  ClickArrow(spin, QStyle::SC_SpinBoxUp);
}

class TRealisedWindow {
 public:
  explicit TRealisedWindow(TForm& form) : qt(form), window(qt.Window()) {}

  // The widget of a control, of the kind the test expects.
  template <typename W = QWidget>
  W* Widget(const TControl* control) const {
    auto* widget = dynamic_cast<W*>(qt.WidgetOf(control));
    EXPECT_NE(widget, nullptr) << control->Name();
    return widget;
  }

  void Show() const {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }

  TQtForm qt;
  QWidget* window;
};

}  // namespace zk::test
