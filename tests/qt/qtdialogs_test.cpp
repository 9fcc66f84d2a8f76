// The real dialogs: each shows exactly the title and text it is given (Qt may add none of its
// own), and the player's answer comes back as the interface promises.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "support/files.h"
#include "widgets/qt/qtdialogs.h"

namespace zk::test {
namespace {

// Acts on the next modal dialog once it is shown.
void WhenModal(std::function<void(QWidget*)> act) {
  // Polls every 10 ms until a modal widget is active, then acts on it once. It is armed before the
  // blocking call, so it runs inside the dialog's own event loop; if no dialog ever appears, it
  // keeps re-arming.
  QTimer::singleShot(10, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return WhenModal(act);
    act(modal);
  });
}

TEST(QtDialogs, MessageBoxShowsItsTextsAndReturnsTheAnswer) {
  TQtDialogs dialogs;
  // Each case pairs the buttons offered, the button pressed and the result the call must return.
  struct {
    TMsgButtons buttons;
    QMessageBox::StandardButton press;
    TModalResult expected;
  } cases[] = {{TMsgButtons::YesNo, QMessageBox::Yes, TModalResult::Yes},
               {TMsgButtons::YesNo, QMessageBox::No, TModalResult::No},
               {TMsgButtons::Ok, QMessageBox::Ok, TModalResult::Ok}};
  for (const auto& c : cases) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The texts and icon are captured inside the dialog's loop and compared after MessageBox
    // returns, when the box no longer exists.
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->button(c.press)->click();
    });
    EXPECT_EQ(dialogs.MessageBox("sorry, this stuff must be in a\nsubdirectory",
                                 "Duke Nukem 3D not found", TMsgIcon::Stop, c.buttons),
              c.expected);
    EXPECT_EQ(title, "Duke Nukem 3D not found");
    EXPECT_EQ(text, "sorry, this stuff must be in a\nsubdirectory");
    // TMsgIcon::Stop is expected to show as Qt's Critical icon.
    EXPECT_EQ(icon, QMessageBox::Critical);
  }
}

TEST(QtDialogs, InputQueryGivesTheTextOnOkOnly) {
  TQtDialogs dialogs;
  std::string value = "old";
  WhenModal([](QWidget* modal) {
    auto* input = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->windowTitle(), "save bot settings");
    EXPECT_EQ(input->textValue(), "old");
    // The non-ASCII letter checks that the text survives the conversion to and from std::string.
    input->setTextValue("zeb ü");
    input->accept();
  });
  EXPECT_TRUE(dialogs.InputQuery("save bot settings", "name", value));
  EXPECT_EQ(value, "zeb ü");

  // Rejected, InputQuery returns false and leaves value as it was after the accepted run.
  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_FALSE(dialogs.InputQuery("save bot settings", "name", value));
  EXPECT_EQ(value, "zeb ü");
}

TEST(QtDialogs, OpenFileOffersTheFilterAndGivesTheChosenPath) {
  TTempFolder temp;
  const std::string map = temp.Write("my maps/arena.map", "map");
  TQtDialogs dialogs;
  TOpenDialogSpec spec;
  spec.Filter = "Duke Nukem 3D Level (*.map)|*.map";
  spec.DefaultExt = "map";
  QStringList filters;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    dialog->selectFile(QString::fromStdString(map));
    // Accepts the dialog directly, without a click on its button.
    QMetaObject::invokeMethod(dialog, "accept");  // as the Open button does
  });
  std::string chosen;
  ASSERT_TRUE(dialogs.OpenFile(spec, chosen));
  EXPECT_EQ(chosen, map);
  // Only the part of the filter before "|" becomes Qt's name filter.
  EXPECT_EQ(filters, QStringList{"Duke Nukem 3D Level (*.map)"});

  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  // A cancelled dialog must leave chosen untouched, so it is first set to a known text.
  chosen = "kept";
  EXPECT_FALSE(dialogs.OpenFile(spec, chosen));
  EXPECT_EQ(chosen, "kept");
}

}  // namespace
}  // namespace zk::test
