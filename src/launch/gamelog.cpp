#include "launch/gamelog.h"

#include <algorithm>

#include "platform/textfile.h"

namespace zk {

namespace {

struct TLogLine {
  std::string Level;  // "ERROR", "WARN", "INFO"...; empty on a line without a mark
  std::string Text;
};

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The engine marks a line with its time (and on Windows its date, thread and source line) and
// its level, up to "| ": " 0.1346s ERROR| No palette found.".
TLogLine ParseLine(const std::string& line) {
  const std::size_t mark = line.find("| ");
  if (mark == std::string::npos) return {{}, Trimmed(line)};
  const std::string head = Trimmed(line.substr(0, mark));
  const std::size_t space = head.find_last_of(" \t");
  return {space == std::string::npos ? head : head.substr(space + 1),
          Trimmed(line.substr(mark + 2))};
}

// The log's column headings, which it starts with.
bool IsHeading(const TLogLine& line) {
  return line.Text.find("runtime") != std::string::npos &&
         line.Text.find("file:line") != std::string::npos;
}

// The byte length of the UTF-8 character that starts at text[i], 0 when none does. Overlong
// forms, surrogates and code points past U+10FFFF are no UTF-8: a box would show them as
// replacement marks or not at all.
std::size_t CharLength(const std::string& text, std::size_t i) {
  const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  if (length < 3) return length;
  const unsigned char second = byte(i + 1);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
    return 0;
  return length;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, two bytes from 0xC2).
bool IsControl(const std::string& text, std::size_t i, std::size_t length) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (length == 1) return c < 0x20 || c == 0x7F;
  return length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

// The text as a box can show it: control characters as blanks, bytes that are no UTF-8 as "?",
// and no more than kLastWordsWidth characters, a cut marked with "...".
std::string Readable(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLength(text, i);
    if (length == 0) {
      characters.emplace_back("?");
    } else if (IsControl(text, i, length)) {
      characters.emplace_back(" ");
    } else {
      characters.push_back(text.substr(i, length));
    }
    i += std::max<std::size_t>(length, 1);
  }
  const bool cut = characters.size() > kLastWordsWidth;
  if (cut) characters.resize(kLastWordsWidth - 3);
  std::string out;
  for (const std::string& character : characters) out += character;
  return cut ? out + "..." : out;
}

std::string Quoted(const TLogLine& line) {
  if (line.Level == "ERROR") return Readable("error: " + line.Text);
  if (line.Level == "WARN") return Readable("warning: " + line.Text);
  return Readable(line.Text);
}

bool IsProblem(const TLogLine& line) {
  return line.Level == "ERROR" || line.Level == "WARN";
}

}  // namespace

std::vector<std::string> LastWordsOfLog(const std::string& tail, bool whole) {
  // A NUL would end the text for SplitLines, and a log cut short by a crash may hold a run of
  // them before the lines that matter.
  std::string blanked = tail;
  std::replace(blanked.begin(), blanked.end(), '\0', ' ');
  TLines raw = SplitLines(blanked);
  std::string partial;
  if (!whole && !raw.empty()) {
    partial = std::move(raw.front());
    raw.erase(raw.begin());
  }
  std::vector<TLogLine> lines;
  for (const std::string& text : raw) {
    TLogLine line = ParseLine(text);
    if (!line.Text.empty() && !IsHeading(line)) lines.push_back(std::move(line));
  }
  // A last line longer than the tail is all there is to say: its start is missing, not its end.
  if (lines.empty() && !Trimmed(partial).empty()) lines.push_back({{}, Trimmed(partial)});
  // The final lines say where it stopped, the errors and warnings before them often why.
  constexpr std::size_t kFinal = 2;
  std::vector<std::size_t> chosen;
  for (std::size_t i = lines.size(); i-- > 0 && chosen.size() < kLastWordsLines - kFinal;) {
    if (IsProblem(lines[i]) && i + kFinal < lines.size()) chosen.push_back(i);
  }
  for (std::size_t i = lines.size(); i-- > 0 && i + kFinal >= lines.size();) chosen.push_back(i);
  std::sort(chosen.begin(), chosen.end());
  std::vector<std::string> words;
  words.reserve(chosen.size());
  for (const std::size_t i : chosen) words.push_back(Quoted(lines[i]));
  return words;
}

std::string DescribeEarlyEnd(const TProcessOutcome& outcome, const std::string& logName,
                             const std::vector<std::string>& lastWords) {
  if (outcome.RunTime >= kGameEndedAtOnce) return {};
  if (EndedCleanly(outcome) && logName.empty()) return {};
  // In tenths, by hand: the window's locale may write a decimal comma in an English sentence.
  const long long tenths = (static_cast<long long>(outcome.RunTime.count()) + 50) / 100;
  std::string text = "Duke Nukem 3D ended " + std::to_string(tenths / 10) + "." +
                     std::to_string(tenths % 10) + " seconds after its start, with " +
                     DescribeEnding(outcome) + ".";
  if (logName.empty()) return text + "\n\nIt wrote no log.";
  if (lastWords.empty()) return text + "\n\nIts log, " + logName + ", is empty.";
  text += "\n\nIts log, " + logName + ", says last:";
  for (const std::string& line : lastWords) text += "\n" + line;
  return text;
}

}  // namespace zk
