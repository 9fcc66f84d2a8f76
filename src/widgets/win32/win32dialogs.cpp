/*
 * Shows the three dialogs of IDialogs on Windows: a message box through MessageBoxW, an input
 * query built at run time as an in-memory dialog template and run by DialogBoxIndirectParamW, and
 * the open-file dialog through GetOpenFileNameW. TDialogTemplate writes the header and its items
 * as little-endian words into a byte buffer, and Get copies them into DWORD storage for the
 * system. InputQuery and QueryProc share one TQueryState through the dialog's DWLP_USER slot: the
 * first text goes in at WM_INITDIALOG and the typed text comes back at IDOK. Each string is
 * widened on the way in and narrowed on the way out.
 */
#include "widgets/win32/win32dialogs.h"

#include <commdlg.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/wide.h"

namespace zk {

namespace {

// Maps the icon choice to its MB_ICON flag; None leaves the switch and adds no flag, so the box
// shows no icon.
UINT IconFlag(TMsgIcon icon) {
  switch (icon) {
    case TMsgIcon::Stop:
      return MB_ICONSTOP;
    case TMsgIcon::Warning:
      return MB_ICONWARNING;
    case TMsgIcon::Information:
      return MB_ICONINFORMATION;
    case TMsgIcon::Question:
      return MB_ICONQUESTION;
    case TMsgIcon::None:
      break;
  }
  return 0;
}

// An in-memory dialog template: a DLGTEMPLATE, then its items, each aligned to a DWORD.
class TDialogTemplate {
 public:
  // Writes style, extended style and the item count, which must match the number of Add calls
  // (four in InputQuery). Then come position and size in dialog units, the empty menu and class,
  // and the caption. Because DS_SETFONT is set, the font's point size and face name follow.
  TDialogTemplate(const std::wstring& caption, short width, short height, WORD items) {
    Put32(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    Put32(0);  // extended style
    Put16(items);
    // DS_CENTER centres the dialog, so the position written here is zero.
    Put16(0), Put16(0), Put16(static_cast<WORD>(width)), Put16(static_cast<WORD>(height));
    Put16(0), Put16(0);  // no menu, the default class
    PutText(caption);
    Put16(8);  // point size of the dialog's font
    PutText(L"MS Shell Dlg");
  }
  // A control of a predefined class (0x0080 button, 0x0081 edit, 0x0082 static).
  void Add(WORD classAtom, WORD id, DWORD style, short x, short y, short cx, short cy,
           const std::wstring& text) {
    while (bytes_.size() % 4) bytes_.push_back(0);
    // Every item starts on a DWORD boundary, padded just above; WS_CHILD and WS_VISIBLE are added
    // here, so callers pass only the style of the class.
    Put32(style | WS_CHILD | WS_VISIBLE);
    Put32(0);
    Put16(static_cast<WORD>(x)), Put16(static_cast<WORD>(y));
    Put16(static_cast<WORD>(cx)), Put16(static_cast<WORD>(cy));
    Put16(id);
    // 0xFFFF says the next word is a class atom rather than a class name.
    Put16(0xFFFF), Put16(classAtom);
    PutText(text);
    Put16(0);  // no creation data
  }
  // Rounds the byte count up to whole DWORDs: 70 bytes give (70 + 3) / 4 = 18 DWORDs, 72 bytes,
  // the last two zero. The pointer lasts until the next Get or the end of the template.
  const DLGTEMPLATE* Get() {
    // The buffer must start on a DWORD boundary: std::vector<DWORD> storage guarantees it.
    aligned_.assign((bytes_.size() + 3) / 4, 0);
    std::memcpy(aligned_.data(), bytes_.data(), bytes_.size());
    return reinterpret_cast<const DLGTEMPLATE*>(aligned_.data());
  }

 private:
  // Low byte first, matching the little-endian order in which Windows reads the template.
  void Put16(WORD v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void Put32(DWORD v) {
    Put16(static_cast<WORD>(v));
    Put16(static_cast<WORD>(v >> 16));
  }
  // One 16-bit unit per wchar_t, then a zero word; an empty string becomes that single zero word.
  void PutText(const std::wstring& text) {
    for (wchar_t c : text) Put16(static_cast<WORD>(c));
    Put16(0);
  }
  std::vector<std::uint8_t> bytes_;
  std::vector<DWORD> aligned_;
};

constexpr WORD kPromptId = 100;
constexpr WORD kEditId = 101;

// Lives on InputQuery's stack for the whole modal loop and carries the value both ways.
struct TQueryState {
  std::wstring value;
};

INT_PTR CALLBACK QueryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // lParam is the pointer given to DialogBoxIndirectParamW; it is kept so WM_COMMAND can find
      // the state again.
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      auto* state = reinterpret_cast<TQueryState*>(lParam);
      SetDlgItemTextW(dialog, kEditId, state->value.c_str());
      // Selects all of the first text, so typing replaces it.
      SendDlgItemMessageW(dialog, kEditId, EM_SETSEL, 0, -1);
      return TRUE;  // the edit, first in the focus order, gets the focus
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        auto* state = reinterpret_cast<TQueryState*>(GetWindowLongPtrW(dialog, DWLP_USER));
        // Reads the length, allocates one more unit for the terminator, then trims: for "abc", n
        // is 3, the buffer holds 4, and the string ends up 3 long.
        const int n = GetWindowTextLengthW(GetDlgItem(dialog, kEditId));
        std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
        GetDlgItemTextW(dialog, kEditId, text.data(), n + 1);
        text.resize(static_cast<std::size_t>(n));
        state->value = text;
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      // Cancel, Escape or the close box end with IDCANCEL and leave the state as it was.
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    default:
      break;
  }
  // FALSE hands every other message to the default dialog handling.
  return FALSE;
}

}  // namespace

TModalResult TWin32Dialogs::MessageBox(const std::string& text, const std::string& title,
                                       TMsgIcon icon, TMsgButtons buttons) {
  // Only YesNo gets two buttons; any other choice shows OK alone.
  const UINT flags = IconFlag(icon) | (buttons == TMsgButtons::YesNo ? MB_YESNO : MB_OK);
  const int answer =
      ::MessageBoxW(owner_, win32::Widen(text).c_str(), win32::Widen(title).c_str(), flags);
  // Any answer but IDYES counts as No.
  if (buttons == TMsgButtons::YesNo) return answer == IDYES ? TModalResult::Yes : TModalResult::No;
  return TModalResult::Ok;
}

bool TWin32Dialogs::InputQuery(const std::string& caption, const std::string& prompt,
                               std::string& value) {
  // The item count 4 matches the four Add calls below. The edit is added first, so it is first in
  // the focus order.
  TDialogTemplate dialog(win32::Widen(caption), 180, 63, 4);
  dialog.Add(0x0081, kEditId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 8, 20, 164, 12, L"");
  dialog.Add(0x0082, kPromptId, SS_LEFT | SS_NOPREFIX, 8, 6, 164, 10, win32::Widen(prompt));
  dialog.Add(0x0080, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 46, 40, 50, 14, L"OK");
  dialog.Add(0x0080, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 102, 40, 50, 14, L"Cancel");
  TQueryState state{win32::Widen(value)};
  const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), owner_,
                                                 QueryProc, reinterpret_cast<LPARAM>(&state));
  // Any result but IDOK, a failure included, leaves value as it was.
  if (result != IDOK) return false;
  value = win32::Narrow(state.value);
  return true;
}

bool TWin32Dialogs::OpenFile(const TOpenDialogSpec& spec, std::string& fileName) {
  // "Description|pattern|..." becomes "Description\0pattern\0...\0\0".
  std::wstring filter = win32::Widen(spec.Filter);
  for (wchar_t& c : filter)
    if (c == L'|') c = L'\0';
  // The wide string's own terminator is not part of its size, so both zeros are pushed:
  // "Text|*.txt" becomes "Text", zero, "*.txt", zero, zero.
  filter.push_back(L'\0');
  filter.push_back(L'\0');
  // The leading zero means no file name is proposed; nMaxFile tells the dialog the buffer's
  // length.
  std::vector<wchar_t> file(32768, L'\0');
  const std::wstring defaultExt = win32::Widen(spec.DefaultExt);
  OPENFILENAMEW ofn;
  ZeroMemory(&ofn, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner_;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  // An empty default extension passes null, so nothing is appended to a name typed without one.
  ofn.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
  ofn.Flags = OFN_EXPLORER;
  if (spec.HideReadOnly) ofn.Flags |= OFN_HIDEREADONLY;
  if (spec.PathMustExist) ofn.Flags |= OFN_PATHMUSTEXIST;
  if (spec.FileMustExist) ofn.Flags |= OFN_FILEMUSTEXIST;
  if (spec.EnableSizing) ofn.Flags |= OFN_ENABLESIZING;
  if (spec.DontAddToRecent) ofn.Flags |= OFN_DONTADDTORECENT;
  // Cancel or an error leaves fileName as it was.
  if (!GetOpenFileNameW(&ofn)) return false;
  fileName = win32::Narrow(file.data());
  return true;
}

}  // namespace zk
