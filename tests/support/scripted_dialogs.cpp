/*
 * Answers the window's dialogs from queues the test fills, and logs each dialog into shown before
 * answering it, so a test can check what was asked and in what order; Messages reads that log
 * back.
 */
#include "support/scripted_dialogs.h"

namespace zk::test {

TModalResult TScriptedDialogs::MessageBox(const std::string& text, const std::string& title,
                                          TMsgIcon icon, TMsgButtons buttons) {
  shown.push_back({TShownDialog::Message, text, title, icon, buttons, {}});
  // The hook runs after the box is logged and before an answer is taken, so it sees this box as
  // shown.back().
  if (whileShowing) whileShowing(shown.back());
  if (!messageAnswers.empty()) {
    const TModalResult r = messageAnswers.front();
    messageAnswers.pop_front();
    return r;
  }
  // With no answer queued, a Yes/No box says No and any other button set says Ok.
  return buttons == TMsgButtons::YesNo ? TModalResult::No : TModalResult::Ok;
}

bool TScriptedDialogs::InputQuery(const std::string& caption, const std::string& prompt,
                                  std::string& value) {
  shown.push_back({TShownDialog::Input, prompt, caption, TMsgIcon::None, TMsgButtons::Ok, value});
  if (inputAnswers.empty()) return false;
  const auto [ok, text] = inputAnswers.front();
  inputAnswers.pop_front();
  if (ok) value = text;
  return ok;
}

bool TScriptedDialogs::OpenFile(const TOpenDialogSpec& spec, std::string& fileName) {
  lastOpenSpec = spec;
  shown.push_back({TShownDialog::OpenFile, {}, {}, TMsgIcon::None, TMsgButtons::Ok, {}});
  if (openFileAnswers.empty()) return false;
  const auto [ok, path] = openFileAnswers.front();
  openFileAnswers.pop_front();
  if (ok) fileName = path;
  return ok;
}

std::vector<std::string> TScriptedDialogs::Messages() const {
  std::vector<std::string> out;
  for (const TShownDialog& d : shown)
    if (d.kind == TShownDialog::Message) out.push_back(d.title + "|" + d.text);
  return out;
}

}  // namespace zk::test
